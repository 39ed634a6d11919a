/*
 * Plans the local notification for when the coin stores should be full. The free room and the
 * earning rate give a waiting time, which is kept between 3 and 24 hours; the resulting moment is
 * then moved into the permitted hours of the day. The hours come from saved settings, with
 * defaults of 10 and 22.
 */
#include "hud/push/PushNotificationManager.h"

#include "app/GameCenter.h"
#include "app/i18n/I18N.h"
#include "app/net/ABManager.h"
#include "app/net/BaseUtilities.h"
#include "app/storage/Saved.h"
#include "economy/boosts/BuffManager.h"
#include "economy/revenue/Accrual.h"
#include "platform/Notifier.h"
#include "platform/Services.h"

#include <algorithm>
#include <cmath>

namespace TWGame::PushNotificationManager {
namespace {

using namespace std::chrono;

constexpr char HAS_AUTO_DISPLAYED_DIALOG_KEY[] = "TW.StorageKeys.PushNotificationManager.HAS_AUTO_DISPLAYED_DIALOG_KEY";
constexpr char LATEST_DISPLAY_PROP_TS_KEY[] = "TW.StorageKeys.PushNotificationManager.LATEST_DISPLAY_PROP_TS_KEY";

constexpr double kOfflineEarningShare = 0.1f;
constexpr double kSoonestMinutes = 180;
constexpr double kLatestMinutes = 1440;
constexpr int kDefaultEarliestHour = 10;
constexpr int kDefaultLatestHour = 22;

} // namespace

void SetLocalNotification() {
    const std::int64_t rate = ParkCoinsPerMin();
    // Without earnings the stores never fill, and TimeUntilFull would divide by zero.
    if (rate <= 0)
        return;
    const BuffManager& stores = *Park().buffManager;
    const std::int64_t freeCapacity = SaturatingSubtract(stores.CurrentTotalCoinCapacity(GroundPartType::Part1),
                                                         stores.CurrentTotalNeedGainCoins(GroundPartType::Part1));
    const LocalTime now = BaseUtilities::GetCurrentZoneDateTime(BaseUtilities::GetTimestampInMS());
    // The shift into permitted hours comes last, so the final wait can exceed 24 hours.
    const LocalTime due = JudgeToAvailableDateTime(now + TimeUntilFull(freeCapacity, rate));
    Platform::Current().notifier->Schedule({.channelId = BaseUtilities::AppName(),
                                            .title = BaseUtilities::AppName(),
                                            .text = I18N::Text("push_message1"),
                                            .smallIcon = "icon_anroid_notification_small",
                                            .intentData = "{}",
                                            .fireTimeMs = BaseUtilities::DateTimeTimestamp(due)});
}

void ClearNotification() {
    Platform::Current().notifier->CancelAll();
}

// Expects a positive rate. Room for 6,000 coins at 100 a minute is 60 minutes at full rate, or
// about 600 at the tenth that counts offline. Full stores give 0, which is raised to 180 minutes;
// anything above 1,440 is cut to that.
milliseconds TimeUntilFull(std::int64_t freeCapacity, std::int64_t coinsPerMinute) {
    const std::int64_t minutesAtFullRate = freeCapacity / coinsPerMinute;
    const double wait = static_cast<double>(minutesAtFullRate) / kOfflineEarningShare;
    return round<milliseconds>(duration<double, minutes::period>(std::clamp(wait, kSoonestMinutes, kLatestMinutes)));
}

// The first hour is included, the last is not. With the defaults, 08:30 becomes 10:00 the same
// day, 21:59 stays, and 22:00 becomes 10:00 the next day.
LocalTime JudgeToAvailableDateTime(LocalTime dateTime) {
    const auto midnight = floor<days>(dateTime);
    const auto hour = floor<hours>(dateTime - midnight).count();
    if (hour < EarliestHour())
        return midnight + hours(EarliestHour());
    return hour < LatestHour() ? dateTime : midnight + days(1) + hours(EarliestHour());
}

int EarliestHour() {
    return Saved::Int(ABManager::Keys::EARLIEST_HOUR_KEY, kDefaultEarliestHour);
}

int LatestHour() {
    return Saved::Int(ABManager::Keys::LATEST_HOUR_KEY, kDefaultLatestHour);
}

bool NeedAutoDisplay() {
    return false;
}

void SetHasAutoDisplayedDialog() {
    // Stores the time of the display in milliseconds, beside the flag that there was one.
    Saved::SetInt64(LATEST_DISPLAY_PROP_TS_KEY, BaseUtilities::GetTimestampInMS());
    Saved::SetInt(HAS_AUTO_DISPLAYED_DIALOG_KEY, 1);
}

} // namespace TWGame::PushNotificationManager

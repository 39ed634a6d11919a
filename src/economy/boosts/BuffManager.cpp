/*
 * Keeps the end times of the timed boosts and works out the rate that each gives at the moment. No
 * step switches a boost off: it is active until its end time has passed, and prolonging it means
 * moving that time. RefreshBuffs only counts the active ones and announces a changed number. Liner
 * waves also have a list of their own ends, because several can run at once. The other methods
 * total and collect the goods of buildings and nests, make the production grant, and open or close
 * the no-money dialog by a count of entered triggers.
 */
#include "economy/boosts/BuffManager.h"

#include "app/GameCenter.h"
#include "app/NotificationCenter.h"
#include "app/net/ABManager.h"
#include "app/storage/Saved.h"
#include "app/ui/DialogManager.h"
#include "dinos/nests/NestManager.h"
#include "dinos/registry/DinoManager.h"
#include "economy/collection/FlyGoods.h"
#include "economy/ledger/CoinManager.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "hud/offers/HaveNoMoneyDialog.h"
#include "visitors/npc/NPCManager.h"

#include <algorithm>

namespace TWGame {
namespace {

constexpr std::int64_t kMsPerSecond = 1000;
constexpr double kRefreshSeconds = 1;
constexpr std::int64_t kLinerDelayPerOffer = 2; // seconds

/// Where added time begins: at the end of a running boost, else now.
std::int64_t EndOrNow(const BuffModel& buff) {
    return std::max(buff.BuffEndTs, BaseUtilities::GetTimestampInMS());
}

void CountOneMore(int& count, const char* key) {
    count = SaturatingAdd(count, 1);
    Saved::SetInt(key, count);
}

} // namespace

void BuffManager::Awake() {
    Bus().AddObserver(*this, Notification::DidEnterForeground, [this] { RefreshBuffs(); });
    doubleNPCEffectedTotalCount_ = Saved::Int(Keys::DOUBLE_NPC_TOTAL_COUNT_KEY);
    doubleCoinEffectedTotalCount_ = Saved::Int(Keys::DOUBLE_COIN_TOTAL_COUNT_KEY);
    manyTouristsComingDialogShownTotalCount_ = Saved::Int(Keys::MANY_TOURIST_COMING_TOTAL_COUNT_KEY);
    Every(*this, kRefreshSeconds, kRefreshSeconds, [this] { RefreshBuffs(); });
}

void BuffManager::RefreshBuffs() {
    const auto activeCount = std::ranges::count_if(buffs_, &BuffModel::IsActive);
    // Stores the new count and compares the old one in a single step, so that one change is posted
    // once.
    if (std::exchange(buffActiveCount_, activeCount) != activeCount)
        Bus().PostNotification(Notification::BuffStatusChanged);
}

float BuffManager::CurrentRateFor(GrowthType type) {
    const bool isActive = Buff(type).IsActive();
    switch (type) {
    case GrowthType::ManyTouristsComing:
        // Two waves under way give 2 * 30 = 60 extra visitors a minute.
        return isActive ? static_cast<float>(RunningLinerWaves() * kManyTouristsExtraNPCCount) : 0;
    case GrowthType::VehicleDriving:
        // The parameter is 0 until a vehicle has been used, so it is read only while the boost
        // runs.
        return isActive ? driveVehicleIncreaseParameter_ : 1;
    default:
        return isActive ? kDoubleRate : 1;
    }
}

int BuffManager::RunningLinerWaves() {
    const std::int64_t now = BaseUtilities::GetTimestampInMS();
    // Looking at the front alone is enough as long as waves end in the order in which they began.
    while (!manyTouristsTimeList_.empty() && manyTouristsTimeList_.front() <= now)
        manyTouristsTimeList_.pop_front();
    return static_cast<int>(manyTouristsTimeList_.size());
}

void BuffManager::IncreaseDoubleNPCTime() {
    ExtendByWatchedAd(GrowthType::DoubleNPC, doubleNPCEffectedTotalCount_, Keys::DOUBLE_NPC_TOTAL_COUNT_KEY);
}

void BuffManager::IncreaseDoubleCoinTime() {
    ExtendByWatchedAd(GrowthType::DoubleCoin, doubleCoinEffectedTotalCount_, Keys::DOUBLE_COIN_TOTAL_COUNT_KEY);
}

void BuffManager::ExtendByWatchedAd(GrowthType type, int& watchCount, const char* countKey) {
    CountOneMore(watchCount, countKey);
    // The watch has already been counted, so the fourth one itself earns the extra: 60 + 300 = 360
    // seconds, against 60 for each of the first three.
    const int seconds = kDurationEachTime + (watchCount % kPeriod == 0 ? kPeriodExtraDuration : 0);
    const std::int64_t latestEnd = BaseUtilities::GetTimestampInMS() + kMaxBuffDeltaTime * kMsPerSecond;
    BuffModel& buff = Buff(type);
    // The limit is measured from now, not from the old end. With 400 seconds left, a fourth watch
    // would make 760 and is cut to 600.
    buff.BuffEndTs = std::min(EndOrNow(buff) + seconds * kMsPerSecond, latestEnd);
}

void BuffManager::IncreaseManyTourists() {
    const float visitSeconds = NPCManager::Instance().SingleNPCVisitTotalTime();
    const std::int64_t end = BaseUtilities::GetTimestampInMS() + Saturate<int>(visitSeconds) * kMsPerSecond;
    manyTouristsTimeList_.push_back(end);
    // The newest wave sets the end of the whole boost; how many waves count until then is read
    // from the list.
    Buff(GrowthType::ManyTouristsComing).BuffEndTs = end;
}

void BuffManager::IncreaseVehicle(float parameter, std::int64_t seconds) {
    // The new factor also applies to the time left over from an earlier ride, which the new
    // seconds are added to.
    driveVehicleIncreaseParameter_ = parameter;
    BuffModel& buff = Buff(GrowthType::VehicleDriving);
    // There is no upper limit here as there is for the ad boosts, so the sums saturate instead of
    // overflowing on a huge number of seconds.
    buff.BuffEndTs = SaturatingAdd(EndOrNow(buff), SaturatingMultiply(seconds, kMsPerSecond));
}

std::int64_t BuffManager::ManyTouristsCD() const {
    // Each offer shown so far makes the wait 2 seconds longer, so after 10 offers it is the base
    // interval plus 20.
    return SaturatingAdd(ABManager::LinerInterval(), kLinerDelayPerOffer * manyTouristsComingDialogShownTotalCount_);
}

void BuffManager::DisplayedManyTouristsDialog() {
    CountOneMore(manyTouristsComingDialogShownTotalCount_, Keys::MANY_TOURIST_COMING_TOTAL_COUNT_KEY);
}

std::int64_t BuffManager::CurrentTotalNeedGainCoins(GroundPartType partType) const {
    return SaturatingAdd(Revenue().CurrentTotalCoinCountDictionary()[partType],
                         Park().nestManager->CurrentTotalCoinCountDictionary[partType]);
}

std::int64_t BuffManager::CurrentTotalNeedGainDiamonds(GroundPartType partType) const {
    return SaturatingAdd(Revenue().CurrentTotalDiamondCountDictionary()[partType],
                         Park().nestManager->CurrentTotalDiamondCountDictionary[partType]);
}

std::int64_t BuffManager::CurrentTotalCoinCapacity(GroundPartType partType) const {
    return SaturatingAdd(Revenue().CurrentTotalCoinCapacityDictionary()[partType],
                         Park().nestManager->CurrentTotalCoinCapacityDictionary[partType]);
}

void BuffManager::DoOneTimeGainGoods(GroundPartType part) {
    // Both totals are read before the goods are collected below. The diamonds are captured by
    // value, so the callback does not depend on what is left by then.
    const std::int64_t diamonds = CurrentTotalNeedGainDiamonds(part);
    FlyGoods(CollectionType::Coin, CurrentTotalNeedGainCoins(part),
             [diamonds] { FlyGoods(CollectionType::Diamond, diamonds); });
    Revenue().GainAllGoods(part);
    Park().nestManager->GainAllGoods(part);
}

std::int64_t BuffManager::GainUpgradeExtraCoinWishedCoins() const {
    // A park that makes 100 coins a minute is granted 600.
    return Saturate<std::int64_t>(static_cast<float>(ParkCoinsPerMin()) * kGainUpgradeExtraCoinTotalMinutes);
}

void BuffManager::GainUpgradeExtraCoins() {
    const std::int64_t grant = GainUpgradeExtraCoinWishedCoins();
    FlyGoods(CollectionType::Coin, grant);
    Park().coinManage->IncreaseCoin(grant);
    lastGainUpgradeExtraCoinsTime = BaseUtilities::GetTimestampInMS() / kMsPerSecond;
}

void BuffManager::GainTriggerExited() {
    // Held at 0, because an exit without an entry would otherwise cancel out the next entry and
    // keep the dialog from showing.
    gainTriggerEnteredCount_ = std::max(0, gainTriggerEnteredCount_ - 1);
}

void BuffManager::TryShowGainTriggerExtraCoinDialog() {
    if (gainTriggerEnteredCount_ > 0)
        ShowGainTriggerExtraCoinDialog();
}

void BuffManager::ShowGainTriggerExtraCoinDialog() {
    // A park that earns nothing yet has nothing to offer, and would waste the free claim.
    if (GainUpgradeExtraCoinWishedCoins() > 0)
        Dialogs().GetHaveNoMoneyDialog().Show();
}

void BuffManager::TryDestroyGainTriggerExtraCoinDialog() {
    // Triggers can overlap, so leaving one while still inside another keeps the dialog open.
    if (gainTriggerEnteredCount_ > 0)
        return;
    if (auto* dialog = Dialogs().Loaded<HaveNoMoneyDialog>())
        dialog->Dismiss();
}

bool BuffManager::IsTooManySettledDinoEmotionDown() const {
    return Park().dinoManager->IsTooManySettledDinoEmotionDown();
}

void BuffManager::SupplementAllDinoEmotion() {
    Park().dinoManager->SupplementAllDinoEmotion();
}

} // namespace TWGame

/*
 * Turns elapsed time into coins. An AccrualClock measures the time since the last payment and
 * returns it as a span, together with the current flow of visitors and the rate for time away. The
 * caller asks the span for each store's takings and adds them through Accrued, which applies the
 * capacity. Advance uses up the time it returns, so one span has to serve all the stores of a
 * tick.
 */
#include "economy/revenue/Accrual.h"

#include "app/GameCenter.h"
#include "app/net/BaseUtilities.h"
#include "app/storage/Saved.h"
#include "dinos/nests/NestManager.h"
#include "economy/boosts/BuffManager.h"
#include "economy/management/ManagementCenterManager.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "visitors/wharves/WharfManager.h"

#include <algorithm>

namespace TWGame {
namespace {

// A gap of exactly a minute still pays in full; a longer one is paid at the offline rate for its
// whole length, its first minute included.
constexpr std::int64_t kLongestOnlineGapMs = 60'000;
constexpr float kSecondsPerMinute = 60;
constexpr float kMsPerSecond = 1000;

} // namespace

float PayingVisitorsPerMin() {
    const float perMin = Wharves().NPCTotalCountPerMin;
    const float averageRate = Wharves().NPCAvgRate;
    // The boost adds visitors per minute before the average rate applies, so the extra ones pay
    // like the rest: (30 + 10) * 1.5 = 60.
    return (perMin + Park().buffManager->CurrentRateFor(GrowthType::ManyTouristsComing)) * averageRate;
}

float EarningRate(AbilityType earnings) {
    const ManagementCenterManager& abilities = *Park().managementCenterManager;
    BuffManager& boosts = *Park().buffManager;
    return abilities.BonusFactor(earnings) * abilities.BonusFactor(AbilityType::NPCVisitSpeedRate) *
           boosts.CurrentRateFor(GrowthType::DoubleNPC) * boosts.CurrentRateFor(GrowthType::DoubleCoin);
}

std::int64_t ParkCoinsPerMin() {
    return SaturatingAdd(Revenue().CreateCoinsPerMin(), Park().nestManager->CreateCoinsPerMin());
}

double AccrualSpan::Takings(std::int64_t visitPrice, int weight, int totalWeight) const {
    if (totalWeight <= 0)
        return 0;
    const auto priceTime = static_cast<float>(SaturatingMultiply(visitPrice, milliseconds));
    // With 2 visitors a second, a price of 10, 5000 ms and a weight of 1 in 4, this is 2 * 50000 /
    // 4 / 1000 = 25 coins.
    const float takings =
        visitorsPerSecond * priceTime * static_cast<float>(weight) / static_cast<float>(totalWeight) / kMsPerSecond;
    return rate * static_cast<double>(takings);
}

double Accrued(std::int64_t wholeCoins, double takings, std::int64_t capacity) {
    const double held = static_cast<double>(wholeCoins);
    // With a capacity of 100, 95 held and 10 taken give 100, while 120 held stay 120.
    return std::max(0.0, std::min(held + takings, std::max(held, static_cast<double>(capacity))));
}

void AccrualClock::Load() {
    const std::int64_t now = BaseUtilities::GetTimestampInMS();
    latestDealtTS_ = Saved::Int64(storageKey_, now, {.least = 0, .most = now});
}

void AccrualClock::Save() const {
    Saved::SetInt64(storageKey_, latestDealtTS_);
}

std::optional<AccrualSpan> AccrualClock::Advance() {
    const std::int64_t now = BaseUtilities::GetTimestampInMS();
    // The stored time moves to now even when the clock has gone back, so counting resumes from the
    // new time and the same stretch is not paid twice.
    const std::int64_t passed = SaturatingSubtract(now, std::exchange(latestDealtTS_, now));
    if (passed < 0) {
        Save();
        return std::nullopt;
    }
    const bool wasAway = passed > kLongestOnlineGapMs;
    return AccrualSpan{.milliseconds = passed,
                       .visitorsPerSecond = PayingVisitorsPerMin() / kSecondsPerMinute,
                       .rate = wasAway ? Park().managementCenterManager->OfflineGainRate() : 1};
}

} // namespace TWGame

#pragma once

#include "economy/management/ManagementCenterModel.h"

#include <cstdint>
#include <optional>

// How time and visitors turn into coins, for buildings and nests alike. Income follows the wharves' flow figures, not
// the visitors that are seen walking. The steps are single-precision on purpose, and their order matters.
namespace TWGame {

inline constexpr double kFirstAccrualSeconds = 1;
inline constexpr double kAccrualPeriodSeconds = 5;

/// Visitors a minute, liner waves included, each counted by how much its kind pays.
float PayingVisitorsPerMin();

/// What a base price is multiplied by: the bonus of `earnings`, the bonus of brisk visitors and both double boosts.
float EarningRate(AbilityType earnings);

/// What all buildings and nests make in a minute of play, however full they are.
std::int64_t ParkCoinsPerMin();

/// A stretch of time to be paid for.
struct AccrualSpan {
    std::int64_t milliseconds = 0;
    float visitorsPerSecond = 0;
    double rate = 1; ///< below 1 for time away

    /// What a place takes that gets `weight` out of every `totalWeight` visitors.
    double Takings(std::int64_t visitPrice, int weight = 1, int totalWeight = 1) const;
};

/// A store's coins once `takings` have joined its whole coins: the fraction left by the tick before is dropped. They
/// stop at `capacity`, but what the store holds already is never cut.
double Accrued(std::int64_t wholeCoins, double takings, std::int64_t capacity);

/// The saved time up to which coins have been paid.
class AccrualClock {
public:
    explicit AccrualClock(const char* storageKey) : storageKey_(storageKey) {}

    /// A missing time, or one in the future, counts as now.
    void Load();
    void Save() const;

    /// Moves on to now and gives the time passed, or nothing when the device's clock has been set back.
    std::optional<AccrualSpan> Advance();

private:
    const char* storageKey_;
    std::int64_t latestDealtTS_ = 0; ///< Unix milliseconds
};

} // namespace TWGame

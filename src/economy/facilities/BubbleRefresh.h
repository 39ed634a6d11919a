#pragma once

#include "engine/core/Time.h"

#include <cstdint>

namespace TWGame {

namespace TWConstant {
/// How full a store must be for its earnings bubble to show.
inline constexpr float REVENUE_PROMPT_RATE = 0.05f;
} // namespace TWConstant

/// The coins from which a store of that capacity is worth the walk.
constexpr float RevenuePromptCoins(std::int64_t capacity) {
    return static_cast<float>(capacity) * TWConstant::REVENUE_PROMPT_RATE;
}

constexpr bool IsWorthCollecting(std::int64_t coins, std::int64_t capacity) {
    return RevenuePromptCoins(capacity) <= static_cast<float>(coins);
}

/// Paces the refresh of the bubbles over a building. A view asks it in each physics step:
///
///     if (bubbleRefresh_.IsDue() && IsStanding())
///         RefreshResidentBubble();
class BubbleRefresh {
public:
    /// True when first asked, and then once in five seconds.
    bool IsDue() {
        const double now = Engine::Time::Now();
        if (latestAutoRefreshTs_ >= 0 && now - latestAutoRefreshTs_ <= kPeriodSeconds)
            return false;
        latestAutoRefreshTs_ = now;
        return true;
    }

private:
    static constexpr double kPeriodSeconds = 5;

    double latestAutoRefreshTs_ = -1;
};

} // namespace TWGame

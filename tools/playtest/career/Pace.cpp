/*
 * Keeps the times of a career, counted from the moment the Pace is built. Watch notes two
 * milestones as they pass, Record updates the longest waits and prints a row for each purchase,
 * and Judge compares the totals with the limits above at the end. A milestone is only as exact as
 * the calls to Watch are frequent.
 */
#include "playtest/career/Pace.h"

#include "app/GameCenter.h"
#include "dinos/nests/NestManager.h"
#include "economy/ledger/LevelManager.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "playtest/Player.h"
#include "playtest/career/Coins.h"
#include "playtest/career/Diamonds.h"
#include "visitors/guide/ArrowGuideManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Playtest {

using namespace TWGame;

namespace {

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;

constexpr double kLongestGuide = 5 * kMinute;
constexpr int kFirstLevelPastBeginner = 7;
constexpr double kEarlyGame = 30 * kMinute;
constexpr double kLongestEarlyWait = 90;
constexpr double kLongestLateWait = 10 * kMinute;
constexpr double kShortestCareer = 4 * kHour;
constexpr double kLongestCareer = 8 * kHour;
// Of the gates', the wharves' and the abilities' levels, each.
constexpr float kLeastShareForDiamonds = 1.0f / 3;

} // namespace

Pace::Pace(Player& player) : player_(player), start_(player.SecondsPlayed()) {
    // The column widths must match those of the rows in Record.
    fmt::print("{:>8} {:>4} {:>5} {:>13} {:>13} {:>5} {:>7} {:>9}  {}\n", "seconds", "left", "level", "price",
               "coins/min", "gates", "wharves", "abilities", "purchase");
}

double Pace::Now() const {
    return player_.SecondsPlayed() - start_;
}

double Pace::SecondsSincePurchase() const {
    return Now() - lastPurchase_;
}

void Pace::Watch() {
    // Each milestone is written once and then kept, so later calls can't move it.
    if (!guideOver_ && Park().arrowGuideManager->IsBeginningOver())
        guideOver_ = Now();
    if (!beginnerNoMore_ && Park().levelManager->Level() >= kFirstLevelPastBeginner)
        beginnerNoMore_ = Now();
}

void Pace::Record(const Purchase& purchase, std::size_t purchasesLeft) {
    // A wait that straddles the end of the early game counts there with the part that lies in it.
    longestEarlyWait_ = std::max(longestEarlyWait_, std::min(Now(), kEarlyGame) - lastPurchase_);
    // With the last purchase at 1700 seconds and this one at 2000, the early wait is 1800 - 1700 =
    // 100 and the late wait the full 300. Once the last purchase lies past 1800 the early figure
    // is negative and changes nothing.
    if (Now() > kEarlyGame)
        longestLateWait_ = std::max(longestLateWait_, SecondsSincePurchase());
    // Has to come after both waits, which are measured from the purchase before.
    lastPurchase_ = Now();

    const std::int64_t income = Revenue().CreateCoinsPerMin() + Park().nestManager->CreateCoinsPerMin();
    fmt::print("{:8.0f} {:4} {:5} {:13} {:13} {:5} {:7} {:9}  {}\n", Now(), purchasesLeft, Park().levelManager->Level(),
               purchase.price, income, GateLevels().bought, WharfLevels().bought, AbilityLevels().bought, purchase.id);
    std::fflush(stdout);
}

void Pace::Judge() const {
    std::string missed;
    const auto note = [&](const char* figure, double value, double least, double most) {
        // Only the note is rounded; the limits are held against the exact value.
        player_.notes[figure] = std::round(value * 100) / 100;
        if (value < least || value > most)
            missed += fmt::format(" {} ({:.2f}, not {:.2f} to {:.2f})", figure, value, least, most);
    };
    // A milestone that was never reached counts with the time played so far, so a long career
    // without it misses the limit.
    note("guide_seconds", guideOver_.value_or(Now()), 0, kLongestGuide);
    note("level_7_minutes", beginnerNoMore_.value_or(Now()) / kMinute, 0, kEarlyGame / kMinute);
    note("longest_early_wait_seconds", longestEarlyWait_, 0, kLongestEarlyWait);
    note("longest_late_wait_seconds", longestLateWait_, 0, kLongestLateWait);
    // Has a lower limit too: a career that buys its last thing in under 4 hours fails just like
    // one that takes over 8.
    note("last_purchase_hours", lastPurchase_ / kHour, kShortestCareer / kHour, kLongestCareer / kHour);
    note("share_of_gate_levels", GateLevels().Share(), kLeastShareForDiamonds, 1);
    note("share_of_wharf_levels", WharfLevels().Share(), kLeastShareForDiamonds, 1);
    note("share_of_ability_levels", AbilityLevels().Share(), kLeastShareForDiamonds, 1);
    // Fails only after all figures are noted, so that one message lists everything that was
    // missed.
    player_.Expect(missed.empty(), "to keep the pace:" + missed);
}

} // namespace Playtest

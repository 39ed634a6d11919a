#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Playtest {

class Player;
struct Purchase;

/// The stopwatch of a career. It prints a line for each purchase, and holds the times against the pace that the game
/// is designed for.
class Pace {
public:
    explicit Pace(Player& player);

    /// To be called often: notes when the guide ends and the beginner's levels are behind.
    void Watch();
    void Record(const Purchase& purchase, std::size_t purchasesLeft);
    double SecondsSincePurchase() const;

    /// Writes the figures into the player's notes, and fails on those that are missed.
    void Judge() const;

private:
    double Now() const;

    Player& player_;
    double start_;
    double lastPurchase_ = 0;
    double longestEarlyWait_ = 0;
    double longestLateWait_ = 0;
    std::optional<double> guideOver_;
    std::optional<double> beginnerNoMore_;
};

} // namespace Playtest

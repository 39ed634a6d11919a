#pragma once

// What the career's player does with diamonds: it buys the cheapest level of a gate, a wharf or an ability that raises
// its income.
namespace Playtest {

class Player;

/// Goes to buy levels once it can afford several, and tells whether it went.
bool SpendDiamonds(Player& player);

/// Of the levels that diamonds can buy.
struct LevelCount {
    int bought = 0;
    int all = 0;

    float Share() const { return static_cast<float>(bought) / static_cast<float>(all); }
};

LevelCount GateLevels();
LevelCount WharfLevels();
LevelCount AbilityLevels();

} // namespace Playtest

#pragma once

// The career player's work with dinosaurs. Each chore sets about one thing, and tells whether it found any to do.
namespace Playtest {

class Player;

/// Digs up a relic on an open ground.
bool Dig(Player& player);
/// Settles the dinosaurs that one nest can take.
bool Settle(Player& player);
/// Goes to the research centre when a clone is ready, or a bench is free and a fossil waits for it.
bool Clone(Player& player);
/// Strokes the moping dinosaur that earns most, if that is worth the walk. Feeding would take a rewarded ad.
bool Stroke(Player& player);

int RelicsLeft();
/// In the backpack, in the warehouse or on a bench.
int FossilsLeft();

} // namespace Playtest

#pragma once

#include <string_view>

namespace TWGame {
class DinoPresenter;
}

// The scripted player's dealings with the dinosaurs that it owns.
namespace Playtest {

class Player;

/// Walks onto the nest's doorstep and waits for its dialog.
void OpenNest(Player& player, std::string_view nestID);
/// Waits until one of that species stands in a nest.
TWGame::DinoPresenter& AwaitDino(Player& player, std::string_view species);
/// Walks up to it until feeding is offered.
void FaceDino(Player& player, TWGame::DinoPresenter& dino);
/// Plays the stroke game with the dinosaur that it faces, to the end.
void StrokeDino(Player& player);
/// The same, once the game has begun.
void PlayStrokeGame(Player& player);

} // namespace Playtest

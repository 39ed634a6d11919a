#pragma once

namespace Engine {
class Assets;
}

// Where new dinosaurs come from: what is dug up, where it is cloned, and how the result is shown.
namespace Content {

/// Puts the dig sites on their grounds, and registers the egg game.
void RegisterRelics(Engine::Assets& assets);
/// The research centre's view and dialog, and the pictures of the fossils.
void RegisterResearchCentre(Engine::Assets& assets);
/// The dialogs of a new dinosaur and of a new kind of visitor.
void RegisterReveals(Engine::Assets& assets);

} // namespace Content

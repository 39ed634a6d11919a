#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <string_view>

namespace Engine {
class ScrollView;
class Text;
} // namespace Engine

namespace TWGame {
class BaseDialog;
}

namespace Playtest {
class Player;
}

namespace Playtest::Gallery {

/// Puts the game's screens up one after another, to be photographed or inspected. Unlike the scripted player it takes
/// short cuts: it carries the avatar about, and opens dialogs by calling them as the game does.
class Exhibition {
public:
    /// Called with the name of each screen while that is up.
    using Inspector = std::function<void(std::string_view name)>;

    explicit Exhibition(Player& player, Inspector inspect = {}) : player(player), inspect_(std::move(inspect)) {}

    /// Lets things come to rest, has the screen inspected and saves its picture.
    void Present(std::string_view name, double afterSeconds = 0.5) const;
    /// The same for an open dialog, which is then closed.
    void Present(std::string_view name, TWGame::BaseDialog& dialog, double afterSeconds = 0.5) const;
    /// For one of many screens that differ only in their words: it is inspected, but not worth a picture.
    void Inspect(std::string_view name) const;

    /// Inspects a label with each text whose id begins that way, as other players may get to see it.
    void TryTexts(Engine::Text& label, std::string_view idPrefix) const;
    /// Inspects a list all the way down.
    void ScrollThrough(std::string_view name, Engine::ScrollView& list) const;

    void DismissWalkingHint() const;
    void StandAt(Engine::Vec3 place) const;
    /// Takes the avatar to where nothing opens by itself, and waits for what was open to close.
    void StandAside() const;

    Player& player;

private:
    Inspector inspect_;
};

/// The splash, the HUD, every billboard, every dialog and both mini-games, filled in by a park that is well along.
void ShowScreens(const Exhibition& show);

Engine::Vec3 FirstNestDoorstep();
/// Where the avatar stands to use a building.
Engine::Vec3 Doorstep(std::string_view constructionId);
/// Where it stands to see a building's card.
constexpr Engine::Vec3 kShortOfDoorstep{0, 0, -3.4f};
constexpr char kGate[] = "Constructions_1_damen1";

// The parts of ShowScreens.
void ShowHudAndOffers(const Exhibition& show);
void ShowFacilities(const Exhibition& show);
void ShowDinosaurScreens(const Exhibition& show);

} // namespace Playtest::Gallery

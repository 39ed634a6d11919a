/*
 * Names the playtest scripts and hands them out as one list. A new script needs a declaration and
 * an entry here, besides its definition elsewhere.
 */
#include "playtest/Scenario.h"

namespace Playtest {

// Each has to match a definition in this namespace with the same parameter. A different signature
// would be another function, and the link would fail.
void PlayBuild(Player& player);
void PlayGuide(Player& player);
void PlayChevrons(Player& player);
void PlayCare(Player& player);
void PlayCareer(Player& player);
void PlayKills(Player& player);
void PlayLaunches(Player& player);
void PlayMonkey(Player& player);
void PlaySoak(Player& player);
void PlaySpend(Player& player);
void PlayNests(Player& player);
void PlayOffers(Player& player);
void PlayOverlays(Player& player);
void PlayPads(Player& player);
void PlayDinosaurs(Player& player);
void PlayEgg(Player& player);
void PlayGallery(Player& player);
void PlayScreens(Player& player);
void PlaySightlines(Player& player);
void PlayViews(Player& player);
void PlayStroll(Player& player);
void PlayTakings(Player& player);
void PlayTour(Player& player);
void PlayVisitors(Player& player);
void PlayReach(Player& player);

std::span<const Scenario> AllScenarios() {
    // The array is static because the span returned only points at it; a local one would be gone
    // when the caller reads it. An entry that leaves its third value out gets that member's
    // default.
    static constexpr Scenario kScenarios[] = {
        {"stroll", PlayStroll},     {"tour", PlayTour},
        {"egg", PlayEgg},           {"dinosaurs", PlayDinosaurs},
        {"takings", PlayTakings},   {"build", PlayBuild},
        {"nests", PlayNests},       {"care", PlayCare},
        {"offers", PlayOffers},     {"visitors", PlayVisitors},
        {"guide", PlayGuide},       {"chevrons", PlayChevrons, true},
        {"overlays", PlayOverlays}, {"career", PlayCareer, true},
        {"monkey", PlayMonkey},     {"soak", PlaySoak},
        {"kills", PlayKills},       {"launches", PlayLaunches, true},
        {"spend", PlaySpend, true}, {"screens", PlayScreens},
        {"views", PlayViews},       {"gallery", PlayGallery, true},
        {"pads", PlayPads},         {"sightlines", PlaySightlines},
        {"reach", PlayReach, true},
    };
    return kScenarios;
}

} // namespace Playtest

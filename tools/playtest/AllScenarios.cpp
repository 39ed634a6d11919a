#include "playtest/Scenario.h"

namespace Playtest {

void PlayBoosts(Player& player);
void PlayBuild(Player& player);
void PlayGuide(Player& player);
void PlayCosplay(Player& player);
void PlayCare(Player& player);
void PlayNests(Player& player);
void PlayRide(Player& player);
void PlayDinosaurs(Player& player);
void PlayEgg(Player& player);
void PlayStroll(Player& player);
void PlayTakings(Player& player);
void PlayTour(Player& player);
void PlayVisitors(Player& player);

std::span<const Scenario> AllScenarios() {
    static constexpr Scenario kScenarios[] = {
        {"stroll", PlayStroll}, {"tour", PlayTour},       {"egg", PlayEgg},     {"dinosaurs", PlayDinosaurs},
        {"boosts", PlayBoosts}, {"takings", PlayTakings}, {"build", PlayBuild}, {"nests", PlayNests},
        {"care", PlayCare},     {"cosplay", PlayCosplay}, {"ride", PlayRide},   {"visitors", PlayVisitors},
        {"guide", PlayGuide},
    };
    return kScenarios;
}

} // namespace Playtest

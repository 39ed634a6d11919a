#include "content/island/IslandPlan.h"
#include "playtest/FinishedPark.h"
#include "playtest/Player.h"

#include <cmath>

namespace Playtest {

using namespace Content::Island;
using Engine::Vec3;

namespace {

// Where a player has business on a ground: at its price boards and relics, in its nest and on its roads.
std::vector<Vec3> SightsOf(const GroundPlan& ground) {
    std::vector<Vec3> sights = ground.roadPoints;
    for (const auto& [side, board] : ground.boards)
        sights.push_back(board);
    sights.insert(sights.end(), ground.clearings.begin(), ground.clearings.end());
    for (const RelicPlan& relic : ground.relics)
        sights.push_back(relic.at);
    if (ground.nest)
        sights.push_back(ground.nest->upgradeBoard);
    if (ground.nest && ground.nest->entrance)
        sights.push_back(ground.nest->entrance->at);
    return sights;
}

} // namespace

// With all the land open, the player walks the whole island: over every bridge, up every slope and into every nest.
void PlayTour(Player& player) {
    player.Launch([] { SaveCompleteGrounds(); });
    for (const GroundPlan& ground : Engine::Service<IslandPlan>().Grounds()) {
        for (const Vec3& sight : SightsOf(ground)) {
            const Vec3 point = ground.Origin() + sight;
            player.WalkTo(point, 1);
            player.Expect(std::abs(player.Position().y - point.y) < 1, "to stand on " + ground.id);
        }
        player.Shot(ground.id);
    }
}

} // namespace Playtest

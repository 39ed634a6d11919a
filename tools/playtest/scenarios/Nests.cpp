/*
 * Loads a park with full nests and waits until the scene holds as many creatures as the park owns.
 * Each must then stray from where it was first seen, before the player tours the nests and the
 * pens are checked at every look.
 */
#include "app/GameCenter.h"
#include "app/Tags.h"
#include "content/island/IslandPlan.h"
#include "dinos/creatures/DinoPresenter.h"
#include "dinos/nests/NestManager.h"
#include "dinos/registry/DinoManager.h"
#include "playtest/FinishedPark.h"
#include "playtest/Player.h"

#include <cmath>
#include <map>

namespace Playtest {

using namespace Content::Island;
using namespace TWGame;

namespace {

constexpr float kLeastWander = 3;

std::vector<Object*> Creatures() {
    return Object::FindAllWithTag(TWConstant::CREATURE_TAG);
}

// The pen is found by the nest id in the dinosaur's model, so standing in another nest's pen
// fails. Pens are laid out relative to their ground, hence the origin is subtracted first.
bool IsInItsPen(const Object& dino) {
    const std::string& home = dino.Require<DinoPresenter>().CurrentModel()->nestedID;
    return std::ranges::any_of(Service<IslandPlan>().Grounds(), [&](const GroundPlan& ground) {
        const Vec3 at = dino.Position() - ground.Origin();
        return ground.nest && ground.nest->id == home && ground.nest->pen.Contains(XZ(at)) &&
               std::abs(at.y - kWalkHeight) < 0.01f;
    });
}

void WatchNest(Player& player, const GroundPlan& ground) {
    const std::string& id = ground.nest->id;
    player.WalkTo(ground.Origin() + ground.nest->upgradeBoard, 3);
    for (int look = 0; look < 3; ++look) {
        player.Wait(1.5);
        player.Shot(id);
    }
    for (const Object* dino : Creatures())
        player.Expect(IsInItsPen(*dino), "every dinosaur to keep to the floor of its pen");
}

} // namespace

// With every species settled, the player goes from nest to nest and watches the dinosaurs.
void PlayNests(Player& player) {
    player.Launch([] { SaveFullNests(); });
    const std::size_t owned = Park().dinoManager->UnlockedDinoModels.size();
    player.WaitUntil("every dinosaur to be in its nest", [&] { return Creatures().size() == owned; });

    // Filled only once all have appeared, since a latecomer would be missing here and never be
    // required to move.
    std::map<const Object*, Vec3> unmoved;
    for (const Object* dino : Creatures())
        unmoved[dino] = dino->Position();
    player.WaitUntil("every dinosaur to wander", [&] {
        // Having once been far enough is sufficient: a dinosaur that walks back stays erased.
        std::erase_if(unmoved,
                      [](const auto& was) { return glm::distance(was.first->Position(), was.second) > kLeastWander; });
        return unmoved.empty();
    });

    for (const GroundPlan& ground : Service<IslandPlan>().Grounds()) {
        // Nests without an entrance get no visit, yet their dinosaurs are still checked, because
        // WatchNest looks at every creature.
        if (ground.nest && ground.nest->entrance)
            WatchNest(player, ground);
    }
}

} // namespace Playtest

/*
 * Moves the player between doorsteps and gets it past whatever interrupts. StepOnto is the core:
 * it leaves the doorstep, walks back onto it and waits for the caller's condition, giving up when
 * the park stops taking touches. The doorstep functions supply its targets, and
 * AttendToInterruptions clears the way before the next errand.
 */
#include "playtest/career/Outings.h"

#include "app/GameCenter.h"
#include "content/island/IslandPlan.h"
#include "world/constructions/ConstructionManager.h"

#include <algorithm>

namespace Playtest {

using namespace Content::Island;
using namespace TWGame;

namespace {

constexpr float kWalkingSpeed = 9;
constexpr float kClearOfDoorstep = 4;
constexpr float kOnDoorstep = 0.8f;
constexpr double kDoorstepSeconds = 6; // a dialog opens when the takings have flown
constexpr double kReactionSeconds = 0.3;
constexpr double kLongestInterruptionSeconds = 60;

void StepAwayFrom(Player& player, Vec3 doorstep) {
    const auto isClear = [&] { return glm::distance(XZ(player.Position()), XZ(doorstep)) > kClearOfDoorstep; };
    // Either target serves only as a direction, since the walk ends once the player is more than 4
    // units clear. The promenade is used for doorsteps within 8 units of the quay, where walking
    // to the quay might not lead far enough away.
    const Vec3 quay{0, kWalkHeight, 0};
    const Vec3 promenade{0, kWalkHeight, kTileSize + kClearOfDoorstep};
    player.WalkTo(glm::distance(doorstep, quay) > 2 * kClearOfDoorstep ? quay : promenade, 1, isClear);
}

} // namespace

void AttendToInterruptions(Player& player) {
    const double deadline = player.SecondsPlayed() + kLongestInterruptionSeconds;
    // Checks again after each press, as closing one dialog may uncover another. After 60 seconds
    // of this the Expect fails the run.
    while (!ParkTakesTouches()) {
        player.Expect(player.SecondsPlayed() < deadline, "to be let back into the park");
        player.Wait(kReactionSeconds);
        if (player.CanPress("Egg"))
            player.TryPress("Egg");
        else
            player.CloseTopDialog();
    }
}

float SecondsTo(const Player& player, Vec3 place) {
    return glm::distance(player.Position(), place) / kWalkingSpeed;
}

bool StepOnto(Player& player, Vec3 doorstep, const Player::Condition& done) {
    if (!done())
        StepAwayFrom(player, doorstep);
    player.WalkTo(doorstep, kOnDoorstep, done);
    // Touches that stop working mean that something has opened. That may be the very dialog that
    // `done` waits for or an interruption, so `done` is asked once more for the answer.
    player.Await([&] { return done() || !ParkTakesTouches(); }, kDoorstepSeconds);
    return done();
}

Vec3 BuildingDoorstep(std::string_view buildingID) {
    ConstructionManager& buildings = *Park().constructionManager;
    return Ref(buildings.InteractionTriggerForItemModel(buildings.ItemModel(buildingID)))->Position();
}

Vec3 NestDoorstep(std::string_view nestID) {
    for (const GroundPlan& ground : Service<IslandPlan>().Grounds()) {
        if (ground.nest && ground.nest->id == nestID && ground.nest->entrance)
            return ground.Origin() + ground.nest->entrance->at;
    }
    // Reached for an unknown nest as well as for one without an entrance.
    throw Failure(fmt::format("{} has no entrance", nestID));
}

} // namespace Playtest

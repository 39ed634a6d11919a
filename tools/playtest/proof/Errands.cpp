/*
 * Collects the running triggers and creatures around the avatar, picks one at random and walks
 * there. Price boards are listed several times over, which makes them likelier picks than a
 * doorstep or a dinosaur.
 */
#include "playtest/proof/Errands.h"

#include "app/Layers.h"
#include "app/Tags.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "playtest/Player.h"

#include <vector>

namespace Playtest {

using namespace Engine;
using namespace TWGame;

namespace {

constexpr float kNearby = 45;
constexpr float kReach = 0.8f;
constexpr std::size_t kPriceBoardWeight = 6; // so that the park grows

bool SellsSomething(const Object& volume) {
    using namespace TWConstant;
    const std::string_view tag = volume.Tag();
    return tag == UNLOCK_GROUND_TRIGGER_TAG || tag == GROUND_TO_LV2_TRIGGER_TAG || tag == UNLOCK_CONSTRUCTION_TRIGGER;
}

// Distance is measured to the collider's centre in world space, not to the object's origin.
std::vector<Vec3> PlacesOfInterest(Vec3 from) {
    std::vector<Vec3> places;
    for (const Collider* collider : Service<World>().FindAll<Collider>()) {
        const Object& object = collider->GetObject();
        const Vec3 place = object.ToWorld(collider->Center());
        const bool isOfInterest = collider->IsTrigger() || object.Layer() == Layers::kCreature;
        // With one price board and four other places the list has ten entries, six of them the
        // board.
        if (collider->IsRunning() && isOfInterest && glm::distance(place, from) < kNearby)
            places.insert(places.end(), SellsSomething(object) ? kPriceBoardWeight : 1, place);
    }
    return places;
}

} // namespace

void RunAnErrand(Player& player, Random& random, double seconds) {
    const std::vector<Vec3> places = PlacesOfInterest(player.Position());
    if (places.empty())
        return;
    // The deadline counts played seconds, and the stop condition checks it together with the
    // park's readiness for touches.
    const double end = player.SecondsPlayed() + seconds;
    try {
        player.WalkTo(random.Pick(places), kReach, [&] { return player.SecondsPlayed() > end || !ParkTakesTouches(); });
    } catch (const Failure&) { // NOLINT(bugprone-empty-catch)
        // It lies behind a fence or across the water.
    }
}

} // namespace Playtest

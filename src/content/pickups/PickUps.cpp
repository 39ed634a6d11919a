#include "content/pickups/PickUps.h"

#include "app/Layers.h"
#include "app/Tags.h"
#include "content/avatar/Avatar.h"
#include "content/figures/props/PickUps.h"
#include "content/scene/KeepInSight.h"
#include "content/scene/Solids.h"
#include "content/world/ParkHooks.h"
#include "economy/props/RandomDropPropPresenter.h"
#include "economy/props/RandomDropPropsManager.h"
#include "economy/rubbish/RubbishManager.h"
#include "economy/rubbish/RubbishPresenter.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"

namespace Content {

using namespace TWGame;

namespace {

/// A find is set off wherever the avatar stands on its ring, and no farther off, so that she can walk round one that
/// the player does not want: a sphere at the height of her middle, which her body touches once her middle is over the
/// ring. One that reached only halfway out to the ring did nothing for a player who stood on its rim.
constexpr float kPropReach = Figures::kFindRingRim - kAvatarRadius;
constexpr float kPropReachHeight = 1;
constexpr Vec3 kRubbishVolume{2.2f, 2, 2.2f};

void BuildProp(Object& root) {
    root.Add<RandomDropPropPresenter>();
    // The camera comes down to it when she finds it.
    root.Add<SeenClose>();
    Object& volume = root.AddChild("Trigger", kUp * kPropReachHeight).SetLayer(Layers::kVolume);
    volume.Add<Collider>(SphereShape{kPropReach}, Vec3(0), Collider::Kind::Trigger);
    volume.Add<RandomDropPropTriggerPresenter>();
}

void BuildRubbish(Object& root) {
    root.SetTag(TWConstant::RUBBISH_TAG).Add<RubbishPresenter>();
    AddVolume(root, "Trigger", "", kUp, kRubbishVolume).Add<RubbishTriggerPresenter>();
}

} // namespace

void RegisterPickUps(Assets& assets) {
    assets.AddTemplate(RandomDropPropsManager::kPropTemplate, BuildProp);
    assets.AddTemplate(RubbishManager::kRubbishTemplate, BuildRubbish);
    ExtendParkScene([](const SceneParts& scene) {
        scene.root.AddChild("DropProps").Add<RandomDropPropsManager>();
        scene.root.AddChild("Litter").Add<RubbishManager>();
    });
}

} // namespace Content

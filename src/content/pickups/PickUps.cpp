#include "content/pickups/PickUps.h"

#include "app/Tags.h"
#include "content/scene/KeepInSight.h"
#include "content/scene/Solids.h"
#include "content/world/ParkHooks.h"
#include "economy/props/RandomDropPropPresenter.h"
#include "economy/props/RandomDropPropsManager.h"
#include "economy/rubbish/RubbishManager.h"
#include "economy/rubbish/RubbishPresenter.h"
#include "engine/assets/Assets.h"

namespace Content {

using namespace TWGame;

namespace {

/// Small, so that the avatar can walk round a prop that the player does not want.
constexpr Vec3 kPropVolume{1.6f, 2, 1.6f};
constexpr Vec3 kRubbishVolume{2.2f, 2, 2.2f};

void BuildProp(Object& root) {
    root.Add<RandomDropPropPresenter>();
    // The camera comes down to it when she finds it.
    root.Add<SeenClose>();
    AddVolume(root, "Trigger", "", kUp, kPropVolume).Add<RandomDropPropTriggerPresenter>();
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

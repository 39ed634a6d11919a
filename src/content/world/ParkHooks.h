#pragma once

#include "content/island/GroundPlan.h"
#include "engine/scene/Object.h"
#include "world/constructions/ConstructionItemModel.h"

#include <functional>
#include <string>

// How a feature puts its own objects and components into the park. Call these where the feature registers its
// content. Each hook runs while the template is being built, after the common parts and before anything wakes.
//
//     ExtendBuildings(FunctionType::Bank, [](const BuildingParts& bank) { bank.root.Add<BankPresenter>(); });
namespace Content {

/// A building's template. Its objects stand in the building's own space, which is never turned.
struct BuildingParts {
    const TWGame::ConstructionItemModel& item;
    Engine::Object& root;      ///< named by the id; carries the presenters
    Engine::Object& container; ///< "BuildingContainer": on while the building stands, and a ghost in a preview
    Engine::Object& model;     ///< the container's first child, which may be turned
    Engine::Object& functions; ///< "ConsFuncTriggerContainer": on only while the building stands

    // Children of `functions`, each null where "Data/BuildingItems" has none.
    Engine::Object* interactionTrigger;
    Engine::Object* infoTrigger;
    Engine::Object* billboard; ///< "ConsBillboard": an empty object where the billboard belongs
};

/// A ground's template. Its objects all stand at the ground's origin.
struct GroundParts {
    const Island::GroundPlan& plan;
    Engine::Object& root;   ///< named by the id
    Engine::Object& level1; ///< on until the ground is upgraded
    Engine::Object& level2; ///< on once it is at its highest level, and a ghost without colliders in a preview
    Engine::Object& relics; ///< an active child is a relic still to be dug
};

/// The template of "ParkScene". The managers are not awake yet.
struct SceneParts {
    Engine::Object& root;
    Engine::Object& avatar; ///< tagged "Player"; it meets the trigger volumes
};

using BuildingHook = std::function<void(const BuildingParts&)>;

void ExtendBuildings(TWGame::FunctionType type, BuildingHook hook);
void ExtendBuilding(std::string constructionID, BuildingHook hook);
void ExtendGrounds(std::function<void(const GroundParts&)> hook);
void ExtendParkScene(std::function<void(const SceneParts&)> hook);

/// For the templates themselves. Hooks run in the order they were added.
void RunHooks(const BuildingParts& building);
void RunHooks(const GroundParts& ground);
void RunHooks(const SceneParts& scene);

} // namespace Content

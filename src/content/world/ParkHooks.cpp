/*
 * Keeps the callbacks with which features extend buildings, grounds and the park scene, and calls
 * them when a template is built. A hook must be added before the template it extends is built,
 * since earlier ones are not replayed.
 */
#include "content/world/ParkHooks.h"

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"

namespace Content {

namespace {

template <typename Parts>
Engine::Event<const Parts&>& Hooks() {
    // The parts type alone picks the list, so the three kinds of hooks never mix.
    return Engine::Service<Engine::Event<const Parts&>>();
}

} // namespace

void ExtendBuildings(TWGame::FunctionType type, BuildingHook hook) {
    // Each building runs through every building hook, and this wrapper drops those of another
    // type.
    Hooks<BuildingParts>().Add([type, hook = std::move(hook)](const BuildingParts& building) {
        if (building.item.Type() == type)
            hook(building);
    });
}

void ExtendBuilding(std::string constructionID, BuildingHook hook) {
    // Matches one building by its id, in the same list as the hooks by type, so the two kinds run
    // in the order they were added.
    Hooks<BuildingParts>().Add([id = std::move(constructionID), hook = std::move(hook)](const BuildingParts& building) {
        if (building.item.ConstructionID == id)
            hook(building);
    });
}

void ExtendGrounds(std::function<void(const GroundParts&)> hook) {
    Hooks<GroundParts>().Add(std::move(hook));
}

void ExtendParkScene(std::function<void(const SceneParts&)> hook) {
    Hooks<SceneParts>().Add(std::move(hook));
}

void RunHooks(const BuildingParts& building) {
    Hooks<BuildingParts>()(building);
}

void RunHooks(const GroundParts& ground) {
    Hooks<GroundParts>()(ground);
}

void RunHooks(const SceneParts& scene) {
    Hooks<SceneParts>()(scene);
}

} // namespace Content

/*
 * Loads scenes by name as root objects in the world. LoadAsync only queues a request, which
 * AdvanceLoads moves on at each Dispatch phase.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/Assets.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Engine {

Scenes::Scenes() {
    Runtime::Current().On(Phase::Dispatch, [this] { AdvanceLoads(); });
}

Object& Scenes::Load(std::string_view name) {
    return Instantiate(name);
}

Ref<SceneLoad> Scenes::LoadAsync(std::string_view name) {
    SceneLoad& load = loads_.emplace_back();
    load.name = name;
    return load;
}

void Scenes::Unload(std::string_view name) {
    if (Object* root = Root(name))
        root->Destroy();
}

Object* Scenes::Root(std::string_view name) const {
    const std::vector<Object*>& roots = Service<World>().Roots();
    const auto found = std::ranges::find(roots, name, &Object::Name);
    return found == roots.end() ? nullptr : *found;
}

void Scenes::Activate(SceneLoad& load) {
    // Set before building, so that AdvanceLoads does not pick this load again, even if the build
    // throws.
    load.progress = 1;
    try {
        Load(load.name);
    } catch (const std::exception&) {
        load.error = std::current_exception();
    }
    load.isDone = true;
}

void Scenes::AdvanceLoads() {
    for (SceneLoad& load : loads_) {
        // One pass takes progress from 0 to 0.9 and a later one activates, so a load is never
        // finished in its first pass.
        if (load.progress < SceneLoad::kReady) {
            load.progress = SceneLoad::kReady;
        } else if (load.allowActivation && load.progress < 1) {
            Activate(load);
        }
    }
}

} // namespace Engine

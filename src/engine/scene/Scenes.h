#pragma once

#include "engine/core/Ref.h"

#include <exception>
#include <list>
#include <string>
#include <string_view>

namespace Engine {

class Object;

/// A scene on its way in. It is activated in the first frame after it has loaded in which that is allowed.
struct SceneLoad final : Tracked {
    static constexpr float kReady = 0.9f; ///< the progress of a scene that only waits to be activated

    std::string name;
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
    std::exception_ptr error; ///< why the scene could not be built, once the load is done
};

/// The loaded scenes: `Service<Scenes>()`. A scene is a template whose root stands at the top of the world under the
/// scene's name; scenes add to each other. An object that must outlive its scene leaves it with `SetParent(nullptr)`.
class Scenes {
public:
    Scenes();

    /// Builds and activates the scene at once.
    Object& Load(std::string_view name);
    Ref<SceneLoad> LoadAsync(std::string_view name);

    /// Destroys the scene's objects at the end of the frame.
    void Unload(std::string_view name);
    bool IsLoaded(std::string_view name) const { return Root(name) != nullptr; }
    Object* Root(std::string_view name) const;

private:
    void Activate(SceneLoad& load);
    void AdvanceLoads();

    std::list<SceneLoad> loads_;
};

} // namespace Engine

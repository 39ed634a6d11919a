#pragma once

#include "app/Prelude.h"
#include "engine/core/TypeName.h"
#include "engine/scene/World.h"
#include "platform/AppInfo.h"

#include <string>

namespace ZOLT::Utility {

/// The base of a component of which the game needs exactly one. It is found in the scene, or else made on an object of
/// its own that belongs to no scene.
template <typename T>
class SingletonMono : public Component {
public:
    static T& Instance() {
        Ref<T>& instance = Service<Slot>().instance;
        if (!instance)
            FindOrCreate(instance);
        return *instance;
    }

private:
    struct Slot {
        Ref<T> instance;
    };

    static void FindOrCreate(Ref<T>& instance) {
        const std::string name = TypeName(typeid(T));
        const auto found = Service<World>().FindAll<T>();
        if (found.size() > 1 && Platform::AppInfo::kIsDevelopmentBuild)
            Log::Warning("[Singleton] {} should never be more than 1 in scene!", name.substr(name.rfind(':') + 1));
        if (!found.empty())
            instance = found.front();
        else
            Object::Create("(singleton) " + name, nullptr, [&instance](Object& object) { instance = object.Add<T>(); });
    }
};

} // namespace ZOLT::Utility

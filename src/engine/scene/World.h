#pragma once

#include "engine/core/Runtime.h"
#include "engine/scene/Object.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Every object of the running game: `Service<World>()`. It starts and updates their components, indexes their tags
/// and destroys them at the end of the frame.
class World {
public:
    World();
    ~World();

    const std::vector<Object*>& Roots() const { return roots_; }
    int ObjectCount() const { return objectCount_; }

    /// Every T on an active object. This walks the whole scene.
    template <typename T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        for (const Object* root : roots_)
            root->CollectInto(all);
        std::erase_if(all, [](const T* component) { return !component->GetObject().IsActive(); });
        return all;
    }

private:
    friend class Component;
    friend class Object;

    void Enlist(Component& component);
    void StartPending();
    void Run(FrameCall call, void (Component::*callback)());
    void AnnouncePause(bool paused);

    void Retag(Object& object, std::string_view tag);
    const std::vector<Object*>& Tagged(std::string_view tag) const;

    void Doom(Object& object) { doomedObjects_.emplace_back(object); }
    void Doom(Component& component) { doomedComponents_.emplace_back(component); }
    void DestroyDoomed();
    void DestroyNow(Component& component);
    void DestroyNow(Object& object);
    void EndLives(Object& object);
    void Free(Object& object);
    void Clear();

    std::vector<Object*> roots_;
    int objectCount_ = 0;
    std::map<std::string, std::vector<Object*>, std::less<>> tagged_;
    std::vector<Ref<Component>> unstarted_;
    std::array<std::vector<Ref<Component>>, static_cast<std::size_t>(FrameCall::Count)> listeners_;
    std::vector<Ref<Object>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
};

} // namespace Engine

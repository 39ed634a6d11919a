#pragma once

#include "engine/scene/Object.h"

#include <map>
#include <string>
#include <string_view>

namespace TWGame {

/// Finds the children of a container by name, and remembers those that it has found.
class ViewRegistry {
public:
    Engine::Ref<Engine::Object> container;

    /// Null while the child is still loading, and once it has been destroyed.
    Engine::Object* Find(std::string_view id) {
        if (const auto known = found_.find(id); known != found_.end() && known->second)
            return known->second.Get();
        Engine::Object* child = container && !id.empty() ? container->Find(id) : nullptr;
        if (child)
            found_.insert_or_assign(std::string(id), child);
        return child;
    }

    template <typename View>
    View* FindView(std::string_view id) {
        const Engine::Object* child = Find(id);
        return child ? child->Get<View>() : nullptr;
    }

private:
    std::map<std::string, Engine::Ref<Engine::Object>, std::less<>> found_;
};

} // namespace TWGame

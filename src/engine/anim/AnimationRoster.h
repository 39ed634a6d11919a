#pragma once

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace Engine {

/// The components of one kind that have something to do in the animation phase; the idle ones cost nothing. A component
/// stays on the roster while it is running and its `Animate(seconds)` returns true.
template <class T>
class AnimationRoster {
public:
    AnimationRoster() {
        Runtime::Current().On(Phase::Animation, [this] { Step(); });
    }

    static void Add(T& component) {
        if (component.IsRunning() && !std::exchange(component.onRoster_, true)) {
            Service<AnimationRoster>().members_.emplace_back(component);
        }
    }

private:
    void Step() {
        const std::size_t count = members_.size();
        for (std::size_t i = 0; i < count; ++i) {
            T* member = members_[i].Get();
            if (member && !Animate(*member)) {
                member->onRoster_ = false;
                members_[i] = nullptr;
            }
        }
        std::erase(members_, nullptr);
    }

    static bool Animate(T& member) {
        bool stays = member.IsRunning();
        if (stays) {
            Log::Guarded(member.GetObject().Name(), [&] { stays = member.Animate(Time::Delta()); });
        }
        return stays;
    }

    std::vector<Ref<T>> members_;
};

} // namespace Engine

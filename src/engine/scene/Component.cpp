/*
 * Keeps a component in step with its switch and its object's activity: Refresh wakes it once, then
 * pairs OnEnable with OnDisable through Call, which logs exceptions.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (object_)
        Refresh();
}

void Component::DestroyComponent() {
    Service<World>().Doom(*this);
}

void Component::Refresh() {
    if (object_->IsActive() && !awake_) {
        awake_ = true;
        Call(&Component::Awake);
    }
    // Worked out only after Awake, which may itself switch the component or its object off.
    const bool shouldRun = enabled_ && object_->IsActive();
    if (shouldRun == running_)
        return;
    running_ = shouldRun;
    if (running_)
        Service<World>().Enlist(*this);
    Call(running_ ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Call(void (Component::*callback)()) {
    try {
        (this->*callback)();
    } catch (const std::exception& error) {
        Log::Exception(object_->Path(), error);
    }
}

} // namespace Engine

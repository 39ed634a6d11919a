#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <string_view>

namespace Engine {

class Collider;
class Object;
struct Collision;

/// A piece of behaviour or appearance on an Object. Override the callbacks that you need: a component is visited each
/// frame only for those it overrides. An exception that leaves a callback is logged, and the frame goes on.
///
/// The constructor runs before the component has an object. Awake runs when the object is first active, after its whole
/// template has been built; Start runs before the component's first frame, so a creator can fill it in between.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& GetObject() const { return *object_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// Whether it is between OnEnable and OnDisable: enabled, on an object that is active in the scene.
    bool IsRunning() const { return running_; }

    /// Removes this component, but not its object, at the end of the frame.
    void DestroyComponent();

    /// As soon as it has its object, even an inactive or half-built one.
    virtual void OnAttach() {}
    /// A child was added, removed, or switched on or off. Comes whether or not it is running.
    virtual void OnChildrenChanged() {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only after Awake, and not at quit, when components just end in their destructors, without OnDisable either.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnAnimatorMove() {}
    virtual void OnAnimationEvent(std::string_view /*name*/) {}

private:
    friend class Object;
    friend class World;

    /// Brings the component into line with its switch and its object: wakes, enables or disables it.
    void Refresh();
    void Call(void (Component::*callback)());

    Object* object_ = nullptr;
    std::uint8_t wantedFrameCalls_ = 0; ///< a bit for each FrameCall
    std::uint8_t listedFrameCalls_ = 0;
    bool enabled_ = true;
    bool running_ = false;
    bool awake_ = false;
    bool started_ = false;
};

/// The callbacks that come every frame.
enum class FrameCall : std::uint8_t { FixedUpdate, Update, LateUpdate, Count };

/// A bit for each FrameCall that T overrides.
template <typename T>
constexpr std::uint8_t FrameCallsOf() {
    using Inherited = void (Component::*)();
    constexpr bool fixed = !requires { requires std::same_as<decltype(&T::FixedUpdate), Inherited>; };
    constexpr bool update = !requires { requires std::same_as<decltype(&T::Update), Inherited>; };
    constexpr bool late = !requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; };
    return (fixed ? 1 : 0) | (update ? 2 : 0) | (late ? 4 : 0);
}

} // namespace Engine

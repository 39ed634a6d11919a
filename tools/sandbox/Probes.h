#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

#include <cstdint>

// Small components for trying out navigation, triggers and the guidance arrow. Put one on any object of a test scene.
namespace Sandbox {

/// Sends its object's agent to whatever is under the pointer, for as long as that is held down.
class QorPlayer : public Engine::Component {
public:
    void Update() override;
};

/// Moves with W, A, S and D, and logs whatever enters its trigger.
class QorTest : public Engine::Component {
public:
    void Update() override;
    void OnTriggerEnter(Engine::Collider& other) override;
};

/// Turns a guidance arrow to the next of four objects at each press of A.
class QorTest2 : public Engine::Component {
public:
    Engine::Ref<Engine::Object> o1;
    Engine::Ref<Engine::Object> o2;
    Engine::Ref<Engine::Object> o3;
    Engine::Ref<Engine::Object> o4;
    Engine::Ref<Engine::Object> targetObj; ///< has the ArrowGuiderPresenter

    void Update() override;

private:
    std::uint32_t presses_ = 0;
};

/// Walks its object's agent to one place.
class QXTest1Presenter : public Engine::Component {
public:
    Engine::Vec3 currentDestinationPosition{-23, 0.5f, 30};

    void Start() override;
};

/// Logs the tag of whatever enters its trigger.
class QXTest2Presenter : public Engine::Component {
public:
    void OnTriggerEnter(Engine::Collider& other) override;
};

/// Follows another object, with an agent of its own if its object has none.
class TestAI : public Engine::Component {
public:
    Engine::Ref<Engine::Object> target;

    void Start() override;
    void Update() override;
};

/// Does nothing: a body falls by itself.
class GravityController : public Engine::Component {};

} // namespace Sandbox

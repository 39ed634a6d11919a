/*
 * Implements the test components as short reactions to input, triggers or the start of the scene.
 * Those that walk only hand a destination to the NavAgent on their own object and leave the path
 * to it, while the others move the object directly, turn an arrow or write to the log.
 */
#include "sandbox/Probes.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "visitors/guide/ArrowGuiderPresenter.h"

#include <array>
#include <utility>

namespace Sandbox {

using namespace Engine;

void QorPlayer::Update() {
    const std::vector<Touch>& touches = Service<Input>().Touches();
    if (touches.empty())
        return;
    const Ref<Camera> camera = Camera::Main();
    // Only the first touch counts. A ray that hits nothing leaves the agent's last destination in
    // place.
    if (const auto hit = Service<Physics>().Raycast(camera->ScreenToRay(touches.front().position), camera->farPlane))
        GetObject().Require<NavAgent>().SetDestination(hit->point);
}

void QorTest::Update() {
    Object& object = GetObject();
    for (const auto& [key, way] :
         {std::pair(Key::W, kForward), {Key::S, -kForward}, {Key::A, -kRight}, {Key::D, kRight}}) {
        // The directions turn with the object, at one unit per second for each key. Opposite keys
        // cancel out, and W with D gives about 1.41 units per second.
        if (Service<Input>().IsHeld(key))
            object.SetPosition(object.Position() + object.Rotation() * way * Time::Delta());
    }
}

void QorTest::OnTriggerEnter(Collider& /*other*/) {
    Log::Info("enter2 ------- ");
}

void QorTest2::Update() {
    if (!Service<Input>().WentDown(Key::A))
        return;
    const std::array targets{o1, o2, o3, o4};
    // The counter goes up before it is used, so the first press shows o2, followed by o3, o4 and
    // o1. All four objects and targetObj must be set.
    targetObj->Require<TWGame::ArrowGuiderPresenter>().Show(targets[++presses_ % targets.size()]->Position());
}

void QXTest1Presenter::Start() {
    GetObject().Require<NavAgent>().SetDestination(currentDestinationPosition);
}

void QXTest2Presenter::OnTriggerEnter(Collider& other) {
    Log::Info("QXTest2 entered tag{}", other.GetObject().Tag());
}

void TestAI::Start() {
    // An agent already on the object is kept with its settings. Update requires one in every
    // frame.
    if (!GetObject().Get<NavAgent>())
        GetObject().Add<NavAgent>();
}

void TestAI::Update() {
    // Set anew in each frame, because the target may move.
    GetObject().Require<NavAgent>().SetDestination(target->Position());
}

} // namespace Sandbox

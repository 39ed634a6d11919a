/*
 * On each update, gives the object's NavAgent another randomly picked point from the shared list
 * once less than 1.5 units remain.
 */
#include "sandbox/Wanderer.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Object.h"

namespace Sandbox {

using namespace Engine;

void Wanderer::Update() {
    constexpr float kNearEnough = 1.5f;

    auto& agent = GetObject().Require<NavAgent>();
    if (agent.RemainingDistance() < kNearEnough)
        agent.SetDestination(Service<Random>().Pick(*points_));
}

} // namespace Sandbox

#include "visitors/npc/GiveWay.h"

#include "visitors/npc/LinerCall.h"

#include <algorithm>
#include <cmath>

namespace TWGame {
namespace {

constexpr float kFairwaySouthEdge = -24;
// Of the largest ship with its foam. It lies along its own x axis.
constexpr float kHalfLength = 8;
constexpr float kHalfBeam = 3.2f;
constexpr float kAsideSeconds = 0.7f; // the liner takes a little longer to reach the first pier

} // namespace

GiveWay::GiveWay(const LinerCall& liner, Object& hull) : liner_(liner), hull_(hull) {}

void GiveWay::Start() {
    aside_ = liner_->IsInFairway() ? 1 : 0;
}

void GiveWay::LateUpdate() {
    aside_ = MoveTowards(aside_, liner_->IsInFairway() ? 1 : 0, Time::Delta() / kAsideSeconds);
    const Vec3 keel = hull_->Rotation() * kRight;
    const float reachNorth = std::hypot(keel.z * kHalfLength, keel.x * kHalfBeam);
    const Vec3 onCourse = GetObject().Position();
    const float overlap = std::max(0.0f, onCourse.z + reachNorth - kFairwaySouthEdge);
    hull_->SetPosition(onCourse - kForward * overlap * glm::smoothstep(0.0f, 1.0f, aside_));
}

} // namespace TWGame

/*
 * Shows the arrow by moving a collider onto the target and turning the arrow towards it, so the
 * collider's position doubles as the record of where the arrow points.
 */
#include "visitors/guide/ArrowGuiderPresenter.h"

#include "app/Tags.h"

namespace TWGame {
namespace {

constexpr Vec3 kOutOfSight{0, -100, 0};
// Closer than this there is no usable direction to turn to, and the arrow keeps the one it has.
constexpr float kLeastAimDistance = 0.01f;

} // namespace

ArrowGuiderPresenter* ArrowGuiderPresenter::Find() {
    const Object* object = Object::FindWithTag(TWConstant::ARROW_GUIDER_TAG);
    return object ? object->Get<ArrowGuiderPresenter>() : nullptr;
}

void ArrowGuiderPresenter::Show(Vec3 worldPosition) {
    arrowGuiderCollider->SetPosition(worldPosition);
    arrow->SetActive(true);
    // It stays level, or it would dive into the ground on the way to a lower target.
    if (const Vec3 way = Flat(worldPosition - arrow->Position()); glm::length(way) > kLeastAimDistance)
        arrow->LookAt(arrow->Position() + way);
}

void ArrowGuiderPresenter::TryDismiss() {
    arrow->SetActive(false);
    arrowGuiderCollider->SetPosition(kOutOfSight);
}

void ArrowGuiderPresenter::Beckon() {
    if (arrow->IsActiveSelf())
        arrow->SetActive(false).SetActive(true);
}

// A dismissal parks the collider at kOutOfSight, so its position means something only while the
// arrow is on.
std::optional<Vec3> ArrowGuiderPresenter::Target() const {
    return arrow->IsActiveSelf() ? std::optional(arrowGuiderCollider->Position()) : std::nullopt;
}

} // namespace TWGame

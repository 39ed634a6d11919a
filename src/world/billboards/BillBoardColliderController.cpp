/*
 * Reshapes a box collider whenever its style differs from the one last applied.
 */
#include "world/billboards/BillBoardColliderController.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace TWGame {

void BillBoardColliderController::Update() {
    if (!boxCollider)
        boxCollider = GetObject().Get<Collider>();
    if (!boxCollider || appliedStyle_ == colliderStyle)
        return;
    // Custom is recorded as well, yet matches neither branch, so the box keeps its shape.
    appliedStyle_ = colliderStyle;
    if (colliderStyle == ColliderStyle::NPC)
        boxCollider->Reshape(BoxShape{{5, 5, 5}}, {0, 2.5f, -2.5f});
    else if (colliderStyle == ColliderStyle::Plot)
        boxCollider->Reshape(BoxShape{{15, 5, 15}}, {0, 2.5f, 0});
}

} // namespace TWGame

#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"

#include <optional>

namespace TWGame {

/// Gives the box that sets off a billboard one of two standard sizes.
class BillBoardColliderController : public Component {
public:
    enum class ColliderStyle { NPC, Plot, Custom };

    ColliderStyle colliderStyle = ColliderStyle::Plot;
    Ref<Engine::Collider> boxCollider; ///< the one on this object when left empty

    void Update() override;

private:
    std::optional<ColliderStyle> appliedStyle_;
};

} // namespace TWGame

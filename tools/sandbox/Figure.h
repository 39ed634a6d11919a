#pragma once

#include "visitors/avatar/BaseCharacterController.h"

namespace Sandbox {

/// The avatar's walk with nothing of the park attached to it.
class Figure : public TWGame::BaseCharacterController {
public:
    void Move(Engine::Vec3 move, bool /*crouch*/, bool /*jump*/) override {
        const std::optional<Engine::RayHit> ground = GroundWithin(groundCheckDistance);
        isGrounded_ = ground.has_value();
        isCloseToGround_ = isGrounded_;
        userMoveVector3_ = move;
        const Engine::Vec3 input = TurnTowards(ToLocalInput(move));
        AnimateStride(input, forwardAmount_);
    }
};

} // namespace Sandbox

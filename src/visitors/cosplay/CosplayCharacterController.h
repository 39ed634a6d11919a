#pragma once

#include "visitors/avatar/BaseCharacterController.h"

namespace TWGame {

/// The avatar in a costume. It only walks: it neither hops, crouches nor drives. Its object is made under the avatar's
/// root when a costume is put on, and destroyed when that comes off.
class CosplayCharacterController : public BaseCharacterController {
public:
    Engine::Ref<Engine::Animator> normalBody;
    Engine::Ref<Engine::Animator> rewardedBody;
    bool isRewarded = false; ///< the senior costume; set before the first frame

    void Move(Engine::Vec3 move, bool crouch, bool jump) override;

    void Start() override;
    void Update() override { RescueFromFall(); }

private:
    void CheckGround();
};

} // namespace TWGame

#pragma once

#include "world/paying/PayingPresenter.h"

namespace TWGame {

/// On the avatar: pays for the second level of the ground whose upgrade board it stands on.
class UnlockGroundLv2Presenter : public PayingPresenter {
public:
    void OnTriggerEnter(Engine::Collider& volume) override;
    void OnTriggerStay(Engine::Collider& volume) override;
    void OnTriggerExit(Engine::Collider& volume) override;

protected:
    bool TakesCoins(const Engine::Collider& volume) const override;
};

} // namespace TWGame

#pragma once

#include "world/paying/PayingPresenter.h"

namespace TWGame {

/// On the avatar: shows a building on offer as a ghost while it is near, and pays for it while it stands on the board.
class UnlockConstructionPresenter : public PayingPresenter {
public:
    void OnTriggerEnter(Engine::Collider& volume) override;
    void OnTriggerStay(Engine::Collider& volume) override;
    void OnTriggerExit(Engine::Collider& volume) override;

protected:
    bool TakesCoins(const Engine::Collider& volume) const override;
};

} // namespace TWGame

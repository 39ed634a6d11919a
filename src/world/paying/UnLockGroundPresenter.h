#pragma once

#include "world/paying/PayingPresenter.h"

namespace TWGame {

/// On the avatar: pays for the closed ground behind the price board that it stands on, and has that ground rise.
class UnLockGroundPresenter : public PayingPresenter {
public:
    void OnTriggerEnter(Engine::Collider& volume) override;
    void OnTriggerStay(Engine::Collider& volume) override;
    void OnTriggerExit(Engine::Collider& volume) override;

protected:
    bool TakesCoins(const Engine::Collider& volume) const override;
    /// Not for a ground that the player's level or the count of open grounds holds back: more coins would not open it.
    bool OffersCoinsOnEntry(const Engine::Collider& volume) const override;
};

} // namespace TWGame

/*
 * Passes the avatar's steps into and out of this volume on to the bank's view, and ignores
 * colliders whose object has another tag.
 */
#include "economy/facilities/BankTriggerPresenter.h"

#include "app/Tags.h"
#include "economy/facilities/BankPresenter.h"
#include "engine/physics/Collider.h"

namespace ZOLT::Game::PlayRoom {

using namespace ::TWGame;

void BankTriggerPresenter::OnTriggerEnter(Collider& other) {
    // The bank is found by counting levels, so the volume has to stay exactly two below it.
    if (other.GetObject().Tag() == TWConstant::PLAYER_TAG)
        GetObject().Ancestor(2).Require<BankPresenter>().OnInteractionTriggerEntered();
}

void BankTriggerPresenter::OnTriggerExit(Collider& other) {
    if (other.GetObject().Tag() == TWConstant::PLAYER_TAG)
        GetObject().Ancestor(2).Require<BankPresenter>().OnInteractionTriggerExited();
}

} // namespace ZOLT::Game::PlayRoom

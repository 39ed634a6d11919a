/*
 * Passes the player's entering and leaving on to the relic, which runs the dig itself. Both go
 * through the same test.
 */
#include "dinos/relics/RelicTrigger.h"

#include "app/GameCenter.h"
#include "app/Tags.h"
#include "dinos/relics/RelicPresenter.h"
#include "engine/physics/Collider.h"
#include "visitors/avatar/CharacterManager.h"

namespace TWGame {

namespace {

// The tag is tested first, so the character's status is only asked for when the collider is the
// player's.
bool CanDig(const Collider& other) {
    return other.GetObject().Tag() == TWConstant::PLAYER_TAG &&
           Park().characterManager->CurrentCharacterStatus() == CharacterManager::CharacterStatus::Normal;
}

} // namespace

void RelicTrigger::OnTriggerEnter(Collider& other) {
    if (CanDig(other))
        relic->PlayerEnter();
}

void RelicTrigger::OnTriggerExit(Collider& other) {
    if (CanDig(other))
        relic->PlayerExit();
}

} // namespace TWGame

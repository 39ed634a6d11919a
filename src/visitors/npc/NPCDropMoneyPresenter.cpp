#include "visitors/npc/NPCDropMoneyPresenter.h"

#include "engine/anim/ParticleEffect.h"
#include "visitors/npc/NPCPresenter.h"

namespace TWGame {

void NPCDropMoneyPresenter::PlayOnce(float startDelay) {
    const auto* visitor = GetObject().GetInParents<NPCPresenter>();
    const bool isSenior = visitor && visitor->NpcModel->MetaData->IsSeniorTourist();
    // A senior visitor's burst keeps its look when the layout has no diamond for it.
    if (!isSenior)
        effect->settings.mesh = coin;
    else if (diamond)
        effect->settings.mesh = diamond;
    if (startDelay == 0)
        effect->Play();
    else
        After(*this, startDelay, [this] { effect->Play(); });
}

} // namespace TWGame

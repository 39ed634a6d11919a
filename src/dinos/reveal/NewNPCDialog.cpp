/*
 * Presents a visitor and holds on to it while the dialog is open; closing hands it to the NPC
 * manager, to start at a randomly chosen wharf.
 */
#include "dinos/reveal/NewNPCDialog.h"

#include "app/i18n/I18N.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "hud/rewards/DinoPedestalPresenter.h"
#include "visitors/npc/NPCManager.h"
#include "visitors/npc/NPCMetaData.h"
#include "visitors/wharves/WharfManager.h"

#include <utility>

namespace TWGame {

namespace {

constexpr float kVisitorScale = 2.71f;

} // namespace

NewNPCDialog& NewNPCDialog::SetInfo(NPCModel npcModel) {
    SetTitle(I18N::Text(npcModel.MetaData->DesciptionKey, ""));
    pedestal->PlaceModel(npcModel.MetaData->ID).SetLocalScale(kVisitorScale);
    // Moved last, because the title and the pedestal still read from npcModel.
    visitor_ = std::move(npcModel);
    return *this;
}

void NewNPCDialog::OnDismissed() {
    // Emptied as it is taken, so that a later closing without a new SetInfo sends nobody.
    std::optional<NPCModel> visitor = std::exchange(visitor_, std::nullopt);
    if (!visitor)
        return;
    const Vec3 start = NPCManager::NpcStartPosition(Revenue().WharfManager->ChooseRandomWharfTag());
    NPCManager::Instance().TryGenerateRewardedWharfNPC(std::move(*visitor), start);
}

} // namespace TWGame

/*
 * Fills the wharf dialog from the WharfManager and passes purchases back to it. Each refresh shows
 * the level, then rebuilds the list of visitor kinds with the next one to come at its end and
 * opens on that last entry. Switching only moves the index within the list and redraws the entry,
 * and the last place is the one that can be locked.
 */
#include "visitors/wharves/WharfDialog.h"

#include "app/helpers/GameHelper.h"
#include "app/helpers/SpriteManager.h"
#include "app/i18n/I18N.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "visitors/npc/NPCMetaData.h"
#include "visitors/wharves/WharfManager.h"

#include <cmath>

namespace TWGame {

void WharfDialog::Awake() {
    UpgradeDialog::Awake();
    previousTouristButton->onClick.Add([this] { SwitchTourist(-1); });
    previousTouristButton->onClick.Add(GameHelper::PlayClickSoundAndVibration);
    nextTouristButton->onClick.Add([this] { SwitchTourist(1); });
    nextTouristButton->onClick.Add(GameHelper::PlayClickSoundAndVibration);
}

WharfDialog& WharfDialog::Initilaze(std::string consID) {
    SetBuilding(std::move(consID));
    return *this;
}

bool WharfDialog::UpgradeWithDiamonds() {
    return Wharves().TryUpgradeWharf(BuildingID());
}

void WharfDialog::UpgradeByWatchingAd() {
    Wharves().TryUpgradeWharfByWatchAD(BuildingID());
}

void WharfDialog::RefreshInfo() {
    if (const WharfMetaModel* record = Wharves().ItemModel(BuildingID())) {
        ShowLevel(*record, Wharves().NextItemModel(record), Wharves().WatchedADCount());
        RefreshTourist();
    }
}

void WharfDialog::RefreshTourist() {
    tourists_ = Wharves().UnlockedNPCMetaData(BuildingID());
    // The record found always names a known kind, since levels without one are passed over, so no
    // null enters the list here.
    if (const WharfMetaModel* coming = Wharves().NextUnlockNpcItemModel(BuildingID()))
        tourists_.push_back(WharfManager::NPCMetaDataForID(coming->UnlockNPCID));
    // With an empty list this gives -1, and the switch below returns before it reads any entry.
    currentTouristIndex_ = static_cast<int>(tourists_.size()) - 1;
    SwitchTourist(0);
}

void WharfDialog::SwitchTourist(int step) {
    // A step of 0 redraws the current entry. A step past either end changes nothing.
    const int index = currentTouristIndex_ + step;
    const int last = static_cast<int>(tourists_.size()) - 1;
    if (index < 0 || index > last)
        return;
    currentTouristIndex_ = index;
    previousTouristButton->GetObject().SetActive(index > 0);
    nextTouristButton->GetObject().SetActive(index < last);

    const NPCMetaData& kind = *tourists_[index];
    const float percent = kind.Rate * 100;
    touristRarnings->SetText(fmt::format("{}%", Saturate<int>(index == last ? std::nearbyint(percent) : percent)));

    const WharfMetaModel* lockedUntil = index == last ? Wharves().NextUnlockNpcItemModel(BuildingID()) : nullptr;
    touristLock->SetActive(lockedUntil != nullptr);
    // A kind that the very next level brings is shown by name on the locked background. One
    // further off stays hidden: at level 2, a kind due at level 5 shows only the condition with a
    // 5 and the unknown icon.
    if (lockedUntil && lockedUntil != Wharves().NextItemModelWithConsID(BuildingID())) {
        touristName->SetText(I18N::TextWithArgs("unlock_new_npc_condition", lockedUntil->Level));
        touristBg->SetSkin(unknownTouristBg);
        touristIcon->SetSprite(unknownTouristIcon);
        return;
    }
    touristName->SetText(I18N::OptionalText(kind.DesciptionKey).value_or(""));
    touristBg->SetSkin(lockedUntil ? lockedTouristBg : unlockedTouristBg);
    // Without an icon for this kind the sprite set before stays.
    if (const SpritePtr* icon = SpriteManager::Instance().NpcIcons().Find(kind.ID))
        touristIcon->SetSprite(*icon);
}

} // namespace TWGame

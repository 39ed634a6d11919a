#include "visitors/wharves/WharfDialog.h"

#include "app/GameCenter.h"
#include "app/helpers/GameHelper.h"
#include "app/helpers/SpriteManager.h"
#include "app/helpers/TwHelper.h"
#include "app/i18n/I18N.h"
#include "app/ui/WeakTipDialog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "visitors/npc/NPCMetaData.h"
#include "visitors/wharves/WharfManager.h"
#include "world/constructions/ConstructionManager.h"

#include <cmath>

namespace TWGame {
namespace {

constexpr double kLingerSeconds = 0.6;

} // namespace

void WharfDialog::Awake() {
    BaseDialog::Awake();
    closeButton->onClick.Clear();
    closeButton->onClick.Add([this] { DismissWithScale(); });
    previousTouristButton->onClick.Add([this] { SwitchTourist(-1); });
    nextTouristButton->onClick.Add([this] { SwitchTourist(1); });
    for (const Ref<Button>& button : {closeButton, previousTouristButton, nextTouristButton})
        button->onClick.Add(GameHelper::PlayClickSoundAndVibration);
    levelUpButton->onClick.Add([this] { LevelUp(); });
    levelUpADButton->onClick.Add([this] { Wharves().TryUpgradeWharfByWatchAD(wharfName_); });
}

WharfDialog& WharfDialog::Initilaze(std::string consID) {
    if (const ConstructionItemModel* wharf = Park().constructionManager->ItemModel(consID)) {
        wharfName_ = std::move(consID);
        SetTitle(I18N::Text(wharf->MetaData.DisplayKey));
        RefreshInfo();
    }
    return *this;
}

void WharfDialog::Refresh() {
    RefreshInfo();
}

void WharfDialog::Show() {
    lingering_.Cancel();
    ShowWithScale();
}

void WharfDialog::Dismiss() {
    lingering_.Cancel();
    lingering_ = After(*this, kLingerSeconds, [this] { DismissWithScale(); });
}

void WharfDialog::LevelUp() {
    if (!Wharves().TryUpgradeWharf(wharfName_)) {
        Refuse("error_diamond_not_enough");
        return;
    }
    GameHelper::PlayClickSoundAndVibration();
    RefreshInfo();
}

void WharfDialog::RefreshInfo() {
    const WharfMetaModel* record = Wharves().ItemModel(wharfName_);
    if (!record)
        return;
    const WharfMetaModel* next = Wharves().NextItemModel(record);
    levelLabel->SetText(fmt::format("lv.{}", record->Level));
    levelUpButtonGroup->SetActive(next != nullptr);
    maxLevelButtonGroup->SetActive(next == nullptr);
    levelUpADButton->GetObject().SetActive(next && next->AdUnlockEnable);
    if (next) {
        levelUpPrice->SetText(TwHelper::DisplayCoin(next->UnlockDiamondPrice));
        levelUpADButtonText->SetText(fmt::format("{} / {}", Wharves().WatchedADCount(), next->ADRequireNum));
    }
    RefreshTourist();
}

void WharfDialog::RefreshTourist() {
    tourists_ = Wharves().UnlockedNPCMetaData(wharfName_);
    if (const WharfMetaModel* coming = Wharves().NextUnlockNpcItemModel(wharfName_))
        tourists_.push_back(WharfManager::NPCMetaDataForID(coming->UnlockNPCID));
    currentTouristIndex_ = static_cast<int>(tourists_.size()) - 1;
    SwitchTourist(0);
}

void WharfDialog::SwitchTourist(int step) {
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

    const WharfMetaModel* lockedUntil = index == last ? Wharves().NextUnlockNpcItemModel(wharfName_) : nullptr;
    touristLock->SetActive(lockedUntil != nullptr);
    if (lockedUntil && lockedUntil != Wharves().NextItemModelWithConsID(wharfName_)) {
        touristName->SetText(I18N::TextWithArgs("unlock_new_npc_condition", lockedUntil->Level));
        touristBg->SetSkin(unknownTouristBg);
        touristIcon->SetSprite(unknownTouristIcon);
        return;
    }
    touristName->SetText(I18N::OptionalText(kind.DesciptionKey).value_or(""));
    touristBg->SetSkin(lockedUntil ? lockedTouristBg : unlockedTouristBg);
    if (const SpritePtr* icon = SpriteManager::Instance().NpcIcons().Find(kind.ID))
        touristIcon->SetSprite(*icon);
}

} // namespace TWGame

/*
 * Runs the part of an upgrade dialog that does not depend on the kind of building. SetBuilding
 * chooses the building and has the subclass repaint through RefreshInfo, which hands its table
 * rows to ShowLevel. The buttons lead to the subclass's purchase methods.
 */
#include "economy/facilities/UpgradeDialog.h"

#include "app/GameCenter.h"
#include "app/helpers/GameHelper.h"
#include "app/helpers/TwHelper.h"
#include "app/i18n/I18N.h"
#include "app/ui/WeakTipDialog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "world/constructions/ConstructionManager.h"

namespace TWGame {

void UpgradeDialog::Awake() {
    LingeringDialog::Awake();
    levelUpButton->onClick.Add([this] { LevelUp(); });
    levelUpADButton->onClick.Add([this] { UpgradeByWatchingAd(); });
}

void UpgradeDialog::SetBuilding(std::string consID) {
    // Looked up before the ID is stored: an unknown ID leaves the previous building and title in
    // place.
    const ConstructionItemModel* building = Park().constructionManager->ItemModel(consID);
    if (!building)
        return;
    buildingID_ = std::move(consID);
    SetTitle(I18N::Text(building->MetaData.DisplayKey));
    RefreshInfo();
}

void UpgradeDialog::Refresh() {
    // The ID is empty until a building has been set, and then there is nothing to repaint.
    if (!buildingID_.empty())
        RefreshInfo();
}

void UpgradeDialog::ShowLevel(int level, bool hasNext, bool adsCount) {
    levelLabel->SetText(I18N::TextWithArgs("level_short", level));
    levelUpButtonGroup->SetActive(hasNext);
    maxLevelButtonGroup->SetActive(!hasNext);
    levelUpADButton->GetObject().SetActive(adsCount);
}

void UpgradeDialog::ShowPrices(std::int64_t diamonds, int watchedAds, int requiredAds) {
    levelUpPrice->SetText(TwHelper::DisplayCoin(diamonds));
    levelUpADButtonText->SetText(fmt::format("{} / {}", watchedAds, requiredAds));
}

void UpgradeDialog::LevelUp() {
    if (!UpgradeWithDiamonds()) {
        // A refused purchase changes nothing, so the labels are left as they are.
        Refuse("error_diamond_not_enough");
        return;
    }
    GameHelper::PlayClickSoundAndVibration();
    RefreshInfo();
}

} // namespace TWGame

/*
 * Fills one row with an ability's level, bonus and next price, and buys that next level on a
 * click. A successful purchase draws the row again from the manager's new state.
 */
#include "economy/management/AbilityRowCellView.h"

#include "app/GameCenter.h"
#include "app/helpers/GameHelper.h"
#include "app/helpers/SpriteManager.h"
#include "app/helpers/TwHelper.h"
#include "app/i18n/I18N.h"
#include "app/ui/WeakTipDialog.h"
#include "economy/management/ManagementCenterManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace TWGame {

void AbilityRowCellView::SetData(const ManagementCenterModel& model) {
    const ManagementCenterManager& abilities = *Park().managementCenterManager;
    const std::string_view name = kAbilityNames.at(static_cast<std::size_t>(model.CurrentAbilityType));
    if (const SpritePtr* sprite = SpriteManager::Instance().ManagementIcons().Find(name))
        icon->SetSprite(*sprite);
    levelText->SetText(std::to_string(model.Level));
    description->SetText(I18N::Text(model.DescriptionKey));
    // An ability without a row has a maximum level of 0; the 1 keeps the division valid.
    slider->SetValue(static_cast<float>(model.Level) / static_cast<float>(std::max(abilities.MaxLevelFor(model), 1)));

    std::string bonus = fmt::format("<color=#8B3D2A>+{}%</color>", model.Bonus);
    const std::optional<ManagementCenterModel> next = abilities.NextModelFor(model);
    // At the top level only the current bonus is shown and the button is hidden, so the old price
    // text can stay.
    if (next) {
        bonus += fmt::format("<color=#15B60A>({}%)</color>", next->Bonus);
        priceText->SetText(TwHelper::DisplayCoin(next->UnlockPrice));
    }
    sliderText->SetText(std::move(bonus));
    buyButton->GetObject().SetActive(next.has_value());
    // Rows are filled repeatedly; without the clearing, one click would run the purchases of
    // earlier fillings too. The listener keeps its own copy of the model because the argument may
    // be gone by then.
    buyButton->onClick.Clear();
    buyButton->onClick.Add([this, model] { Buy(model); });
}

void AbilityRowCellView::Buy(const ManagementCenterModel& model) {
    ManagementCenterManager& abilities = *Park().managementCenterManager;
    if (!abilities.UpgradeForNextLevel(model)) {
        Refuse("error_diamond_not_enough");
        return;
    }
    GameHelper::PlayClickSoundAndVibration();
    // SetData removes the listener that owns `model`, so it is given the fresh copy that
    // CurrentBonus returns.
    SetData(abilities.CurrentBonus(model.CurrentAbilityType));
}

} // namespace TWGame

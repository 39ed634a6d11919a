/*
 * Keeps three things in step for a timed boost: the slider with its clock, the row of boxes and
 * the bonus label. Showing the dialog sets all three and starts a countdown that redraws the time
 * until the dialog is dismissed. A rewarded ad first extends the boost, then redraws boxes and
 * time from the new totals. The subclasses supply the call that extends and the running count of
 * ads.
 */
#include "hud/offers/DoubleBoostDialog.h"

#include "app/GameCenter.h"
#include "app/i18n/I18N.h"
#include "economy/boosts/BuffManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "world/widgets/SelectBoxPresenter.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <chrono>

namespace TWGame {
namespace {

// The slider's full scale, in milliseconds to match MsLeft().
constexpr std::chrono::milliseconds kLongestBoost = std::chrono::seconds(BuffManager::kMaxBuffDeltaTime);
constexpr float kBonusScale = 1.5f;
constexpr float kBonusGrowSeconds = 0.5f;
constexpr float kBonusFadeSeconds = 0.7f;
constexpr float kBonusRestSeconds = 0.2f;

} // namespace

void DoubleBoostDialog::OnShow() {
    bonus->GetObject().SetLocalScale(0);
    // Only the remainder fills the row: with a period of 4, the fifth ad ticks one box again.
    SetSelectCount(WatchCount() % BuffManager::kPeriod);
    ShowTimeLeft();
    countdown_ = Every(*this, 1, 1, [this] { ShowTimeLeft(); });
    AdOfferDialog::OnShow();
}

void DoubleBoostDialog::AddGrant(AdOffer& ad) {
    ad.onRewarded = [this] {
        Extend();
        SetSelectCount(WatchCount() % BuffManager::kPeriod);
        ShowTimeLeft();
    };
}

void DoubleBoostDialog::ShowTimeLeft() const {
    // A boost that has run out may give a negative rest, which would spoil both slider and clock.
    const std::int64_t left = Park().buffManager->CurrentBuffModelFor(boost_).MsLeft();
    SetSlider(std::max<std::int64_t>(left, 0), kLongestBoost.count());
}

void DoubleBoostDialog::SetSlider(std::int64_t current, std::int64_t max) const {
    slider->SetValue(static_cast<float>(current) / static_cast<float>(max));
    // Rounds down to whole seconds, so 59,999 ms reads 00:00:59.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(std::chrono::milliseconds(current));
    sliderText->SetText(fmt::format("{:%H:%M:%S}", seconds));
}

void DoubleBoostDialog::SetSelectCount(int count) {
    // A remainder of 0 means either no progress or a row just completed; the last box but one
    // being ticked tells them apart. This test needs at least two boxes, or at() throws.
    if (count <= 0 && selectBoxs.at(selectBoxs.size() - 2)->IsSelect) {
        selectBoxs.back()->Select([this] { BurstBoxes(); });
        return;
    }
    for (int i = 0; i < std::ssize(selectBoxs); ++i) {
        if (i < count)
            selectBoxs[i]->Select();
        else
            selectBoxs[i]->Clear();
    }
}

void DoubleBoostDialog::BurstBoxes() {
    for (const Ref<SelectBoxPresenter>& box : selectBoxs) {
        // Only the last box carries the callback, so the bonus plays once and not once per box.
        if (box == selectBoxs.back())
            box->FadeOut([this] { PlayBonus(); });
        else
            box->FadeOut();
    }
}

// It waits out of sight at scale 0 and full alpha, and goes back to that when it has played.
void DoubleBoostDialog::PlayBonus() const {
    bonus->SetText(I18N::TextWithArgs("boost_seconds", BuffManager::kPeriodExtraDuration));
    Object& label = bonus->GetObject();
    // Growing and fading start together, so the label is gone after 0.7 s and reset after 0.9 s.
    Sequence(label)
        .Append(Tweens::Scale(label, kBonusScale, kBonusGrowSeconds).Eased(Ease::OutQuad))
        .Join(Tweens::Fade(*bonus, 0, kBonusFadeSeconds).Eased(Ease::OutQuad))
        .Wait(kBonusRestSeconds)
        .OnComplete([bonus = bonus] {
            // The callback holds its own reference to the label and not the dialog, and the label
            // may be gone by then.
            if (!bonus)
                return;
            bonus->GetObject().SetLocalScale(0);
            bonus->SetAlpha(std::min(bonus->color.a + 1, 1.0f));
        });
}

void DoubleCoinDialog::Extend() const {
    Park().buffManager->IncreaseDoubleCoinTime();
}

int DoubleCoinDialog::WatchCount() const {
    return Park().buffManager->DoubleCoinTotalTimes();
}

void DoubleNPCDialog::Extend() const {
    Park().buffManager->IncreaseDoubleNPCTime();
}

int DoubleNPCDialog::WatchCount() const {
    return Park().buffManager->DoubleNPCTotalTimes();
}

} // namespace TWGame

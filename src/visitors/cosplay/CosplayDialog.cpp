/*
 * Switches between two faces of one dialog, the panel with the offers and the strip of a worn
 * costume, and turns button presses into requests to the CharacterManager. Both wear buttons end
 * in TryWear, which changes the face only if the manager agrees. A single timer refreshes
 * whichever face is on, and wornStrip's active state tells it which.
 */
#include "visitors/cosplay/CosplayDialog.h"

#include "ads/AdOffer.h"
#include "app/GameCenter.h"
#include "app/NotificationCenter.h"
#include "app/helpers/GameHelper.h"
#include "app/i18n/I18N.h"
#include "app/telemetry/Tracker.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "visitors/avatar/CharacterManager.h"

#include <fmt/chrono.h>

#include <chrono>

namespace TWGame {
namespace {

using Status = CharacterManager::CharacterStatus;

CharacterManager& Characters() {
    return *Park().characterManager;
}

bool IsSeniorFree() {
    return GameHelper::TodayTotalCountForKey(CosplayDialog::Keys::TODAY_COSPLAY_COUNT_KEY) == 0;
}

} // namespace

void CosplayDialog::Awake() {
    BaseDialog::Awake();
    SeniorButton->onClick.Add([this] { OnSeniorPressed(); });
    normalButton->onClick.Add([this] { OnNormalPressed(); });
    finishButton->onClick.Add([this] { OnFinishPressed(); });
    // The manager posts this whenever a costume comes off, so the strip also closes when the time
    // simply runs out.
    Bus().AddObserver(*this, Notification::CosplayFinish, [this] { Dismiss(); });
}

void CosplayDialog::Show() {
    // A second call would bring the panel back over the strip of a worn costume.
    if (IsShowing())
        return;
    BaseDialog::Show();
    bgImageRect->SetActive(true);
    wornStrip->SetActive(false);
    const bool isFree = IsSeniorFree();
    freeTag->SetActive(isFree);
    adIcon->SetActive(!isFree);
    normalGroup->SetActive(!isFree);

    // Filled in at once, so that the panel does not show old figures until the timer first fires.
    UpdateCoolDown();
    timer_.Cancel();
    timer_ = Every(*this, 1, 1, [this] { wornStrip->IsActiveSelf() ? UpdateProgressBar() : UpdateCoolDown(); });
    Tracker::Send("mini_game", "cosplay", "dialog_show");
}

void CosplayDialog::Dismiss() {
    timer_.Cancel();
    BaseDialog::Dismiss();
}

bool CosplayDialog::IsCosplay() {
    // Goes by the time left, not by the status, so it turns false at the end time even if the tick
    // that takes the costume off has yet to run.
    return Characters().CosplaySecondsLeft() > 0;
}

void CosplayDialog::OnSeniorPressed() {
    if (IsCosplay()) {
        GameHelper::PlayClickErrorSoundAndVibration();
    } else if (IsSeniorFree()) {
        Tracker::Send("mini_game", "super_cosplay", "click_without_ad");
        GameHelper::PlayClickSoundAndVibration();
        // The free turn is used up only if the costume was really put on. The path through an ad
        // leaves this count alone.
        if (TryWear(true))
            GameHelper::TodayNeedAddCountForKey(Keys::TODAY_COSPLAY_COUNT_KEY);
    } else {
        OfferRewardedAd(*this, {.refer = "cosplay",
                                .afterDisplay = [] { Tracker::Send("mini_game", "super_cosplay", "click_with_ad"); },
                                .onRewarded = [this] { TryWear(true); }});
    }
}

void CosplayDialog::OnNormalPressed() {
    // Nothing is checked beforehand: the manager itself refuses during the rest, after the tenth
    // costume of the day, or while one is already worn.
    if (!TryWear(false)) {
        GameHelper::PlayClickErrorSoundAndVibration();
        return;
    }
    Tracker::Send("mini_game", "cosplay", "click_without_ad");
    GameHelper::PlayClickSoundAndVibration();
}

void CosplayDialog::OnFinishPressed() {
    GameHelper::PlayClickSoundAndVibration();
    // The type has no bearing on the way back to Normal. This call already posts CosplayFinish, so
    // the dialog's observer runs before the lines below.
    Characters().ChangeCharacterStatusTo(Status::Normal, false);
    Tracker::Send("mini_game", "cosplay", "close");
    Dismiss();
}

bool CosplayDialog::TryWear(bool isSeniorType) {
    if (!Characters().ChangeCharacterStatusTo(Status::Cosplay, isSeniorType))
        return false;
    bgImageRect->SetActive(false);
    wornStrip->SetActive(true);
    seniorPortrait->SetActive(isSeniorType);
    normalPortrait->SetActive(!isSeniorType);
    // Otherwise the strip would show the last costume's values until the next tick.
    UpdateProgressBar();
    return true;
}

void CosplayDialog::UpdateProgressBar() {
    const int secondsLeft = Characters().CosplaySecondsLeft();
    // The share still to go: 10 seconds left of 25 fill the bar to 0.4.
    progressBar->SetValue(static_cast<float>(secondsLeft) / static_cast<float>(Characters().Costume().duration));
    timeLeftText->SetText(I18N::TextWithArgs("cosplay_seconds", secondsLeft));
}

void CosplayDialog::UpdateCoolDown() {
    CosplayAllowance& allowance = Characters().cosplayAllowance;
    const int count = allowance.RecordedCosplayCount();
    const bool isUsedUp = count >= CosplayAllowance::MaxCosplayCount();
    timeLimitText->SetText(fmt::format("{}/{}", count, CosplayAllowance::MaxCosplayCount()));
    disableImage->SetActive(isUsedUp);

    // Both 0 and -1 count as over here. A full rest of 200 seconds reads 00:03:20.
    const int coolDown = allowance.CosplayCoolDown();
    wearCaption->SetActive(coolDown <= 0);
    coolDownText->GetObject().SetActive(coolDown > 0);
    if (coolDown > 0)
        coolDownText->SetText(fmt::format("{:%T}", std::chrono::seconds(coolDown)));
    normalButtonImage->SetSkin(coolDown > 0 ? coolDownSprite : normalSprite);
}

} // namespace TWGame

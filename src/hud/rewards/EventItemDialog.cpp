/*
 * Runs the dialog for one found prop, from filling it in to handing the prop back to the props
 * manager. Initialize keeps a copy of the prop and picks texts and groups by its reward type; Show
 * then opens the dialog. Claiming leads to Grant, at once or after an ad, while declining only
 * removes the prop. Both ways out go through Dismiss, which restores the HUD, camera and touches.
 */
#include "hud/rewards/EventItemDialog.h"

#include "app/GameCenter.h"
#include "app/Layers.h"
#include "app/helpers/CameraHelper.h"
#include "app/helpers/GameHelper.h"
#include "app/helpers/TwHelper.h"
#include "app/i18n/I18N.h"
#include "app/ui/FullScreen.h"
#include "economy/props/RandomDropPropsManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hud/offers/OfferWords.h"
#include "visitors/avatar/CharacterManager.h"

namespace TWGame {
namespace {

constexpr float kCameraReturnSeconds = 0.5f;

RandomDropPropsManager& Props() {
    return RandomDropPropsManager::Instance();
}

} // namespace

void EventItemDialog::Awake() {
    BaseDialog::Awake();
    adButton->onClick.Add([this] { Claim(); });
    // Cleared first, so that Decline alone answers the button: it has to remove the prop as well
    // as close the dialog.
    closeButton->onClick.Clear();
    closeButton->onClick.Add([this] { Decline(); });
}

EventItemDialog& EventItemDialog::Initialize(const PropModel& propModel) {
    prop_ = propModel;
    const bool isLost = prop_.MetaModel.CurrentRewardType == PropMetaModel::RewardType::UnitProduction;
    const bool isVehicle = prop_.MetaModel.CurrentRewardType == PropMetaModel::RewardType::UserSpeed;
    // The member is only a view, so it must be given text that outlives the dialog, as these
    // literals do.
    event_ = isLost ? "find_lost" : isVehicle ? "find_vehicle" : "";
    lostPropertyGroup->SetActive(isLost);
    earnings->SetActive(isLost);
    vehicleGroup->SetActive(isVehicle);
    SetTitle(I18N::Text(isVehicle ? "find_vehicle_title" : "find_lost_title"));
    closeButtonText->SetText(I18N::Text(isLost ? "give_back" : "no_thanks"));
    adButtonText->SetText(I18N::Text(isLost ? "keep_it" : "rent"));
    adButton->GetObject().SetActive(isLost || isVehicle);
    if (isLost) {
        lostText->SetText(I18N::Text(prop_.MetaModel.DescriptionKey));
        coinText->SetText("+" + TwHelper::DisplayCoin(Props().PropModelEarnings(prop_)));
    }
    return *this;
}

// Initialize has to run first with the same prop: the icon follows the argument, but claiming and
// tracking use the stored copy.
void EventItemDialog::Show(const PropModel& propModel) {
    if (IsShowing())
        return;
    FullScreen::Enter(GetObject(), FullScreen::Hud::Hides);
    Props().DialogOpened(propModel);
    BaseDialog::Show();
    adIcon->SetActive(propModel.NeedAD);
    Track("show");
}

void EventItemDialog::Dismiss() {
    if (!IsShowing())
        return;
    FullScreen::Leave(FullScreen::Hud::Hides);
    CameraHelper::ReturnBehindAvatar(kCameraReturnSeconds);
    Park().characterManager->TryChangeTouchActiveStatus(true);
    // Puts the close-up layers back into what the main camera draws, and leaves its other layers
    // as they are.
    Camera::Main()->cullingMask |= Layers::kCloseUpMask;
    BaseDialog::Dismiss();
}

void EventItemDialog::Claim() {
    if (!prop_.NeedAD) {
        Track("claim_without_ad");
        Grant();
        return;
    }
    AdOffer ad = OfferWords{event_, event_}.Ad();
    ad.onRewarded = [this] { Grant(); };
    OfferRewardedAd(*this, ad);
}

void EventItemDialog::Grant() {
    GameHelper::PlayClickSoundAndVibration();
    // First, so that the HUD is back for the coins to fly to.
    Dismiss();
    // The prop is confirmed before it is removed. Decline skips the confirmation, so the props
    // manager can tell the two apart.
    Props().DialogConfirmed(prop_);
    Props().NeedRemove(prop_);
}

void EventItemDialog::Decline() {
    GameHelper::PlayClickSoundAndVibration();
    Props().NeedRemove(prop_);
    Dismiss();
    Track("close");
}

void EventItemDialog::Track(std::string_view label) const {
    Tracker::Send(Tracker::Category::DIALOG, event_, label);
}

} // namespace TWGame

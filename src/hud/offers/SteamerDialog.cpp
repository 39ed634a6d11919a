/*
 * Leads the liner's offer to one of two ends: Welcome counts the liner and brings its visitors in,
 * Decline sends it away. Both finish in DismissWithDestroy, which undoes the full screen, returns
 * the camera and switches the touches back on. The first liner skips the ad and goes straight to
 * Welcome.
 */
#include "hud/offers/SteamerDialog.h"

#include "app/GameCenter.h"
#include "app/helpers/CameraHelper.h"
#include "app/helpers/GameHelper.h"
#include "app/net/ABManager.h"
#include "app/ui/FullScreen.h"
#include "economy/boosts/BuffManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hud/offers/OfferWords.h"
#include "visitors/avatar/CharacterManager.h"
#include "visitors/npc/NPCManager.h"

namespace TWGame {
namespace {

constexpr OfferWords kWords{"large_visitors", "large_visitors"};
constexpr float kCameraReturnSeconds = 0.1f;

// The liner on offer has been counted already.
bool IsFirstLiner() {
    return Park().buffManager->ManyTouristsTotalTimes() <= 1;
}

} // namespace

void SteamerDialog::Awake() {
    BaseDialog::Awake();
    adButton->onClick.Add([this] { Claim(); });
    // Decline has to be the only handler, since it sends the liner off before it closes the
    // dialog; it therefore plays the click sound itself.
    closeButton->onClick.Clear();
    closeButton->onClick.Add([this] { Decline(); });
}

void SteamerDialog::Show() {
    if (IsShowing())
        return;
    // Set on each Show, because a claim that found no ad may have switched the button on.
    closeButton->GetObject().SetActive(ABManager::NeedLinerCloseButtonShow());
    BaseDialog::Show();
    FullScreen::Enter(GetObject(), FullScreen::Hud::Hides);
    // The icon follows the same test as Claim, so it shows just when a claim leads to an ad.
    adIcon->SetActive(!IsFirstLiner());
    npcCount->SetText(fmt::format("{} - {}", NPCManager::interstitialExtraNPCGenDisplayMinTotalCount,
                                  NPCManager::interstitialExtraNPCGenDisplayMaxTotalCount));
    kWords.Track("show");
}

void SteamerDialog::DismissWithDestroy() {
    // Full screen is entered once per Show, so a second call must not leave it again or move the
    // camera.
    if (!IsShowing())
        return;
    FullScreen::Leave(FullScreen::Hud::Hides);
    CameraHelper::ReturnBehindAvatar(kCameraReturnSeconds);
    Park().characterManager->TryChangeTouchActiveStatus(true);
    BaseDialog::DismissWithDestroy();
}

void SteamerDialog::Claim() {
    if (IsFirstLiner()) {
        kWords.Track("claim_without_ad");
        Welcome();
        return;
    }
    AdOffer ad = kWords.Ad();
    ad.afterRewarded = [this] { Welcome(); };
    // Without an ad the player needs another way out.
    if (!OfferInterstitialAd(*this, ad))
        closeButton->GetObject().SetActive(true);
}

void SteamerDialog::Welcome() {
    // Raises the count that IsFirstLiner reads, so it must come after that test.
    Park().buffManager->IncreaseManyTourists();
    NPCManager::Instance().ManyTouristsComing();
    DismissWithDestroy();
}

void SteamerDialog::Decline() {
    GameHelper::PlayClickSoundAndVibration();
    kWords.Track("close");
    NPCManager::Instance().ManyTouristsLeave();
    DismissWithDestroy();
}

} // namespace TWGame

/*
 * Polls the park's boosts once a second and brings each side button in line with them, calling the
 * liner on the way when it is due. Later steps ask whether earlier buttons are showing, so they
 * rely on those having been settled in the same tick. The double NPC button's invitation runs on a
 * slower timer of its own, which starts when the boost is found not running and is cancelled when
 * it runs again.
 */
#include "hud/main/SideButtonsPresenter.h"

#include "ads/ADManager.h"
#include "app/GameCenter.h"
#include "app/helpers/GameHelper.h"
#include "app/helpers/TwHelper.h"
#include "app/net/BaseUtilities.h"
#include "app/ui/DialogManager.h"
#include "economy/boosts/BuffManager.h"
#include "economy/ledger/LevelManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "hud/main/HidableButtonPresenter.h"
#include "hud/offers/DoubleBoostDialog.h"
#include "hud/offers/GainExtraCoinDialog.h"
#include "hud/offers/OnetimeRaiseDinosUpDialog.h"
#include "visitors/avatar/CharacterManager.h"
#include "visitors/npc/NPCManager.h"

#include <fmt/chrono.h>

#include <chrono>

namespace TWGame {
namespace {

constexpr double kTickSeconds = 1;
constexpr double kShakeSpellSeconds = 20;
constexpr int kFirstShakingLevel = 3;
constexpr int kFirstRaiseMoodsLevel = 6;
constexpr std::int64_t kExtraCoinRestSeconds = 20;
constexpr std::int64_t kLinerRestAfterAdMs = 60'000;

bool MayShake() {
    return Park().levelManager->Level() >= kFirstShakingLevel;
}

void OnTap(const HidableButtonPresenter& presenter, std::function<void()> action) {
    Event<>& onClick = presenter.GetObject().Require<Button>().onClick;
    onClick.Add(GameHelper::PlayClickSoundAndVibration);
    onClick.Add(std::move(action));
}

// Both calls are needed: Hide does nothing to a button that is already tucked away, and would
// leave it shaking.
void TuckAway(HidableButtonPresenter& button) {
    button.Hide();
    button.StopShake();
}

// Every liner but the first costs an interstitial, which must be ready and not follow hard on another ad.
bool IsLinerAdDue() {
    const auto& ads = ZOLT::Ads::ADManager::Instance();
    // Without a manual ad manager there is no reward time to wait out. With one, more than 60,000
    // ms must have passed.
    const bool isRested =
        !ads.manualADManager ||
        BaseUtilities::GetTimestampInMS() - ads.manualADManager->ManualADRewardTS() > kLinerRestAfterAdMs;
    return isRested && ads.passiveADManager && ads.passiveADManager->IsReady();
}

void CallLinerIfDue() {
    CharacterManager& avatar = *Park().characterManager;
    BuffManager& boosts = *Park().buffManager;
    const bool hasWalkedEnough = avatar.WalkingTotalDuration() > static_cast<float>(boosts.ManyTouristsCD());
    if (!hasWalkedEnough || !avatar.IsCalculatingWalkingDuration() || !Camera::Main())
        return;
    // The first liner skips the ad check. A later one that is held up here keeps its walking time,
    // so it is tried again on the next tick.
    if (boosts.ManyTouristsTotalTimes() != 0 && !IsLinerAdDue())
        return;
    // Starts the count towards the next liner afresh; otherwise the same walking time could call
    // another one a second later.
    avatar.ClearWalkingTotalDuration();
    boosts.DisplayedManyTouristsDialog();
    NPCManager::Instance().ManyTouristsNeedComing();
}

} // namespace

void SideButtonsPresenter::StartUpdateCommercialButtons() {
    OnTap(*onetimeRasiseDionsUpButtonPresenter, [] { Dialogs().GetOnetimeRaiseDionsUp().Show(); });
    OnTap(*doubleNPCButtonPresenter, [this] {
        Dialogs().GetDoubleNPCDialog().Show();
        // Ends only the present spell, as the timer runs on. If the boost stays off, a tap 30
        // seconds in is followed by a quiet spell at 40 and a new shake at 60.
        doubleNPCButtonPresenter->StopShake();
    });
    OnTap(*doubleCoinButtonPresenter, [] { Dialogs().GetDoubleCoinDialog().Show(); });
    OnTap(*gainExtraCoinButtonPresenter, [] { Dialogs().GetGainExtraCoinDialog().Show(); });
    Every(*this, 0, kTickSeconds, [this] { Tick(); });
}

// The order matters: each link of the chain looks at the buttons before it.
void SideButtonsPresenter::Tick() {
    UpdateVehicle();
    CallLinerIfDue();
    UpdateRaiseMoods();
    UpdateDoubleNPC();
    UpdateDoubleCoin();
    UpdateExtraCoin();
}

void SideButtonsPresenter::UpdateVehicle() {
    const std::int64_t left = Park().buffManager->CurrentBuffModelFor(GrowthType::VehicleDriving).MsLeft();
    if (left < 0)
        return vehicleButtonPresenter->Hide();
    // Has to come before Show, which marks the button as showing. For a button that slides in with
    // 60,000 ms left, 45,000 ms later fills 0.75 of the image.
    if (!vehicleButtonPresenter->IsShowing())
        vehicleTotalTime_ = left;
    vehicleButtonPresenter->Show();
    vehicleCountDownImage->SetFillAmount(static_cast<float>(left) / static_cast<float>(vehicleTotalTime_));
    // Rounds down: 45,900 ms reads 00:45.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(std::chrono::milliseconds(left));
    vehicleCountDownText->SetText(fmt::format("{:%M:%S}", seconds));
}

void SideButtonsPresenter::UpdateRaiseMoods() const {
    if (Park().levelManager->Level() >= kFirstRaiseMoodsLevel && Park().buffManager->IsTooManySettledDinoEmotionDown())
        onetimeRasiseDionsUpButtonPresenter->Show();
    else
        onetimeRasiseDionsUpButtonPresenter->Hide();
}

void SideButtonsPresenter::UpdateDoubleNPC() {
    if (Park().buffManager->DoubleNPCBuffModel().MsLeft() > 0) {
        shakeTimer_.Cancel();
        doubleNPCButtonPresenter->StopShake();
        doubleNPCButtonPresenter->Show();
        isDoubleNPCBuffStartCalculate_ = false;
    } else if (!std::exchange(isDoubleNPCBuffStartCalculate_, true)) {
        // The flag lets this branch run once per lapse of the boost; without it, each tick would
        // set up another shake timer.
        doubleNPCButtonPresenter->Hide();
        shakeTimer_ = Every(*this, kShakeSpellSeconds, kShakeSpellSeconds, [this] { ToggleDoubleNPCShake(); });
    }
}

// Alternates between shaking and rest: it shakes at 20 seconds, rests at 40 and shakes again at
// 60. When the button may not invite, the flag is left true, so the next round begins with a
// shake.
void SideButtonsPresenter::ToggleDoubleNPCShake() {
    const bool isInviting = !Park().buffManager->DoubleNPCBuffModel().IsActive() && MayShake();
    if (!isInviting)
        shakeTimer_.Cancel();
    const bool shakes = isInviting && shouldShake_;
    if (shakes)
        doubleNPCButtonPresenter->StartShake();
    else
        doubleNPCButtonPresenter->StopShake();
    shouldShake_ = !shakes;
}

void SideButtonsPresenter::UpdateDoubleCoin() const {
    HidableButtonPresenter& button = *doubleCoinButtonPresenter;
    if (Park().buffManager->DoubleCoinBuffModel().MsLeft() > 0) {
        button.Show();
    } else if (doubleNPCButtonPresenter->IsShowing() && MayShake()) {
        // Hide comes first because sliding away kills a shake. On later ticks both calls find
        // their work done, and the shake runs on undisturbed.
        button.Hide();
        button.StartShake();
    } else {
        TuckAway(button);
    }
}

void SideButtonsPresenter::UpdateExtraCoin() const {
    const BuffManager& boosts = *Park().buffManager;
    const bool isRested =
        BaseUtilities::GetTimeStampUnitSecond() - boosts.lastGainUpgradeExtraCoinsTime > kExtraCoinRestSeconds;
    // A double coin button that merely peeks out and shakes does not count as showing, so this
    // offer waits until that boost really runs.
    if (!isRested || !doubleNPCButtonPresenter->IsShowing() || !doubleCoinButtonPresenter->IsShowing())
        return TuckAway(*gainExtraCoinButtonPresenter);
    // Does nothing if the button already shakes, whereas the amount below is refreshed on each
    // tick.
    gainExtraCoinButtonPresenter->StartShake();
    gainExtraCoinText->SetText(TwHelper::DisplayCoin(boosts.GainUpgradeExtraCoinWishedCoins()));
}

} // namespace TWGame

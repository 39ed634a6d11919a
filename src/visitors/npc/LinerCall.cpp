/*
 * Moves the liner through its visit. Announce places one at anchor and makes the offer, by dialog
 * or by ad as ABManager decides. SailIn then takes it past the pier and destroys it at the far
 * end, while SendAway removes one that is still waiting. The liner is held in waiting_ until it
 * sails and in sailing_ afterwards, and GiveWay steers small ships aside for as long as sailing_
 * is set.
 */
#include "visitors/npc/LinerCall.h"

#include "ads/AdOffer.h"
#include "app/GameCenter.h"
#include "app/net/ABManager.h"
#include "app/telemetry/Tracker.h"
#include "app/ui/DialogManager.h"
#include "economy/boosts/BuffManager.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "hud/main/UIPanelPresenter.h"
#include "hud/offers/SteamerDialog.h"
#include "visitors/avatar/CharacterManager.h"
#include "visitors/npc/NPCManager.h"

namespace TWGame {
namespace {

constexpr Vec3 kAnchorage{-84, 0, -136};
constexpr Vec3 kAnchorageEuler{0, -11.5f, 0};
constexpr Vec3 kLookout{-48.8f, 10.65f, -111.1f};
constexpr Vec3 kLookoutEuler{11.74f, 233.14f, 0};

// The liner keeps to z -23 throughout, as its tweens move x alone. GiveWay's fairway edge at z -24
// goes with this line, so move the two together.
constexpr Vec3 kFairwayStart{-95.8f, 0, -23};
constexpr float kBerthX = 0.9f;
constexpr float kFairwayEndX = 93.8f;
constexpr float kSailSeconds = 2;

} // namespace

Task<> LinerCall::Announce() {
    co_await NextFrame();
    // A liner left over from an earlier offer goes first, or its reference would be overwritten
    // and it would stay at anchor.
    SendAway();
    waiting_ = Instantiate("Liner", &GetObject(),
                           [](Object& liner) { liner.SetPosition(kAnchorage).SetLocalEuler(kAnchorageEuler); });
    if (ABManager::LinerComingWithoutDialog())
        OfferWithAd();
    else
        OfferWithDialog();
}

void LinerCall::SailIn(std::function<void()> onDocked) {
    if (!waiting_)
        return;
    // Emptying waiting_ keeps SendAway from destroying a liner under way, and makes a second
    // SailIn do nothing until the next Announce.
    sailing_ = std::exchange(waiting_, nullptr);
    Object& liner = *sailing_;
    liner.SetPosition(kFairwayStart).SetRotation(kNoRotation);
    // Two seconds in, ten at the pier and two out. Nothing here resets sailing_: IsInFairway
    // counts on the reference testing false once the liner is destroyed.
    Sequence(liner)
        .Append(Tweens::MoveX(liner, kBerthX, kSailSeconds))
        .Call(std::move(onDocked))
        .Wait(kStaySeconds)
        .Append(Tweens::MoveX(liner, kFairwayEndX, kSailSeconds))
        .OnComplete([&liner] { liner.Destroy(); });
    UIPanelPresenter::Current().ShowManyTouristComingTip();
}

void LinerCall::SendAway() {
    if (waiting_)
        std::exchange(waiting_, nullptr)->Destroy();
}

// The dialog gives back the touches and the camera.
void LinerCall::OfferWithDialog() {
    // Before the camera moves, so that touches cannot interfere with the flight to the lookout.
    // The dialog opens when the longer tween ends, after 0.2 s.
    Park().characterManager->TryChangeTouchActiveStatus(false);
    Object& camera = Camera::Main()->GetObject();
    Sequence(camera)
        .Append(Tweens::Move(camera, kLookout, 0.1f))
        .Join(Tweens::LocalRotate(camera, kLookoutEuler, 0.2f))
        .OnComplete([] { Dialogs().GetSteamerDialog().Show(); });
}

// Leaves touches and camera alone, as no dialog would give them back. The reward raises the buff
// and then calls in the party.
void LinerCall::OfferWithAd() {
    OfferInterstitialAd(*this, {.refer = "large_visitors",
                                .beforeDisplay = [] { Tracker::Send("dialog", "large_visitors", "claim_display_ad"); },
                                .afterRewarded =
                                    [] {
                                        Park().buffManager->IncreaseManyTourists();
                                        NPCManager::Instance().ManyTouristsComing();
                                    }});
}

} // namespace TWGame

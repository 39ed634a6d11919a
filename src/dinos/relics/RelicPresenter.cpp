/*
 * Digging runs on two repeating timers: one compares the clock with the start of the dig and fills
 * the ring, the other shakes the mound. Leaving cancels both; a full dig ends in DigDone, which
 * records the relic as open and then shows the fossil or starts the egg game. That game keeps a
 * reference to the relic and calls ReNew if the player gives up.
 */
#include "dinos/relics/RelicPresenter.h"

#include "app/GameCenter.h"
#include "app/audio/SEPlayer.h"
#include "app/net/BaseUtilities.h"
#include "app/telemetry/Tracker.h"
#include "dinos/creatures/DinoPresenter.h"
#include "dinos/relics/RelicManager.h"
#include "dinos/relics/SmashEggGamePresenter.h"
#include "economy/collection/CollectionAnimationPresenter.h"
#include "economy/collection/CollectionInfoManager.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/UiTweens.h"
#include "visitors/avatar/CharacterManager.h"
#include "visitors/guide/ArrowNavigationHelper.h"

namespace TWGame {

namespace {

constexpr float kTickSeconds = 0.1f;
constexpr float kRingDrainSeconds = 0.25f;
constexpr double kHideDelay = 2;

constexpr double kJoltPeriod = 0.5;
// Shorter than the period, so each shake is over before the next begins.
constexpr float kJoltSeconds = 0.4f;
constexpr float kJoltSquash = 0.16f;

constexpr float kFossilRiseSeconds = 0.4f;
constexpr float kFossilHoldSeconds = 0.9f;
constexpr float kFossilShrinkSeconds = 0.12f;

} // namespace

void RelicPresenter::Awake() {
    if (IsOpened())
        GetObject().SetActive(false);
}

bool RelicPresenter::IsOpened() const {
    return Park().relicManager->IsRelicOpened(relicID);
}

void RelicPresenter::PlayerEnter() {
    // Entering again during a dig must not restart the clock or add a second pair of timers.
    if (IsOpened() || digging_.IsRunning())
        return;
    digStarTs_ = BaseUtilities::GetTimestampInMS();
    Tracker::Send(Tracker::Category::RELIC, "dig", "enter");
    Park().characterManager->RefreshAnimationState(CharacterAnimationState::DigRelics);
    digging_ = Every(*this, kTickSeconds, kTickSeconds, [this] { DigTick(); });
    // The first jolt comes after 0.25 seconds, then one each 0.5 seconds.
    jolting_ = Every(*this, kJoltPeriod / 2, kJoltPeriod, [this] { Jolt(); });
}

void RelicPresenter::PlayerExit() {
    // After a finished dig nothing is running, so leaving neither drains the ring nor resets the
    // avatar's animation.
    if (!digging_.IsRunning())
        return;
    StopDigging();
    FillRing(0, kRingDrainSeconds);
}

// The egg game can be closed before the delayed hiding has happened, so that timer is cancelled
// first, or the renewed relic would vanish. The ring's tween is likewise stopped before the ring
// is emptied, as it would go on filling it.
void RelicPresenter::ReNew() {
    hiding_.Cancel();
    filling_.Kill();
    progress->SetFillAmount(0);
    Park().relicManager->RenewRelic(relicID);
    RelicObj->SetActive(true);
    GetObject().SetActive(true);
}

// Progress comes from the clock, not from the number of ticks, so late ticks do not lengthen the
// dig: 1500 ms gives 1500 / 3000 = 0.5. Each fill lasts one tick, which makes the ring move
// smoothly. While a dinosaur is being stroked the ring stays full, and the first tick after that
// finishes the dig.
void RelicPresenter::DigTick() {
    const std::int64_t elapsed = BaseUtilities::GetTimestampInMS() - digStarTs_;
    FillRing(Clamp01(static_cast<float>(elapsed) / DIG_DURATION), kTickSeconds);
    // A stroke game begun during the dig has the camera, which an egg would need.
    if (elapsed > DIG_DURATION && !DinoPresenter::isStrokingDino())
        DigDone();
}

void RelicPresenter::Jolt() const {
    digParticle->Play();
    Tweens::Shake(*mound, kJoltSeconds, 2, [&shaken = *mound](float offset) {
        // At an offset of 1 the mound is 0.84 high and 1.08 wide; at 0 it has its normal shape
        // again.
        const float squash = kJoltSquash * offset;
        shaken.SetLocalScale({1 + squash / 2, 1 - squash, 1 + squash / 2});
    });
}

void RelicPresenter::StopDigging() {
    digging_.Cancel();
    jolting_.Cancel();
    Park().characterManager->RefreshAnimationState(CharacterAnimationState::Normal);
}

void RelicPresenter::FillRing(float amount, float seconds) {
    // Ends the previous fill, so that filling and draining do not pull at the ring together.
    filling_.Kill();
    filling_ = Tweens::Fill(*progress, amount, seconds).Eased(Ease::Linear);
}

// The timers stop first, so no later tick can finish the dig twice. The relic's visible part goes
// at once, but the object itself stays for 2 seconds, during which the particles play.
void RelicPresenter::DigDone() {
    Tracker::Send(Tracker::Category::RELIC, "dig", "done");
    StopDigging();
    RelicObj->SetActive(false);
    disappearParticle->Play();
    hiding_ = After(*this, kHideDelay, [this] { GetObject().SetActive(false); });

    if (type == RelicType::Egg) {
        Park().relicManager->SetRelicOpenedDinoEgg(relicID);
        StartEggGame();
    } else {
        Park().relicManager->SetRelicOpenedFossil(relicID, fossilID);
        ShowFossil();
    }
}

void RelicPresenter::ShowFossil() {
    const std::optional<std::string> modelKey = Park().relicManager->FossilModelPath(fossilID);
    // The fossil is in the backpack by now, so a kind that the table lacks costs only the show and
    // the arrow that follows it.
    if (!modelKey) {
        Log::Error("RelicPresenter ShowFossilGame Error, fossilModelObj can not be null!");
        return;
    }
    SEPlayer::Instance().PlayOneShot("MinigameSuccess", {}, 1, true);
    Object& model = Instantiate(*modelKey, &showcase->Child("Fossil"));
    // The showcase's place in the scene is where the fossil ends up, so it is read before the
    // showcase is moved to the origin to rise from there.
    const Vec3 heldUp = showcase->LocalPosition();
    showcase->SetLocalPosition(Vec3(0)).SetLocalScale(0).SetActive(true);
    // The rise and the growth take 0.4 seconds, while the spin goes on for 0.4 + 0.9 = 1.3 and so
    // sets how long the fossil is held up before it flies off and the showcase shrinks.
    Sequence(*showcase)
        .Append(Tweens::LocalMove(*showcase, heldUp, kFossilRiseSeconds).Eased(Ease::OutBack))
        .Join(Tweens::Scale(*showcase, 1, kFossilRiseSeconds).Eased(Ease::OutBack))
        .Join(Tweens::Spin(model, kUp * 360.0f, kFossilRiseSeconds + kFossilHoldSeconds).Eased(Ease::OutExpo))
        .Call([this, key = *modelKey] { FlyFossil(key); })
        .Append(Tweens::Scale(*showcase, 0.0f, kFossilShrinkSeconds));
}

void RelicPresenter::FlyFossil(const std::string& modelKey) {
    collection->Play(modelKey, CollectionInfoManager::Instance().FossilTarget(), CollectionType::Custom, 1,
                     [] { ArrowNavigationHelper::GuideToResearchCenter(); });
}

// The game is placed beside the relic, under the same parent, because the relic's own object is
// about to be hidden.
void RelicPresenter::StartEggGame() {
    SEPlayer::Instance().PlayOneShot("SmashEggAppear", {}, 1, true);
    Object& game = Instantiate(SmashEggGamePresenter::kTemplate, GetObject().Parent());
    game.SetPosition(GetObject().Position()).Require<SmashEggGamePresenter>().RefreshDinoID(dinoID, *this);
}

} // namespace TWGame

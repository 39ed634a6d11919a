// The side of DinoPresenter that meets the avatar: stopping for it, being fed and being stroked.
#include "dinos/creatures/DinoPresenter.h"

#include "ads/AdOffer.h"
#include "app/GameCenter.h"
#include "app/Tags.h"
#include "app/net/BaseUtilities.h"
#include "app/telemetry/Tracker.h"
#include "app/ui/DialogManager.h"
#include "dinos/care/DinoInteractionDialog.h"
#include "dinos/care/StrokeDinoGamePresenter.h"
#include "dinos/creatures/DinoAgent.h"
#include "dinos/registry/DinoManager.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/assets/Assets.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "visitors/avatar/CharacterManager.h"

#include <algorithm>

namespace TWGame {
namespace {

constexpr int kMealEmotion = 60;
constexpr int kStrokeEmotion = 25;
constexpr std::int64_t kMealDelayMs = 100;

constexpr Vec3 kFacingTheCamera{0, 180, 0};
constexpr float kTurnToCameraSeconds = 0.5f;

constexpr float kTipInSeconds = 0.15f;
constexpr float kTipHoldSeconds = 0.5f;
constexpr float kTipOutSeconds = 0.1f;

struct Stroking {
    bool isOn = false;
};

} // namespace

// One flag serves all the dinosaurs; isBeingStroked_ tells which of them the game is about.
bool& DinoPresenter::isStrokingDino() {
    return Service<Stroking>().isOn;
}

void DinoPresenter::PlayerEnterNearby() {
    // The exchange comes first, so the gaze is recorded even when the animal does not react.
    // ChangeAutoStatus then reads it and picks Idle rather than IdleEmotionDown for an unhappy
    // animal.
    if (std::exchange(isPlayerNearbyGaze_, true) || !running_ || model_->emotion > kHighestInterestedEmotion)
        return;
    ChangeAutoStatus(true);
    DinoChangeStatus(DinoStatus::Growl);
    // Braking, or coming round, it would go on out of the avatar's gaze, which takes the buttons away again as the
    // player reaches for them.
    agent->Halt();
    // Holds off ChackEmotion. With autoStatus_ off, the next tick would otherwise send the animal
    // on its way again or back to moping.
    isStopForInteractive_ = true;
    ChangeOtherSameNestDinoStatus(true);
}

void DinoPresenter::PlayerExitNearby() {
    isPlayerNearbyGaze_ = false;
    // Turning to the camera can take it out of the avatar's gaze. It stays until the game is over.
    if (running_ && !isBeingStroked_)
        Release();
}

// An unhappy animal gets no new status from ChangeAutoStatus here. Once isStopForInteractive_ is
// cleared, ChackEmotion deals with it at the next tick.
void DinoPresenter::Release() {
    ChangeAutoStatus(false);
    isStopForInteractive_ = false;
    ChangeOtherSameNestDinoStatus(false);
}

void DinoPresenter::ChangeOtherSameNestDinoStatus(bool stop) {
    if (!model_->HaveNest())
        return;
    for (const Object* creature : Object::FindAllWithTag(TWConstant::CREATURE_TAG)) {
        auto* mate = creature->Get<DinoPresenter>();
        if (!mate || mate == this || !mate->model_ || mate->model_->nestedID != model_->nestedID)
            continue;
        // Sets the mates' state directly rather than through PlayerEnterNearby, so the stop does
        // not spread back. They brake, without the Halt and the growl of the one approached.
        mate->ChangeAutoStatus(stop);
        mate->isStopForInteractive_ = stop;
    }
}

bool DinoPresenter::FeedDino(std::function<void()> callback) {
    const auto feed = [this, callback = std::move(callback)] {
        // This only schedules the gain in mood, so for a land animal the callback runs about 0.1 s
        // before the points arrive.
        DinoAddEmotion(kMealDelayMs, true);
        if (callback)
            callback();
    };
    if (EatsForFree() || !Dialogs().GetDinoInteractionDialog().needWatchADForFeed()) {
        feed();
        Tracker::Send("mini_game", "feed_dino", "click_feed_in_buff");
        return true;
    }
    const auto onRewarded = [feed] {
        // Stamped only when the reward is granted; a meal without an ad leaves the time as it was.
        Dialogs().GetDinoInteractionDialog().lastTimeWatchADForFeed = BaseUtilities::GetTimestampInMS();
        feed();
    };
    return OfferRewardedAd(*this,
                           {.refer = "feed_dino",
                            .afterDisplay = [] { Tracker::Send("mini_game", "feed_dino", "click_feed_with_ad"); },
                            .onRewarded = onRewarded,
                            .clicks = false});
}

bool DinoPresenter::StrokeDino() {
    Park().characterManager->TryChangeTouchActiveStatus(false);
    Tracker::Send("mini_game", "stroke_dino", "dialog_show");
    Instantiate(StrokeDinoGamePresenter::kTemplate, GetObject().Parent(), [this](Object& game) {
        game.SetPosition(GetObject().Position()).Require<StrokeDinoGamePresenter>().RefreshDino(GetObject());
    });
    isStrokingDino() = true;
    // Tick takes this flag, with the shared one cleared, as the end of the game, so the two have
    // to be set together.
    isBeingStroked_ = true;
    return true;
}

void DinoPresenter::DinoPrepareStroke() {
    Tweens::Rotate(GetObject(), kFacingTheCamera, kTurnToCameraSeconds);
}

// DinoAddEmotion passes over swimmers and flyers, so GainEmotion does not put them into Satisfy
// and there is nothing to leave.
void DinoPresenter::DinoExitSatisfyStatus() {
    if (model_->metadata.IsTerrestrial())
        DinoChangeStatus(DinoStatus::Idle);
}

void DinoPresenter::PlaySatisfyParticle() {
    satisfy->Play();
}

void DinoPresenter::DinoAddEmotion(std::int64_t delayInMS, bool isADAdd) {
    // The division is done as a double: 100 ms become 0.1 s, where whole numbers would give 0.
    if (model_->metadata.IsTerrestrial())
        After(*this, static_cast<double>(delayInMS) / 1000, [this, isADAdd] { GainEmotion(isADAdd); });
}

void DinoPresenter::GainEmotion(bool isMeal) {
    DinoChangeStatus(DinoStatus::Satisfy);
    highSpirits->Play();
    const int before = model_->emotion;
    // From 10 points below kContentEmotion, a stroking stops at that mark and the tip reads +10,
    // while a meal goes past it and reads +60.
    const int after = isMeal ? SaturatingAdd(before, kMealEmotion)
                             : std::min(DinoModel::kContentEmotion, SaturatingAdd(before, kStrokeEmotion));
    ShowCountTip(after - before);
    Park().dinoManager->DinoRefreshEmotion(*model_, after);
}

void DinoPresenter::ShowCountTip(int count) {
    // Without a gain there is no tip and the animal stays in Satisfy; otherwise Growl takes its
    // place.
    if (count <= 0)
        return;
    DinoChangeStatus(DinoStatus::Growl);
    countTipText->SetText(fmt::format("+{}", count));
    countTipGO->SetActive(true);
    CanvasGroup& fade = *Ref(countTipGO->GetInChildren<CanvasGroup>());
    // What it pops up in, which may move aside from where it stands over the animal.
    Object& tip = fade.GetObject().SetLocalScale(0);
    fade.alpha = 0;

    // A tip lasts 0.75 s. If another gain came within that time, the last call of the old sequence
    // would hide the new tip too early.
    countTip_.Kill();
    countTip_ = Sequence(tip)
                    .Append(Tweens::Scale(tip, 1, kTipInSeconds).Eased(Ease::OutBack))
                    .Join(Tweens::Fade(fade, 1, kTipInSeconds).Eased(Ease::OutBack))
                    .Wait(kTipHoldSeconds)
                    .Append(Tweens::Scale(tip, 0, kTipOutSeconds).Eased(Ease::Linear))
                    .Join(Tweens::Fade(fade, 0, kTipOutSeconds).Eased(Ease::Linear))
                    .Call([this] { countTipGO->SetActive(false); });
}

} // namespace TWGame

/*
 * Decides what an owned dinosaur does from moment to moment and passes it on to the agent and the
 * animator. Four times a second a tick first looks at the mood, then picks a new status at random
 * if the current one has run out. Changes of status go through DinoChangeStatus, which restarts
 * the clock, shows or hides the feed bubble, sets the agent moving or stops it, and plays the
 * animation. autoStatus_ permits the random picks, and isStopForInteractive_ suspends the mood
 * check. The model has to be set before Start, or no tick is scheduled.
 */
#include "dinos/creatures/DinoPresenter.h"

#include "app/Tags.h"
#include "app/audio/SoundEffectSwitch.h"
#include "app/net/BaseUtilities.h"
#include "dinos/creatures/DinoAgent.h"
#include "dinos/creatures/DinoFigure.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <array>

namespace TWGame {
namespace {

using enum DinoPresenter::DinoStatus;
using DinoStatus = DinoPresenter::DinoStatus;

constexpr double kFirstTickSeconds = 1;
constexpr double kTickSeconds = 0.25;
constexpr float kGrowlVolume = 0.5f;
constexpr float kPriceBoardMargin = 2;

// Each entry is as likely as any other. A land animal shows its mood for IdleEmotionHigh, and goes through with only
// one growl in five.
constexpr std::array kSwimmerChoices{Swim, Swim, Swim, Swim, Swim, Swim, Swim, Idle, Idle, Idle};
// Of 13 entries one is Growl, and a fifth of those go through, so a pick ends in a growl once in
// 65 times; the rest of them become Idle.
constexpr std::array kLandChoices{Walk,   Walk,  Walk, Walk, Walk, Run, Run, Run, IdleEmotionHigh, IdleEmotionHigh,
                                  Attack, Growl, Idle};
constexpr int kUrgesPerGrowl = 5;

/// Null for a status that is a state of the animator.
const char* TriggerOf(DinoStatus status) {
    // In the order of the enum from Attack on: Growl is 8 and Attack 7, which gives index 1,
    // "growl".
    constexpr std::array kTriggers{"attack", "growl", "satisfy", "awkward", "shocked"};
    return status < Attack ? nullptr : kTriggers.at(static_cast<int>(status) - static_cast<int>(Attack));
}

} // namespace

Task<> DinoPresenter::InitializeWithModelAsync(DinoModelPtr model) {
    model_ = std::move(model);
    const Ref<Object> body = co_await InstantiateAsync(model_->metadata.path, &GetObject());
    animator_ = body->GetInChildren<Animator>();
    audioSource_ = body->GetInChildren<AudioSource>();
    if (audioSource_)
        audioSource_->GetObject().Add<SoundEffectSwitch>();
    GetObject().Require<DinoFigure>().Wear(*body, model_->metadata);
}

void DinoPresenter::Start() {
    if (!model_)
        return;
    // Only noted, not played. The clock still stands at 0, so the first tick finds the time over
    // and picks a status at once, unless the animal is down.
    status_ = MoodStatus();
    Every(*this, kFirstTickSeconds, kTickSeconds, [this] { Tick(); });
}

void DinoPresenter::Tick() {
    if (isBeingStroked_ && !isStrokingDino()) {
        isBeingStroked_ = false;
        // If the player is still near, the animal stays stopped, and PlayerExitNearby releases it
        // later.
        if (!isPlayerNearbyGaze_)
            Release();
    }
    // The mood comes first: for an unhappy animal it switches autoStatus_ off, which keeps the
    // next call from picking something at random.
    ChackEmotion();
    TryAutoRefreshStatus();
}

void DinoPresenter::ChackEmotion() {
    if (isStopForInteractive_)
        return;
    if (IsDown()) {
        autoStatus_ = false;
        // It mopes where it stands, for hours if nobody cheers it up: that must not be on a price board.
        if (!IsOnPriceBoard())
            DinoChangeStatus(IdleEmotionDown);
        else if (agent->HasArrived())
            DinoChangeStatus(Walk);
    } else if (!autoStatus_) {
        // The mood has recovered, so the random picks start again.
        ChangeAutoStatus(false);
    }
}

bool DinoPresenter::IsOnPriceBoard() const {
    if (!model_->metadata.IsTerrestrial())
        return false;
    // An animal of length 5 counts as on the board within 2.5 + 2 = 4.5 units of its position.
    const float reach = agent->length / 2 + kPriceBoardMargin;
    const auto isNear = [&](const Object* board) {
        return glm::distance(board->Position(), GetObject().Position()) < reach;
    };
    return std::ranges::any_of(DinoAgent::kPriceBoardTags, [&](const char* tag) {
        return std::ranges::any_of(Object::FindAllWithTag(tag), isNear);
    });
}

void DinoPresenter::TryAutoRefreshStatus() {
    running_ = true;
    if (!autoStatus_)
        return;
    const bool isOnFoot = status_ == Walk || status_ == Run;
    // Fly and Swim are not on foot, so they come under the short limit too: by default a flyer
    // gets a new destination about once a second.
    const std::int64_t standingLimit =
        status_ == Idle ? autoChangeStatusDurationForIdleInMS : autoChangeStatusDurationForNotMoveInMS;
    const std::int64_t limit = isOnFoot ? autoChangeStatusDurationForMoveInMS : standingLimit;
    // Either way, so that a clock that was set back does not freeze it.
    const bool isOver = std::abs(BaseUtilities::GetTimestampInMS() - latestChangeActionTS_) > limit;
    if (isOver || (isOnFoot && agent->HasArrived()))
        DinoChangeStatus(RandomStatus());
}

DinoStatus DinoPresenter::RandomStatus() const {
    Random& random = Service<Random>();
    if (model_->metadata.category == DinoMetadataModel::Category::fly)
        return Fly;
    if (model_->metadata.category == DinoMetadataModel::Category::aquatic)
        return random.Pick(kSwimmerChoices);

    const DinoStatus choice = random.Pick(kLandChoices);
    if (choice == Growl)
        return random.Range(0, kUrgesPerGrowl) == 0 ? Growl : Idle;
    return choice == IdleEmotionHigh ? MoodStatus() : choice;
}

DinoStatus DinoPresenter::MoodStatus() const {
    if (IsDown())
        return IdleEmotionDown;
    return model_->EmotionType() == DinoModel::DinoEmotionType::High ? IdleEmotionHigh : Idle;
}

void DinoPresenter::DinoChangeStatus(DinoStatus status) {
    latestChangeActionTS_ = BaseUtilities::GetTimestampInMS();
    status_ = status;
    needFeedBubble->SetActive(status == IdleEmotionDown);

    // Whatever is not a way of getting about is done standing: it would slide otherwise.
    if (status < Idle)
        RandomMovePosition(status == Run ? fastSpeed : normalSpeed);
    else
        agent->Stop();
    // A trigger leaves the animator's "state" as it was. Without Idle set first, it would still
    // say Walk or Run although the agent has been stopped.
    if (TriggerOf(status))
        PlayAnim(Idle);
    PlayAnim(status);
}

void DinoPresenter::RandomMovePosition(float speed) {
    agent->speed = speed;
    // Without points only the speed changes. The pick may also be the point where the animal
    // already is.
    if (!movePositions_.empty())
        agent->SetDestination(Service<Random>().Pick(movePositions_)->Position());
}

void DinoPresenter::PlayAnim(DinoStatus status) {
    if (status == Growl && audioSource_) {
        audioSource_->volume = kGrowlVolume;
        audioSource_->Play();
    }
    if (!animator_)
        return;
    if (const char* trigger = TriggerOf(status))
        animator_->SetTrigger(trigger);
    else
        animator_->SetInteger("state", static_cast<int>(status));
}

void DinoPresenter::ChangeAutoStatus(bool stop) {
    autoStatus_ = !stop;
    // An unhappy animal that the avatar looks at stands in Idle, which hides the feed bubble; an
    // unhappy nest mate goes on moping.
    if (stop)
        DinoChangeStatus(IsDown() && !isPlayerNearbyGaze_ ? IdleEmotionDown : Idle);
    else if (!IsDown())
        DinoChangeStatus(RandomStatus());
}

} // namespace TWGame

#pragma once

#include "app/Prelude.h"
#include "dinos/registry/DinoModel.h"
#include "engine/tween/Sequence.h"

#include <functional>
#include <vector>

namespace Engine {
class Animator;
class AudioSource;
class ParticleEffect;
class Text;
} // namespace Engine

namespace TWGame {

class DinoAgent;

/// An owned dinosaur in its nest. It picks what to do next at random and wanders between the nest's points; mopes
/// under a feed bubble while it is unhappy; stops, with its nest mates, when the avatar comes up to it; and is fed and
/// stroked.
class DinoPresenter : public Component {
public:
    /// Up to IdleEmotionHigh, the values of the animator's "state".
    enum class DinoStatus {
        Walk,
        Run,
        Fly,
        Swim,
        Idle,
        IdleEmotionDown,
        IdleEmotionHigh,
        Attack,
        Growl,
        Satisfy,
        Awkward,
        Shocked
    };

    /// Above this mood it takes no notice of the avatar.
    static constexpr int kHighestInterestedEmotion = 180;

    std::int64_t autoChangeStatusDurationForMoveInMS = 10'000;
    std::int64_t autoChangeStatusDurationForNotMoveInMS = 800;
    std::int64_t autoChangeStatusDurationForIdleInMS = 3'000;
    float normalSpeed = 3.5f;
    float fastSpeed = 6;

    Ref<DinoAgent> agent;
    Ref<Object> countTipGO;
    Ref<Text> countTipText;
    Ref<ParticleEffect> satisfy;
    Ref<ParticleEffect> highSpirits;
    Ref<Object> needFeedBubble;

    /// Whether a stroke game runs, which clears this when it closes.
    static bool& isStrokingDino();

    /// Ends once the species' model is in place.
    Task<> InitializeWithModelAsync(DinoModelPtr model);
    const DinoModelPtr& CurrentModel() const { return model_; }
    DinoStatus Status() const { return status_; }
    void RefreshMovePoints(std::vector<Ref<Object>> points) { movePositions_ = std::move(points); }

    void PlayerEnterNearby();
    void PlayerExitNearby();

    /// A meal does nothing for the mood of a swimmer or a flyer, so it is not worth an ad.
    bool EatsForFree() const { return !model_->metadata.IsTerrestrial(); }
    /// Calls back once it has been fed. False when that takes an ad and none is ready, which it has told the player.
    bool FeedDino(std::function<void()> callback);
    /// Starts the stroke game.
    bool StrokeDino();
    /// Raises the mood of a land animal after the delay: by a meal when `isADAdd`, else by a stroking.
    void DinoAddEmotion(std::int64_t delayInMS, bool isADAdd);

    // For the stroke game.
    void DinoPrepareStroke();
    void DinoExitSatisfyStatus();
    void PlayAnim(DinoStatus status);
    void PlaySatisfyParticle();

private:
    void Start() override;
    void Tick();
    void ChackEmotion();
    bool IsOnPriceBoard() const;
    void TryAutoRefreshStatus();
    DinoStatus RandomStatus() const;
    DinoStatus MoodStatus() const;
    bool IsDown() const { return model_->EmotionType() == DinoModel::DinoEmotionType::Down; }
    void DinoChangeStatus(DinoStatus status);
    void RandomMovePosition(float speed);

    void ChangeAutoStatus(bool stop);
    void ChangeOtherSameNestDinoStatus(bool stop);
    void Release();
    void GainEmotion(bool isMeal);
    void ShowCountTip(int count);

    DinoModelPtr model_;
    Ref<Animator> animator_;
    Ref<AudioSource> audioSource_;
    std::vector<Ref<Object>> movePositions_;
    Sequence countTip_;

    DinoStatus status_ = DinoStatus::Idle;
    std::int64_t latestChangeActionTS_ = 0; ///< Unix milliseconds
    bool autoStatus_ = true;
    bool running_ = false; ///< from the first tick on
    bool isPlayerNearbyGaze_ = false;
    bool isStopForInteractive_ = false;
    bool isBeingStroked_ = false;
};

} // namespace TWGame

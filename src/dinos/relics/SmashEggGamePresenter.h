#pragma once

#include "app/Prelude.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class Button;
class CanvasGroup;
class ImageView;
class ParticleEffect;
} // namespace Engine

namespace TWGame {

class RelicPresenter;

/// The game of cracking an egg that has just been dug out. The camera comes close, each tap knocks a piece off the
/// shell, and after the last one the dinosaur joins the park. Leaving early buries the egg again.
class SmashEggGamePresenter : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/MiniGame/SmashEggGame";

    Ref<Object> miniGameCamera;
    Ref<Object> egg;
    Ref<Object> hatchlingSeat; ///< what moves with the shell's foot, where the dinosaur inside it sits
    Ref<Animator> eggAnimator;
    std::vector<Ref<Object>> eggParts; ///< one comes off at each tap
    Ref<ParticleEffect> eggParticle;
    Ref<ParticleEffect> knockParticle;
    Ref<ParticleEffect> hatchParticle;

    Ref<Button> bgButton; ///< the whole screen
    Ref<Button> closeButton;
    Ref<ImageView> progressFg;
    Ref<ImageView> babyIcon; ///< at the end of the bar: the species that will hatch
    Ref<Object> tip;
    Ref<Object> cycleTip;
    Ref<Object> fingerTip;
    Ref<CanvasGroup> eggFlash; ///< a canvas of its own, which outlasts the game by a moment

    /// Also puts a baby of the species in the shell.
    void RefreshDinoID(std::string dinoMetaID, RelicPresenter& relicPresenter);

private:
    void Awake() override;
    void Start() override;
    void ShowTip();
    void OnTapped();
    void ShowProgress();
    void Hatch();
    void Finish();
    void OnCloseButtonClicked();
    void Close();

    std::string dinoMetaID_;
    Ref<RelicPresenter> relic_;
    Ref<Object> mainCamera_;
    std::size_t currentCount_ = 0;
    std::int64_t latelyClickTS_ = 0; ///< Unix milliseconds
};

} // namespace TWGame

/*
 * Moves a button between its two resting places, or shakes it at a third. Slide and StartShake
 * each kill the other's tween before starting their own, so the two never fight over x.
 */
#include "hud/main/HidableButtonPresenter.h"

#include "engine/ui/UiTweens.h"
#include "engine/ui/Widget.h"

namespace TWGame {
namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kShakeSeconds = 1.5f;
constexpr int kSwingsPerShake = 2;

} // namespace

void HidableButtonPresenter::Awake() {
    rectTransform_ = Widget::Of(GetObject());
    SetX(RestingX());
}

void HidableButtonPresenter::Slide(bool in) {
    // Asking for the present state changes nothing, so a repeated Hide leaves a running shake
    // alone.
    if (std::exchange(isShowing_, in) == in)
        return;
    shake_.Kill();
    slide_.Kill();
    slide_ = Tweens::AnchoredMoveX(*rectTransform_, RestingX(), kSlideSeconds);
}

void HidableButtonPresenter::StartShake() {
    if (IsShaking())
        return;
    slide_.Kill();
    SetX(shakeStartX);
    // With a start of 100 and a strength of 10, an offset of 0.5 puts the button at 105.
    const auto swing = [this](float offset) { SetX(shakeStartX + offset * shakeStrength); };
    shake_ = Tweens::Shake(GetObject(), kShakeSeconds, kSwingsPerShake, swing).Loops(kForever);
}

void HidableButtonPresenter::StopShake() {
    if (!IsShaking())
        return;
    shake_.Kill();
    SetX(RestingX());
}

void HidableButtonPresenter::SetX(float x) const {
    rectTransform_->SetAnchoredPosition({x, rectTransform_->AnchoredPosition().y});
}

} // namespace TWGame

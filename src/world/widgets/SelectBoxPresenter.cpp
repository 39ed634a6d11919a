/*
 * Runs the two animations of a box: the ring fills and then the mark scales up, or both grow and
 * fade away together. IsSelect gates them, so Select works on a cleared box and FadeOut and Clear
 * on a selected one. A box that is fading out still counts as selected until Clear has run.
 */
#include "world/widgets/SelectBoxPresenter.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/UiTweens.h"

namespace TWGame {

namespace {

constexpr float kPauseSeconds = 0.1f; // before the ring starts to run
constexpr float kStepSeconds = 0.2f;
constexpr float kBurstScale = 2;

} // namespace

void SelectBoxPresenter::Awake() {
    // Clear returns at once on a box that is not selected, so the flag is raised first to make it
    // empty the ring and the mark.
    IsSelect = true;
    Clear();
}

void SelectBoxPresenter::Select(std::function<void()> onCompleted) {
    if (IsSelect)
        return;
    IsSelect = true;
    selecting_ = Sequence(GetObject())
                     .Wait(kPauseSeconds)
                     .Append(Tweens::Fill(*select, 1, kStepSeconds))
                     .Append(Tweens::Scale(fill->GetObject(), 1, kStepSeconds).Eased(Ease::OutBack))
                     .OnComplete(std::move(onCompleted));
}

void SelectBoxPresenter::FadeOut(std::function<void()> onCompleted) {
    if (!IsSelect)
        return;
    fadingOut_ = Sequence(GetObject());
    for (ImageView* image : {&*select, &*fill}) {
        fadingOut_.Insert(0, Tweens::Scale(image->GetObject(), kBurstScale, kStepSeconds));
        fadingOut_.Insert(0, Tweens::Fade(*image, 0, kStepSeconds));
    }
    fadingOut_.OnComplete([this, onCompleted = std::move(onCompleted)] {
        // Clear resets neither the alphas nor the scale of the ring, so the burst is undone here
        // or the next selection would be invisible.
        for (ImageView* image : {&*select, &*fill}) {
            image->GetObject().SetLocalScale(1);
            image->SetAlpha(1);
        }
        if (onCompleted)
            onCompleted();
        Clear();
    });
}

void SelectBoxPresenter::Clear() {
    if (!IsSelect)
        return;
    selecting_.Complete();
    fadingOut_.Complete();
    fill->GetObject().SetLocalScale(0);
    select->SetFillAmount(0);
    IsSelect = false;
}

} // namespace TWGame

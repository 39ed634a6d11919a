/*
 * Hides the pieces at scale 0 when enabled, then builds the reveal as pops that follow one another
 * on the caller's sequence. The tip and the button are left out if they are unset or switched off
 * at the moment AttachAnim runs. The light's endless turning is a tween of its own, started by a
 * separate call.
 */
#include "app/ui/widgets/RewardPresenter.h"

#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/UiTweens.h"

namespace TWGame {

using namespace Engine;

namespace {

constexpr float kPopSeconds = 0.2f;
constexpr float kFadeSeconds = 0.07f;
constexpr float kPauseBeforeButton = 0.2f;
constexpr float kLightTurnSeconds = 4;

bool IsShown(const Ref<Widget>& widget) {
    return widget && widget->GetObject().IsActiveSelf();
}

// The start state is set at once, while the sequence is being built, so a later piece stays unseen
// until its turn. The fade is joined to the scaling and ends first, after 0.07 of the 0.2 seconds.
void AppendPop(Sequence& seq, Widget& widget) {
    Object& object = widget.GetObject();
    CanvasGroup& group = object.Get<CanvasGroup>() ? object.Require<CanvasGroup>() : object.Add<CanvasGroup>();
    object.SetLocalScale(0);
    group.alpha = 0;
    if (ImageView* image = object.Get<ImageView>())
        image->color = kWhite;
    seq.Append(Tweens::Scale(object, 1, kPopSeconds).Eased(Ease::OutBack)).Join(Tweens::Fade(group, 1, kFadeSeconds));
}

} // namespace

void RewardPresenter::OnEnable() {
    for (const Ref<Widget>& widget : {icon, light, tip, adButton}) {
        if (widget)
            widget->GetObject().SetLocalScale(0);
    }
}

Sequence RewardPresenter::AttachAnim(Sequence seq) {
    AppendPop(seq, *icon);
    AppendPop(seq, *light);
    if (IsShown(tip))
        AppendPop(seq, *tip);
    seq.Wait(kPauseBeforeButton);
    if (IsShown(adButton))
        AppendPop(seq, *adButton);
    seq.Pause();
    return seq;
}

void RewardPresenter::PlayLightRotationAnim() {
    // Without this a second call would leave two tweens turning the light.
    tween_.Kill();
    tween_ = Tweens::Spin(light->GetObject(), {0, 0, -360}, kLightTurnSeconds).Eased(Ease::Linear).Loops(kForever);
}

} // namespace TWGame

/*
 * Pops a panel up and away with a pair of tweens, one for its alpha and one for its scale. Show
 * and Dismiss stop the running pair before they start their own, so the last call wins. Start
 * hides the panel unless a fade is already running.
 */
#include "world/billboards/BaseBillBoard.h"

#include "app/i18n/I18N.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace TWGame {

namespace {

constexpr float kShowSeconds = 0.2f;
constexpr float kDismissSeconds = 0.1f;

} // namespace

void BaseBillBoard::Awake() {
    if (!canvas)
        canvas = GetObject();
}

void BaseBillBoard::Start() {
    // An avatar that already stands near may have asked for the panel before its first frame.
    if (canvas && !fade_.IsActive())
        canvas->SetActive(false);
}

BaseBillBoard& BaseBillBoard::SetTitle(std::string titleText) {
    title->SetText(std::move(titleText));
    return *this;
}

BaseBillBoard& BaseBillBoard::SetTitleWithKey(std::string_view key) {
    return SetTitle(I18N::Text(key));
}

void BaseBillBoard::Show() {
    StopAnimating();
    // Each opening starts from zero, even when it interrupts a Dismiss halfway.
    canvasGroup->alpha = 0;
    canvas->SetLocalScale(0).SetActive(true);
    fade_ = Tweens::Fade(*canvasGroup, 1, kShowSeconds).Eased(Ease::OutBack);
    scale_ = Tweens::Scale(*canvas, 1, kShowSeconds).Eased(Ease::OutBack);
}

void BaseBillBoard::Dismiss() {
    StopAnimating();
    // The object is switched off only when the fade completes, so the panel can be seen shrinking.
    fade_ = Tweens::Fade(*canvasGroup, 0, kDismissSeconds).OnComplete([panel = canvas] { panel->SetActive(false); });
    scale_ = Tweens::Scale(*canvas, 0, kDismissSeconds);
}

void BaseBillBoard::StopAnimating() {
    fade_.Kill();
    scale_.Kill();
}

} // namespace TWGame

/*
 * Swings a hand from side to side until the avatar walks, then fades it out and switches its
 * object off.
 */
#include "hud/main/GuideHandPresenter.h"

#include "app/GameCenter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/Widget.h"
#include "visitors/avatar/CharacterManager.h"

namespace TWGame {
namespace {

constexpr float kDragSeconds = 0.9f;
constexpr float kFadeSeconds = 0.5f;

} // namespace

void GuideHandPresenter::Start() {
    // The laid-out position is the middle of the swing: with 10 and a reach of 40, the hand runs
    // from -30 to 50.
    const Vec2 middle = hand->AnchoredPosition();
    hand->SetAnchoredPosition(middle - Vec2(reach, 0));
    drag_ = Tweens::AnchoredMoveX(*hand, middle.x + reach, kDragSeconds).Eased(Ease::InOutQuad).Yoyo(kForever);
}

void GuideHandPresenter::Update() {
    if (!Park().characterManager->IsCurrentCharacterMoving())
        return;
    // Stops further updates, or each frame of walking would start another fade.
    SetEnabled(false);
    Tweens::Fade(*group, 0, kFadeSeconds).OnComplete([this] {
        drag_.Kill();
        GetObject().SetActive(false);
    });
}

} // namespace TWGame

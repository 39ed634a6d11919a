/*
 * Restarts the star toast for a given nest: it dismisses the one before, sets the stars and the
 * title, pops up, holds for half a second and fades over another half.
 */
#include "dinos/nests/dialog/DinoNestedStarDialog.h"

#include "app/GameCenter.h"
#include "app/ui/widgets/RatingBarPresenter.h"
#include "dinos/nests/NestManager.h"
#include "dinos/nests/NestTitle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace TWGame {
namespace {

constexpr float kRiseSeconds = 0.2f;
constexpr double kHoldSeconds = 0.5;
constexpr float kFadeSeconds = 0.5f;

} // namespace

void DinoNestedStarDialog::Show(std::string_view nestID) {
    Dismiss();
    ratingBar->SetRating(Park().nestManager->StarValueForNestID(nestID));
    SetTitle(NestTitle(nestID));

    ShowWithScale([this] { After(*this, kHoldSeconds, [this] { FadeOut(kFadeSeconds); }); });
    // It pops up whole; only the fading out is gradual.
    canvasGroup->alpha = 1;
    // The old tween is killed before the position is reset, or it could go on moving the panel
    // from there.
    rise_.Kill();
    rise_ = Tweens::LocalMoveY(bgImageRect->SetLocalPosition({}), kRise, kRiseSeconds);
}

} // namespace TWGame

#include "dinos/nests/dialog/DinoNestedStarDialog.h"

#include "app/GameCenter.h"
#include "app/ui/widgets/RatingBarPresenter.h"
#include "dinos/nests/NestManager.h"
#include "dinos/nests/NestTitle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace TWGame {
namespace {

// Canvas units from the middle of the screen: it rises to just under the avatar, clear of the price tags and cards
// over what was just bought.
constexpr float kLow = -480;
constexpr float kRise = 200;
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
    rise_.Kill();
    rise_ = Tweens::LocalMoveY(bgImageRect->SetLocalPosition({0, kLow, 0}), kLow + kRise, kRiseSeconds);
}

} // namespace TWGame

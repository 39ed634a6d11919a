/*
 * Fills the tip with an icon and an amount, then plays one sequence on it: pop up, stay, shrink
 * away and switch off, 0.75 seconds in all. The sequence is kept in `animation_`, so that a new
 * count can cut the running one short.
 */
#include "economy/collection/CountTip.h"

#include "app/helpers/TwHelper.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Icons.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace TWGame {
namespace {

constexpr float COUNT_TIP_ANIM_DURATION = 0.15f;
constexpr float COUNT_TIP_STAY_DURATION = 0.5f;
constexpr float COUNT_TIP_FADE_OUT_DURATION = 0.1f;

// Custom would fall through to the experience icon, but ShowCountTip returns before asking for it.
const char* IconOf(CollectionType type) {
    if (type == CollectionType::Coin)
        return "coin";
    return type == CollectionType::Diamond ? "diamond" : "exp";
}

} // namespace

void CountTip::ShowCountTip(CollectionType type, std::int64_t count) {
    if (type == CollectionType::Custom)
        return;
    countTipIcon->SetSprite(IconSprite(IconOf(type)));
    // Diamonds are written out digit by digit; coins and experience go through the coin format.
    countTipText->SetText("+" +
                          (type == CollectionType::Diamond ? std::to_string(count) : TwHelper::DisplayCoin(count)));

    Object& tip = countTipGO->GetObject().SetLocalScale(0).SetActive(true);
    countTipGO->alpha = 0;
    // Left running, the earlier sequence would go on driving the same scale and alpha, and its
    // completion would switch the tip off under the new count.
    animation_.Kill();
    animation_ = Sequence(tip)
                     .Append(Tweens::Scale(tip, 1, COUNT_TIP_ANIM_DURATION).Eased(Ease::OutBack))
                     .Join(Tweens::Fade(*countTipGO, 1, COUNT_TIP_ANIM_DURATION).Eased(Ease::OutBack))
                     .Wait(COUNT_TIP_STAY_DURATION)
                     .Append(Tweens::Scale(tip, 0, COUNT_TIP_FADE_OUT_DURATION).Eased(Ease::Linear))
                     .Join(Tweens::Fade(*countTipGO, 0, COUNT_TIP_FADE_OUT_DURATION).Eased(Ease::Linear))
                     .OnComplete([&tip] { tip.SetActive(false); });
}

} // namespace TWGame

#include "hud/main/GuideTextPresenter.h"

#include "app/GameCenter.h"
#include "app/i18n/I18N.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/Widget.h"
#include "visitors/guide/ArrowGuideManager.h"

#include <algorithm>
#include <cmath>

namespace TWGame {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kBreathSeconds = 1;
constexpr float kBreathScale = 1.05f;
constexpr float kPopScale = 2;
constexpr float kRisePerSecond = 300; // canvas units
constexpr float kUnseen = 0.01f;
constexpr float kCounterGap = 2; // canvas units between the plate and a counter that it stands below
constexpr float kEdgeGap = 8;    // canvas units between the grown plate and the edge of the screen
constexpr int kGrowthSteps = 6;  // halvings of the growth that would cover a card, to find how much is clear

} // namespace

void GuideTextPresenter::Start() {
    resting_ = Widget::Of(plate->GetObject()).AnchoredPosition();
    plate->alpha = 0;
    Bus().AddObserver(*this, Notification::GuideTipUpdated,
                      [this](const NotificationCenter::Args& args) { RefreshGuiderText(args); });
    RefreshGuiderText({});
}

// The plate stands right of the middle: grown past its size about its own centre, a long text would run off the right
// edge, so it moves towards the middle as far as it must to stay on the screen, and no farther; a short one stays
// where it rests, rather than swing across the screen and back each time the goal changes. Smaller than its size, as it
// pops in from nothing, it stays where it rests. Beside the counters at its own size, it would cover them as it grows:
// it goes down as far as it must to stay clear of them. A goal so long that twice its plate is wider than the screen
// grows only as far as the screen holds it, so that no letter is cut at the edges; and where a building's card or a
// dialog's panel lies below it, it grows only as far as it can without covering that, since it lay over the card that
// the player had walked up to read.
void GuideTextPresenter::LateUpdate() {
    Object& object = plate->GetObject();
    Widget& widget = Widget::Of(object);
    const float widest = Service<Screen>().Size().x / ScreenCanvas::PixelsPerUnit() - 2 * kEdgeGap;
    if (widget.Size().x * object.LocalScale().x > widest)
        object.SetLocalScale(std::max(1.0f, widest / widget.Size().x));
    float scale = object.LocalScale().x;
    if (plate->alpha <= 0) {
        widget.SetAnchoredPosition(Aside(scale));
        lowered_ = 0;
        return;
    }
    // Down at once, so as to cover nothing, and back up at ease once the way is clear.
    const float lowered = MoveTowards(lowered_, 0, kRisePerSecond * Time::Delta());
    const std::vector<Rect> kept = scale > 1 && keptOff ? keptOff() : std::vector<Rect>{};
    const auto covers = [&kept](const Rect& drawn) {
        return std::ranges::any_of(kept, [&](const Rect& each) { return !drawn.Intersection(each).IsEmpty(); });
    };
    if (covers(Place(scale, lowered))) {
        float clear = 1;
        for (int step = 0; step < kGrowthSteps; ++step) {
            const float tried = (clear + scale) / 2;
            if (covers(Place(tried, lowered)))
                scale = tried;
            else
                clear = tried;
        }
        Place(clear, lowered);
    }
}

Vec2 GuideTextPresenter::Aside(float scale) {
    Object& object = plate->GetObject();
    Widget& widget = Widget::Of(object);
    object.SetLocalScale(scale);
    const float pixels = ScreenCanvas::PixelsPerUnit();
    const float middle = object.LocalPosition().x - widget.AnchoredPosition().x + resting_.x; // from the screen's
    const float halfGrown = widget.Size().x * std::max(scale, 1.0f) / 2;
    const float room = Service<Screen>().Size().x / pixels / 2 - kEdgeGap;
    const float toward = std::clamp(std::abs(middle) + halfGrown - room, 0.0f, std::abs(middle));
    return resting_ - Vec2(std::copysign(toward, middle), 0);
}

Rect GuideTextPresenter::Place(float scale, float lowered) {
    Widget& widget = Widget::Of(plate->GetObject());
    const float pixels = ScreenCanvas::PixelsPerUnit();
    const Vec2 aside = Aside(scale);
    widget.SetAnchoredPosition(aside);
    const Rect drawn = widget.ScreenRect();
    float lower = 0; // pixels
    for (const Ref<Object>& counter : keptClear) {
        if (!counter || !counter->IsActive())
            continue;
        // The "+count" that has faded away is not there to cover.
        if (const Graphic* graphic = counter->Get<Graphic>(); graphic && graphic->color.a <= kUnseen)
            continue;
        const Rect shown = Widget::Of(*counter).ScreenRect();
        if (shown.IsEmpty())
            continue;
        const Rect kept = shown.Expanded(kCounterGap * pixels);
        const bool isBeside = drawn.max.x <= kept.min.x || drawn.min.x >= kept.max.x;
        if (!isBeside && drawn.max.y > kept.min.y && drawn.min.y < kept.max.y)
            lower = std::max(lower, drawn.max.y - kept.min.y);
    }
    lowered_ = std::max(lower / pixels, lowered);
    if (lowered_ <= 0)
        return drawn;
    widget.SetAnchoredPosition(aside - Vec2(0, lowered_));
    return {drawn.min - Vec2(0, lowered_ * pixels), drawn.max - Vec2(0, lowered_ * pixels)};
}

void GuideTextPresenter::RefreshGuiderText(const NotificationCenter::Args& args) {
    if (!args.empty()) {
        const auto* text = std::any_cast<std::string>(&args.front());
        ShowText(text ? *text : "");
        return;
    }
    if (const auto step = Park().arrowGuideManager->CurrentNeedShow())
        return ShowText(I18N::OptionalText(*step).value_or(""));
    FadeAway();
}

void GuideTextPresenter::ShowText(std::string text) {
    const bool wasFading = fade_.IsActive();
    if (text == guiderText->GetText() && !wasFading)
        return;
    fade_.Kill();
    guiderBreathAnim_.Kill();
    Object& object = plate->GetObject().SetLocalScale(1);
    const bool replacesAnother = !guiderText->GetText().empty();
    plate->alpha = text.empty() ? 0 : 1;
    guiderText->SetText(std::move(text));
    if (guiderText->GetText().empty())
        return;
    if (!replacesAnother)
        return Breathe();
    guiderBreathAnim_ = Sequence(object)
                            .Append(Tweens::Scale(object, 0, 0.15f))
                            .Append(Tweens::Scale(object, kPopScale, 0.075f))
                            .Append(Tweens::Scale(object, 1, 0.3f))
                            .OnComplete([this] { Breathe(); });
}

void GuideTextPresenter::FadeAway() {
    guiderBreathAnim_.Kill();
    plate->GetObject().SetLocalScale(1);
    if (!guiderText->GetText().empty() && !fade_.IsActive())
        fade_ = Tweens::Fade(*plate, 0, kFadeSeconds).OnComplete([this] { guiderText->SetText(""); });
}

void GuideTextPresenter::Breathe() {
    Object& object = plate->GetObject();
    guiderBreathAnim_ = Sequence(object)
                            .Append(Tweens::Scale(object, kBreathScale, kBreathSeconds).Eased(Ease::InOutQuad))
                            .Append(Tweens::Scale(object, 1, kBreathSeconds).Eased(Ease::InOutQuad))
                            .Loops(kForever);
}

} // namespace TWGame

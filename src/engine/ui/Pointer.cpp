/*
 * Turns touches and wheel notches into button presses and scrolling. Each lookup rebuilds the list
 * of catchers from the canvases, bottom first, and searches it from the end, so the answer follows
 * the current layout. Begin fills `press_`, Follow and End act only for the finger it names, and
 * End empties it. A press may hold both a button and a scroll view; once the finger strays, the
 * view takes over and the button is dropped for the rest of that press.
 */
#include "engine/ui/Pointer.h"

#include "engine/core/Runtime.h"
#include "engine/core/StableSort.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace Engine {
namespace {

constexpr float kDragThreshold = 14; // canvas units that a finger moves before a press becomes a scroll

/// A part of the screen on which a widget catches touches.
struct Catcher {
    Widget* widget = nullptr;
    Rect area;
    bool interactable = true;

    // The finger may land on a label or an icon inside a control, so the search climbs from the
    // widget that was hit. A catcher that is not interactable yields no control, yet still blocks
    // whatever lies beneath it.
    template <class Control>
    Control* Controlled() const {
        return interactable ? widget->GetObject().GetInParents<Control>() : nullptr;
    }

    Button* LiveButton() const {
        Button* button = Controlled<Button>();
        return button && button->IsInteractable() && button->IsRunning() && button->IsSeenLongEnough() ? button
                                                                                                       : nullptr;
    }
};

/// Bottom first.
std::vector<Catcher> Catchers(const std::vector<ScreenCanvas*>& canvases) {
    std::vector<Catcher> catchers;
    const Rect screen{{0, 0}, Service<Screen>().Size()};
    const auto collect = [&](Widget& widget, const Appearance& appearance) {
        if (!widget.catchesTouches)
            return;
        // Growing the rectangle before the transform makes the minimum touch size count in the
        // widget's own units. Clipping comes after, so a button that is partly scrolled out of its
        // window cannot catch touches beyond the window's edge.
        Rect rect = widget.ArrangedRect();
        if (widget.GetObject().Get<Button>())
            rect = Rect::FromCenter(rect.Center(), glm::max(rect.Size(), Button::kMinTouchSize));
        const Rect area =
            BoundsOf(rect, appearance.transform).Intersection(appearance.clip.value_or(screen)).Intersection(screen);
        if (!area.IsEmpty())
            catchers.push_back({&widget, area, appearance.interactable});
    };
    for (const ScreenCanvas* canvas : canvases)
        WalkCanvas(Widget::Of(canvas->GetObject()), ScreenCanvas::CanvasToScreen(), collect);
    return catchers;
}

// The last catcher was painted on top, hence the reversed walk. It returns a copy, so the result
// may outlive a temporary list.
std::optional<Catcher> Topmost(const std::vector<Catcher>& catchers, Vec2 position) {
    for (const Catcher& catcher : catchers | std::views::reverse) {
        if (catcher.area.Contains(position))
            return catcher;
    }
    return std::nullopt;
}

} // namespace

Pointer::Pointer() {
    Service<Input>().beforeWorld.Add([this] { HandleInput(); });
}

void Pointer::Add(ScreenCanvas& canvas) {
    canvases_.emplace_back(canvas);
}

void Pointer::Remove(ScreenCanvas& canvas) {
    std::erase(canvases_, &canvas);
}

std::vector<ScreenCanvas*> Pointer::Canvases() const {
    std::vector<ScreenCanvas*> canvases;
    // A canvas that is gone leaves an empty reference, which is skipped here. Canvases with equal
    // stacking keys stay in the order in which they were added.
    for (const Ref<ScreenCanvas>& canvas : canvases_) {
        if (canvas)
            canvases.push_back(canvas.Get());
    }
    StableSortBy(canvases, &ScreenCanvas::StackingKey);
    return canvases;
}

Ref<Widget> Pointer::WidgetAt(Vec2 position) const {
    const auto catcher = Topmost(Catchers(Canvases()), position);
    return catcher ? catcher->widget : nullptr;
}

std::vector<Pointer::Target> Pointer::PressableButtons() const {
    const std::vector<Catcher> catchers = Catchers(Canvases());
    std::vector<Target> targets;
    for (const Catcher& catcher : catchers) {
        // Looks on the widget itself, not its parents, so a label inside a button does not list
        // that button a second time.
        Button* button = catcher.widget->GetObject().Get<Button>();
        if (!button)
            continue;
        // Its middle may be covered while an edge still shows.
        for (const Vec2& spot : {Vec2(0.5f), Vec2(0.1f, 0.5f), Vec2(0.9f, 0.5f), Vec2(0.5f, 0.1f), Vec2(0.5f, 0.9f)}) {
            // In an area that starts at x = 100 and is 200 wide, the spots lie at x = 200, 120 and
            // 280. The first one where a touch would reach this very button is kept.
            const Vec2 position = catcher.area.min + spot * catcher.area.Size();
            if (const auto top = Topmost(catchers, position); top && top->LiveButton() == button) {
                targets.push_back({button, position});
                break;
            }
        }
    }
    return targets;
}

void Pointer::HandleInput() {
    const Input& input = Service<Input>();
    // Walks a copy, so that nothing a click sets off can change the list under the loop.
    for (const Touch& touch : std::vector(input.AllTouches())) {
        if (touch.phase == TouchPhase::Began)
            Begin(touch);
        else if (press_ && press_->fingerId == touch.fingerId)
            touch.IsEnding() ? End(touch) : Follow(touch);
    }
    if (input.Wheel() == 0)
        return;
    const auto catcher = Topmost(Catchers(Canvases()), input.Pointer());
    if (ScrollView* view = catcher ? catcher->Controlled<ScrollView>() : nullptr)
        view->Wheel(input.Wheel());
}

void Pointer::Begin(const Touch& touch) {
    const auto catcher = Topmost(Catchers(Canvases()), touch.position);
    if (!catcher)
        return;
    // Claimed before the check for a running press: a second finger works no control, but must not
    // reach the world through the UI either.
    Service<Input>().Claim(touch.fingerId);
    if (press_)
        return;

    press_ = {touch.fingerId, catcher->LiveButton(), catcher->Controlled<ScrollView>()};
    if (press_->scrollView) {
        // Has to be asked before Hold, which clears the velocity that IsGliding judges by.
        if (press_->scrollView->IsGliding())
            press_->button = nullptr;
        press_->scrollView->Hold();
    }
    if (press_->button)
        press_->button->ShowPressed(true);
}

void Pointer::Follow(const Touch& touch) {
    const float pixelsPerUnit = ScreenCanvas::PixelsPerUnit();
    ScrollView* view = press_->scrollView.Get();
    // Measured from where the finger came down, not from the last frame, so a slow drag counts
    // too. At 2 pixels a unit it takes more than 28 pixels. Once the view is dragging, coming back
    // within the threshold does not end the scroll.
    const bool strayed = glm::distance(touch.position, touch.startPosition) > kDragThreshold * pixelsPerUnit;
    if (view && view->IsRunning() && (view->IsDragging() || strayed)) {
        if (const Ref<Button> button = std::exchange(press_->button, nullptr))
            button->ShowPressed(false);
        view->Drag(touch.delta.y / pixelsPerUnit);
    }
    if (press_->button)
        press_->button->ShowPressed(IsOnPressedButton(touch));
}

void Pointer::End(const Touch& touch) {
    // A finger that lifts in the frame that it moved brings its last movement with it.
    if (touch.delta != Vec2(0))
        Follow(touch);
    // Needs `press_`, so it must come before the exchange below. A touch that ends in any phase
    // but Ended lets go without a click.
    const bool clicked = touch.phase == TouchPhase::Ended && IsOnPressedButton(touch);
    // Let go before any action runs: it may throw, or close what was pressed.
    const Press press = *std::exchange(press_, std::nullopt);
    if (press.scrollView)
        press.scrollView->Release();
    if (press.button)
        press.button->ShowPressed(false);
    // `clicked` implies that there was a button, as IsOnPressedButton answers false without one.
    if (clicked)
        press.button->Click();
}

bool Pointer::IsOnPressedButton(const Touch& touch) const {
    if (!press_->button)
        return false;
    // The button shrinks under the finger, which must not lose it a press on its rim.
    Widget& widget = Widget::Of(press_->button->GetObject());
    // Measures the button at its unpressed scale, then puts the scale back before anything is
    // drawn with it. The answer is also false when another widget covers the button or the button
    // is no longer live.
    const float pressScale = std::exchange(widget.pressScale, 1.0f);
    const auto catcher = Topmost(Catchers(Canvases()), touch.position);
    widget.pressScale = pressScale;
    return catcher && press_->button == catcher->LiveButton();
}

} // namespace Engine

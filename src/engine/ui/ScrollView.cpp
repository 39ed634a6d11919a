/*
 * Keeps a scroll position and moves the content to match it. A finger drives it through Hold, Drag
 * and Release, and Drag leaves a velocity behind; while nothing is held, Update lets that velocity
 * run out and takes back any overshoot. Positions set from outside and the wheel stop at the ends,
 * whereas dragging and gliding may pass them.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

constexpr float kFriction = 2.6f;        // a second: how fast a fling dies away
constexpr float kSpring = 14;            // a second: how fast an overshoot is taken back
constexpr float kOvershootBraking = 30;  // a second
constexpr float kOvershootGive = 60;     // units past the end at which the content follows at half speed
constexpr float kVelocitySmoothing = 25; // a second
constexpr float kRestSpeed = 4;          // units a second
constexpr float kGlideSpeed = 250;       // units a second
constexpr float kRestDistance = 0.25f;
constexpr float kUnitsPerNotch = 110;

// The share that is left after this frame. Being exponential, it comes to the same over a second
// at any frame rate: at a rate of 2.6, about 7% remains.
float Decay(float rate) {
    return std::exp(-rate * Time::Delta());
}

} // namespace

void ScrollView::OnAttach() {
    Widget& viewport = Widget::Of(GetObject());
    viewport.catchesTouches = true;
    viewport.clipsChildren = true;
    content_ = Widget::Of(GetObject().AddChild("Content"));
    Placement& placement = content_->EditPlacement();
    placement.anchorMin = Anchor::kTopLeft;
    placement.anchorMax = Anchor::kTopRight;
}

void ScrollView::OnDisable() {
    velocity_ = 0;
    Release();
}

float ScrollView::EndPosition() const {
    // Content shorter than the view gives 0, so it can only overshoot and spring back.
    return std::max(content_->Height() - Widget::Of(GetObject()).Height(), 0.0f);
}

float ScrollView::Overshoot(float position) const {
    // Signed: with the end at 500, a position of 530 gives 30 and one of -20 gives -20.
    return position - std::clamp(position, 0.0f, EndPosition());
}

void ScrollView::SetScrollPosition(float position) {
    velocity_ = 0;
    MoveTo(std::clamp(position, 0.0f, EndPosition()));
}

void ScrollView::SetNormalizedPosition(float position) {
    SetScrollPosition((1 - position) * EndPosition());
}

bool ScrollView::IsGliding() const {
    return !held_ && std::abs(velocity_) > kGlideSpeed;
}

void ScrollView::Hold() {
    held_ = true;
    velocity_ = 0;
}

void ScrollView::Drag(float upward) {
    SetDragging(true);
    // At 60 units past an end, a finger movement of 10 moves the content by 5.
    const float movement = upward / (1 + std::abs(Overshoot(position_)) / kOvershootGive);
    // A frame in which no time passes has no speed to measure, and would divide by zero.
    if (Time::Delta() > 0)
        velocity_ = Lerp(movement / Time::Delta(), velocity_, Decay(kVelocitySmoothing));
    MoveTo(position_ + movement);
}

void ScrollView::Release() {
    held_ = false;
    SetDragging(false);
}

void ScrollView::Wheel(float notches) {
    // Goes through SetScrollPosition, so a notch also stops a glide.
    SetScrollPosition(position_ - notches * kUnitsPerNotch);
}

void ScrollView::Update() {
    if (held_)
        return;
    const float position = position_ + velocity_ * Time::Delta();
    const float overshoot = Overshoot(position);
    velocity_ *= Decay(overshoot == 0 ? kFriction : kOvershootBraking);
    if (std::abs(velocity_) < kRestSpeed)
        velocity_ = 0;
    // The spring alone would only creep ever closer to the end, so the last quarter of a unit is
    // taken back at once.
    const float takenBack = std::abs(overshoot) < kRestDistance ? 1 : 1 - Decay(kSpring);
    MoveTo(position - overshoot * takenBack);
}

void ScrollView::MoveTo(float position) {
    if (std::exchange(position_, position) == position)
        return;
    // Up is positive, so a larger position lifts the content and shows what is further down.
    content_->SetAnchoredPosition({0, position});
}

void ScrollView::SetDragging(bool dragging) {
    // Stays silent unless the state changes, so releasing a press that never became a drag raises
    // no event.
    if (std::exchange(dragging_, dragging) != dragging)
        draggingChanged(dragging);
}

} // namespace Engine

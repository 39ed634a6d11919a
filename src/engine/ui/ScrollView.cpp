#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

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

void ScrollView::AllowSideways() {
    axes_.x = 1;
    Placement& placement = content_->EditPlacement();
    placement.anchorMin = placement.anchorMax = Anchor::kTop;
}

void ScrollView::OnDisable() {
    velocity_ = {};
    Release();
}

Rect ScrollView::OffsetRange() const {
    const Vec2 spare = glm::max(content_->Size() - Widget::Of(GetObject()).Size(), 0.0f);
    return {{-spare.x / 2, 0}, {spare.x / 2, spare.y}};
}

Vec2 ScrollView::NearestInRange(Vec2 offset) const {
    const Rect range = OffsetRange();
    return glm::clamp(offset, range.min, range.max);
}

void ScrollView::SetScrollPosition(float position) {
    JumpTo({offset_.x, position});
}

void ScrollView::SetNormalizedPosition(float position) {
    SetScrollPosition((1 - position) * OffsetRange().max.y);
}

void ScrollView::CenterOn(Vec2 point) {
    const Rect content = content_->LocalRect();
    JumpTo({content.Center().x - point.x, content.max.y - point.y - Widget::Of(GetObject()).Height() / 2});
}

bool ScrollView::IsGliding() const {
    return !held_ && glm::length(velocity_) > kGlideSpeed;
}

void ScrollView::Hold() {
    held_ = true;
    velocity_ = {};
}

void ScrollView::Drag(Vec2 movement) {
    SetDragging(true);
    movement *= axes_ / (1.0f + glm::abs(offset_ - NearestInRange(offset_)) / kOvershootGive);
    if (Time::Delta() > 0)
        velocity_ = glm::mix(movement / Time::Delta(), velocity_, Decay(kVelocitySmoothing));
    MoveTo(offset_ + movement);
}

void ScrollView::Release() {
    held_ = false;
    SetDragging(false);
}

void ScrollView::Wheel(float notches) {
    SetScrollPosition(offset_.y - notches * kUnitsPerNotch);
}

void ScrollView::Update() {
    if (held_)
        return;
    Vec2 offset = offset_ + velocity_ * Time::Delta();
    const Vec2 overshoot = offset - NearestInRange(offset);
    for (int axis = 0; axis < 2; ++axis) {
        velocity_[axis] *= Decay(overshoot[axis] == 0 ? kFriction : kOvershootBraking);
        if (std::abs(velocity_[axis]) < kRestSpeed)
            velocity_[axis] = 0;
        offset[axis] -= overshoot[axis] * (std::abs(overshoot[axis]) < kRestDistance ? 1 : 1 - Decay(kSpring));
    }
    MoveTo(offset);
}

void ScrollView::JumpTo(Vec2 offset) {
    velocity_ = {};
    MoveTo(NearestInRange(offset));
}

void ScrollView::MoveTo(Vec2 offset) {
    if (std::exchange(offset_, offset) == offset)
        return;
    content_->SetAnchoredPosition(offset);
    scrolled(offset.y);
}

void ScrollView::SetDragging(bool dragging) {
    if (std::exchange(dragging_, dragging) != dragging)
        draggingChanged(dragging);
}

} // namespace Engine

/*
 * Lays widgets out in two passes: a change marks the widget and everything above it, and reading a
 * size climbs to the top of that tree and works its way down again. On the way down a widget that
 * is dirty or gets a new size arranges its active children, through its layout group or by their
 * anchors, while a clean one of the same size ends the descent. Positions count as offsets from a
 * resting place, which is all that layout itself changes. The matrices read positions as they
 * stand, so layout has to run before them.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

// A size of 100 by 40 with pivot (0.5, 0) gives (-50, 0) to (50, 40), so the pivot falls on the
// origin.
Rect AboutPivot(Vec2 size, Vec2 pivot) {
    return {-pivot * size, (1.0f - pivot) * size};
}

} // namespace

Widget& Widget::Of(Object& object) {
    Widget* widget = object.Get<Widget>();
    return widget ? *widget : object.Add<Widget>();
}

void Widget::OnAttach() {
    Invalidate();
}

void Widget::OnChildrenChanged() {
    Invalidate();
}

// Marks the layout now, not when the reference is written through, so take it anew for each
// change.
Placement& Widget::EditPlacement() {
    Invalidate();
    return placement_;
}

Vec2 Widget::Size() {
    EnsureLayout();
    return size_;
}

void Widget::SetSize(Vec2 size) {
    if (size != placement_.size)
        EditPlacement().size = size;
}

void Widget::SetWidth(float width) {
    SetSize({width, placement_.size.y});
}

void Widget::SetHeight(float height) {
    SetSize({placement_.size.x, height});
}

Rect Widget::LocalRect() {
    return AboutPivot(Size(), placement_.pivot);
}

Rect Widget::ArrangedRect() const {
    return AboutPivot(size_, placement_.pivot);
}

Vec2 Widget::AnchoredPosition() const {
    return Vec2(GetObject().LocalPosition()) - restingPlace_;
}

void Widget::SetAnchoredPosition(Vec2 position) {
    GetObject().SetLocalPosition({restingPlace_ + position, GetObject().LocalPosition().z});
}

Mat4 Widget::LocalMatrix() const {
    const Object& object = GetObject();
    return Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale() * pressScale);
}

Mat4 Widget::LocalToScreen() {
    if (parts.isScreen)
        return ScreenCanvas::CanvasToScreen();
    Widget* parent = LayoutParent();
    if (!parent)
        throw std::logic_error(GetObject().Path() + " is not on a screen canvas");
    return parent->LocalToScreen() * LocalMatrix();
}

Rect Widget::ScreenRect() {
    // Lays out first, since that may move this widget or its ancestors, and LocalToScreen only
    // reads their positions.
    const Rect rect = LocalRect();
    return BoundsOf(rect, LocalToScreen());
}

Vec2 Widget::ScreenToLocal(Vec2 pixels) {
    EnsureLayout();
    return glm::inverse(LocalToScreen()) * Vec4(pixels, 0, 1);
}

Widget* Widget::LayoutParent() const {
    const Object* parent = GetObject().Parent();
    return parent && !parts.isCanvas ? parent->Get<Widget>() : nullptr;
}

std::vector<Widget*> Widget::ActiveChildren() const {
    std::vector<Widget*> children;
    for (const Object* child : GetObject().Children()) {
        Widget* widget = child->IsActiveSelf() ? child->Get<Widget>() : nullptr;
        if (widget && !widget->parts.isCanvas)
            children.push_back(widget);
    }
    return children;
}

// Climbs on even past widgets that are dirty already: they may have cached a preferred length
// since, and a switched-off child can stay dirty under a parent that is clean again.
void Widget::Invalidate() {
    for (Widget* widget = this; widget; widget = widget->LayoutParent()) {
        widget->dirty_ = true;
        widget->preferredWidth_.reset();
        widget->preferredHeight_.reset();
    }
}

void Widget::EnsureLayout() {
    if (Widget* parent = LayoutParent()) {
        parent->EnsureLayout();
        // Its parent passed it over, but the game may still want to know its size.
        if (!GetObject().IsActiveSelf())
            ArrangeAnchored(parent->ArrangedRect());
    } else if (parts.isScreen) {
        // Compared on every call, so a new screen size lays the tree out again without an
        // Invalidate.
        Resize(ScreenCanvas::Size());
    } else {
        Resize({PreferredWidth(), PreferredHeight(PreferredWidth())});
    }
}

float Widget::Limited(int axis, float length) const {
    // The minimum wins where the two conflict: 50 as minimum and 40 as maximum give 50.
    return std::max(placement_.minSize[axis], std::min(length, placement_.maxSize[axis]));
}

float Widget::PreferredWidth() {
    if (placement_.size.x != kFit)
        return placement_.size.x;
    if (!preferredWidth_) {
        const float ofLayout = parts.layout ? parts.layout->PreferredWidth() : 0;
        preferredWidth_ = Limited(0, std::max(ofLayout, parts.graphic ? parts.graphic->PreferredWidth() : 0));
    }
    return *preferredWidth_;
}

float Widget::PreferredHeight(float width) {
    if (placement_.size.y != kFit)
        return placement_.size.y;
    if (!preferredHeight_ || preferredHeight_->x != width) {
        const float ofLayout = parts.layout ? parts.layout->PreferredHeight(width) : 0;
        const float ofGraphic = parts.graphic ? parts.graphic->PreferredHeight(width) : 0;
        preferredHeight_ = Vec2(width, Limited(1, std::max(ofLayout, ofGraphic)));
    }
    return preferredHeight_->y;
}

Vec2 Widget::AnchoredSize(Vec2 room, Vec2 limit) {
    const Vec2 share = placement_.anchorMax - placement_.anchorMin;
    const Vec2 span = share * (room - placement_.margin.Total());
    limit -= placement_.margin.Total();
    const auto length = [&](int axis, float preferred) {
        // A stretched axis ignores its own size: anchors 0 and 1 in a room of 200 with margins of
        // 20 in total give 180.
        if (share[axis] > 0)
            return Limited(axis, span[axis]);
        return placement_.size[axis] == kFit ? Limited(axis, std::min(preferred, limit[axis])) : preferred;
    };
    const float width = length(0, PreferredWidth());
    return {width, length(1, PreferredHeight(width))};
}

void Widget::ArrangeAnchored(const Rect& area, Vec2 limit) {
    const Vec2 size = AnchoredSize(area.Size(), limit);
    const Rect inner = placement_.margin.Inside(area);
    // Takes the same share of the spare length as of the area. In 180 with both anchors at 0.5, a
    // length of 60 has -60 to spare and starts at 90 - 30 = 60, centred; with both at 1 it starts
    // at 120, flush with the far edge.
    const Vec2 spare = (placement_.anchorMax - placement_.anchorMin) * inner.Size() - size;
    const Vec2 middle = (placement_.anchorMin + placement_.anchorMax) / 2.0f;
    const Vec2 corner = inner.min + placement_.anchorMin * inner.Size() + middle * spare;
    Arrange(corner, size);
}

void Widget::Arrange(Vec2 corner, Vec2 size) {
    const Vec2 restingPlace = corner + placement_.pivot * size;
    if (restingPlace != restingPlace_) {
        // Read before the resting place changes: an object at 15 whose place moves from 10 to 30
        // keeps its offset of 5 and lands at 35.
        const Vec2 offset = AnchoredPosition();
        restingPlace_ = restingPlace;
        SetAnchoredPosition(offset);
    }
    Resize(size);
}

void Widget::Resize(Vec2 size) {
    if (!dirty_ && size == size_)
        return;
    dirty_ = false;
    size_ = size;
    const Rect rect = ArrangedRect();
    if (parts.layout)
        parts.layout->Arrange(rect);
    for (Widget* child : ActiveChildren()) {
        if (!parts.layout || child->placement_.floating)
            child->ArrangeAnchored(rect);
    }
}

Rect BoundsOf(const Rect& rect, const Mat4& transform) {
    const Vec2 center = transform * Vec4(rect.Center(), 0, 1);
    // Each axis of the rectangle adds its extent whatever its direction: 100 by 20 after a quarter
    // turn becomes 20 by 100.
    const Vec2 size = glm::abs(Vec2(transform[0])) * rect.Size().x + glm::abs(Vec2(transform[1])) * rect.Size().y;
    return Rect::FromCenter(center, size);
}

} // namespace Engine

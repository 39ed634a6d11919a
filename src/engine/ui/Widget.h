#pragma once

#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Placement.h"

#include <optional>
#include <vector>

namespace Engine {

class CanvasGroup;
class Graphic;
class LayoutGroup;
class ShineEffect;

/// The rectangle of an object on a canvas, with y up and its pivot at the object's position.
///
/// Layout is lazy: a change only marks the widget and its ancestors, and the marked part is worked out when something
/// asks for a size or draws, whether the canvas is active or not. Layout never overwrites the object's position. It
/// moves the object by as much as its resting place moved, so game code may tween the position, scale and rotation of
/// any widget, also inside a layout group.
class Widget : public Component {
public:
    /// The object's widget, added if it has none.
    static Widget& Of(Object& object);

    bool catchesTouches = false; ///< a press on it reaches neither what lies below nor the world
    bool clipsChildren = false;  ///< on screen canvases only

    const Placement& GetPlacement() const { return placement_; }
    /// The placement, to be changed now.
    Placement& EditPlacement();

    Vec2 Size();
    float Width() { return Size().x; }
    float Height() { return Size().y; }
    /// Each fixes a length, or frees it again with `kFit`.
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    Rect LocalRect();

    /// The offset from the resting place: from the anchor, or from the slot that a layout group gave it.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// For widgets of a screen canvas: pixels from the bottom left of the screen.
    Rect ScreenRect();
    Vec2 ScreenToLocal(Vec2 pixels);

    /// From the widget's own space to its parent's, as it is drawn.
    Mat4 LocalMatrix() const;

    // The rest is for the toolkit's own components.

    /// The other components of the object that layout and drawing consult; each enters itself.
    struct Parts {
        Ref<Graphic> graphic;
        Ref<LayoutGroup> layout;
        Ref<CanvasGroup> group;
        Ref<ShineEffect> shine;
        bool isCanvas = false;
        bool isScreen = false;
    } parts;
    float pressScale = 1; ///< drawn on top of the object's own scale
    bool greyed = false;

    void Invalidate();
    void EnsureLayout();
    float PreferredWidth();
    float PreferredHeight(float width);
    /// Gives the widget its bottom left corner, in its parent's space, and its size, and lays out its children.
    void Arrange(Vec2 corner, Vec2 size);
    /// By its anchors. A length that fits the content is held to `limit`.
    void ArrangeAnchored(const Rect& area, Vec2 limit = Vec2(kUnbounded));
    Vec2 AnchoredSize(Vec2 room, Vec2 limit);
    /// The rectangle that the last layout gave it.
    Rect ArrangedRect() const;
    /// The widgets of the children that are switched on.
    std::vector<Widget*> ActiveChildren() const;

    void OnAttach() override;
    void OnChildrenChanged() override;

private:
    Widget* LayoutParent() const;
    Mat4 LocalToScreen();
    float Limited(int axis, float length) const;
    void Resize(Vec2 size);

    Placement placement_;
    Vec2 size_{0};
    Vec2 restingPlace_{0};
    bool dirty_ = true;
    std::optional<float> preferredWidth_;
    std::optional<Vec2> preferredHeight_; // the width asked about, and the answer
};

/// The upright rectangle around a transformed one.
Rect BoundsOf(const Rect& rect, const Mat4& transform);

} // namespace Engine

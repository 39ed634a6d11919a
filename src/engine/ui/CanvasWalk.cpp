/*
 * Visits a canvas from its root down, each widget before its children, and works out what its
 * ancestors do to it. The appearance is passed by value, so what one child adds to it does not
 * reach its siblings.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Widget.h"

namespace Engine {
namespace {

using Visitor = std::function<void(Widget&, const Appearance&)>;

Shine InChildSpace(Shine shine, const Mat4& childToParent) {
    // The offset is measured along the parent's direction, so it must be moved before that
    // direction is replaced. For a child 100 to the right and a direction of (1, 0), an offset of
    // 150 becomes 50.
    shine.offset -= glm::dot(Vec2(childToParent[3]), shine.direction);
    shine.direction = {glm::dot(Vec2(childToParent[0]), shine.direction),
                       glm::dot(Vec2(childToParent[1]), shine.direction)};
    return shine;
}

void Walk(Widget& widget, Appearance appearance, const Visitor& visit) {
    if (const CanvasGroup* group = widget.parts.group.Get()) {
        appearance.tint.alpha =
            group->ignoresParentGroups ? Clamp01(group->alpha) : appearance.tint.alpha * Clamp01(group->alpha);
        appearance.interactable &= group->interactable;
    }
    // Leaving before the children are reached means that a group below which ignores its parents
    // cannot bring them back.
    if (appearance.tint.alpha <= 0)
        return;
    appearance.tint.greyed |= widget.greyed;
    if (widget.parts.shine && widget.parts.shine->IsPlaying())
        appearance.shine = widget.parts.shine->Band(widget.ArrangedRect());
    visit(widget, appearance);

    if (widget.clipsChildren) {
        const Rect bounds = BoundsOf(widget.ArrangedRect(), appearance.transform);
        // Set after the visit, so it cuts the children but not the widget itself. Nested clips can
        // only shrink.
        appearance.clip = appearance.clip.value_or(bounds).Intersection(bounds);
    }
    for (Widget* child : widget.ActiveChildren()) {
        const Vec3 scale = child->GetObject().LocalScale();
        if (scale.x == 0 || scale.y == 0)
            continue;
        const Mat4 local = child->LocalMatrix();
        Appearance ofChild = appearance;
        ofChild.transform *= local;
        if (appearance.shine)
            ofChild.shine = InChildSpace(*appearance.shine, local);
        Walk(*child, ofChild, visit);
    }
}

} // namespace

void WalkCanvas(Widget& root, const Mat4& transform, const Visitor& visit) {
    // The walk reads arranged rectangles, so the layout must be up to date first.
    root.EnsureLayout();
    Walk(root, {.transform = transform}, visit);
}

} // namespace Engine

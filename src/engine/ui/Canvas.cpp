/*
 * Draws trees of widgets, either flat over the window or standing in the world. Both kinds of root
 * mark their widget as a canvas when attached and draw through one routine, which walks the
 * visible widgets and sets the list's transform, clip and shine before each graphic paints. The
 * screen kind also adds itself to the pointer while it is enabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace Engine {
namespace {

void Paint(Object& canvas, const Mat4& transform, bool canClip, float alpha, DrawList& list) {
    if (alpha <= 0)
        return;
    WalkCanvas(Widget::Of(canvas), transform, [&](Widget& widget, const Appearance& appearance) {
        Graphic* graphic = widget.parts.graphic.Get();
        if (!graphic || !graphic->IsEnabled() || graphic->color.a <= 0)
            return;
        list.SetTransform(appearance.transform);
        // Clips are in screen pixels, so they mean nothing under a transform that leads to the
        // world.
        list.SetClip(canClip ? appearance.clip : std::nullopt);
        list.SetShine(appearance.shine);
        Tint tint = appearance.tint;
        tint.alpha *= alpha;
        graphic->Paint(list, widget.ArrangedRect(), tint);
    });
    // Otherwise the last widget's clip and shine would carry over to what is drawn next.
    list.ResetState();
}

} // namespace

float ScreenCanvas::PixelsPerUnit() {
    // At least one pixel each way keeps the scale above zero, as Size() divides by it. A window of
    // 1500 by 4000 gives min(2, 2.998) = 2, hence a canvas of 750 by 2000.
    const Vec2 pixels = glm::max(Service<Screen>().Size(), 1.0f);
    return std::min(pixels.x / kWidth, pixels.y / kHeight);
}

Vec2 ScreenCanvas::Size() {
    return Service<Screen>().Size() / PixelsPerUnit();
}

Mat4 ScreenCanvas::CanvasToScreen() {
    return Compose({Service<Screen>().Size() / 2.0f, 0}, kNoRotation, Vec3(PixelsPerUnit()));
}

void ScreenCanvas::OnAttach() {
    Widget& widget = Widget::Of(GetObject());
    widget.parts.isCanvas = true;
    widget.parts.isScreen = true;
}

void ScreenCanvas::OnEnable() {
    Overlay::OnEnable();
    Service<Pointer>().Add(*this);
}

void ScreenCanvas::OnDisable() {
    Service<Pointer>().Remove(*this);
}

void ScreenCanvas::Draw(DrawList& list) {
    Paint(GetObject(), CanvasToScreen(), true, 1, list);
}

void WorldCanvas::OnAttach() {
    Widget::Of(GetObject()).parts.isCanvas = true;
}

void WorldCanvas::Draw(DrawList& list) {
    Paint(GetObject(), GetObject().WorldMatrix() * Compose({}, kNoRotation, Vec3(unitLength)), false, alpha, list);
}

} // namespace Engine

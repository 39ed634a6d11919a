#pragma once

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/Overlay.h"

namespace Engine {

/// The root of widgets drawn flat on the screen. It is at least 750 by 1334 units and grows along one axis to the shape
/// of the window, with its origin in the middle; where its object stands in the scene makes no difference. Canvases
/// stack by `sortingOrder`, and among equals the one switched on last lies on top.
class ScreenCanvas : public Overlay {
public:
    static constexpr float kWidth = 750;
    static constexpr float kHeight = 1334;

    static float PixelsPerUnit();
    static Vec2 Size();
    static Mat4 CanvasToScreen();

    void Draw(DrawList& list) override;

    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// The root of widgets that stand in the world, in the plane of their object and read from its -z side. They are for
/// show: presses pass through them.
class WorldCanvas : public Drawable {
public:
    /// World length of a canvas unit: about its size on the screen, at the distance the camera keeps. It is kept apart
    /// from the object's scale, which stays free for animation.
    float unitLength = 0.034f;
    /// Over the fading of its own widgets: for whatever something on the screen would otherwise half cover.
    float alpha = 1;

    void Draw(DrawList& list) override;

    void OnAttach() override;
};

} // namespace Engine

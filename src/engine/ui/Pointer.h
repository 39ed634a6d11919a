#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <optional>
#include <vector>

namespace Engine {

class Button;
class ScreenCanvas;
class ScrollView;
class Widget;
struct Touch;

/// Hands fingers and the mouse wheel to the controls of the screen canvases, before the world sees them. A finger that
/// comes down on a widget that catches touches is the UI's until it lifts. One finger works the controls at a time,
/// so two buttons are never pressed at once. Reach it through `Service<Pointer>()`.
class Pointer {
public:
    struct Target {
        Ref<Button> button;
        Vec2 position; ///< screen pixels
    };

    Pointer();

    /// The buttons that a tap would press right now, each with a place to tap it: what a scripted player chooses from.
    std::vector<Target> PressableButtons() const;
    /// The topmost widget that catches touches at a screen position, or none.
    Ref<Widget> WidgetAt(Vec2 position) const;

    /// The active screen canvases, bottom first.
    std::vector<ScreenCanvas*> Canvases() const;
    void Add(ScreenCanvas& canvas);
    void Remove(ScreenCanvas& canvas);

private:
    struct Press {
        int fingerId = 0;
        Ref<Button> button;
        Ref<ScrollView> scrollView;
    };

    void HandleInput();
    void Begin(const Touch& touch);
    void Follow(const Touch& touch);
    void End(const Touch& touch);
    bool IsOnPressedButton(const Touch& touch) const;

    std::vector<Ref<ScreenCanvas>> canvases_;
    std::optional<Press> press_;
};

} // namespace Engine

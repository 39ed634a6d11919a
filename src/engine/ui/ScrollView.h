#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widget.h"

namespace Engine {

/// A window on a larger widget, which the player drags, flings or wheels about. The content is a child called "Content"
/// that hangs from the top edge; it gives a little at its ends and springs back.
class ScrollView : public Component {
public:
    /// With the new scroll position, whatever changed it.
    Event<float> scrolled;
    /// True when a drag begins, and false when it ends, also by the view being switched off.
    Event<bool> draggingChanged;

    Widget& Content() const { return *content_; }
    /// Lets the content have a width of its own and move sideways too, about its middle.
    void AllowSideways();

    /// Canvas units from the top of the content.
    float ScrollPosition() const { return offset_.y; }
    void SetScrollPosition(float position);
    /// 1 is the top and 0 the bottom.
    void SetNormalizedPosition(float position);
    /// Brings a point of the content, in its own space, as near to the middle as it can come.
    void CenterOn(Vec2 point);
    bool IsDragging() const { return dragging_; }
    /// Still gliding so fast that a press is meant to stop it, not to choose something.
    bool IsGliding() const;

    // What the pointer does to it, in canvas units.
    void Hold();
    void Drag(Vec2 movement);
    void Release();
    void Wheel(float notches);

    void OnAttach() override;
    void OnDisable() override;
    void Update() override;

private:
    Rect OffsetRange() const;
    Vec2 NearestInRange(Vec2 offset) const;
    void JumpTo(Vec2 offset);
    void MoveTo(Vec2 offset);
    void SetDragging(bool dragging);

    Ref<Widget> content_;
    Vec2 axes_{0, 1};
    Vec2 offset_{0};
    Vec2 velocity_{0}; // units a second
    bool held_ = false;
    bool dragging_ = false;
};

} // namespace Engine

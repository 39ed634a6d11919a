#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widget.h"

namespace Engine {

/// A window on a taller widget, which the player drags, flings or wheels up and down. The content is a child called
/// "Content" that hangs from the top edge; it gives a little at its ends and springs back.
class ScrollView : public Component {
public:
    /// True when a drag begins, and false when it ends, also by the view being switched off.
    Event<bool> draggingChanged;

    Widget& Content() const { return *content_; }

    /// Canvas units from the top of the content.
    float ScrollPosition() const { return position_; }
    void SetScrollPosition(float position);
    /// 1 is the top and 0 the bottom.
    void SetNormalizedPosition(float position);
    bool IsDragging() const { return dragging_; }
    /// Still gliding so fast that a press is meant to stop it, not to choose something.
    bool IsGliding() const;

    // What the pointer does to it, in canvas units.
    void Hold();
    void Drag(float upward);
    void Release();
    void Wheel(float notches);

    void OnAttach() override;
    void OnDisable() override;
    void Update() override;

private:
    float EndPosition() const;
    float Overshoot(float position) const;
    void MoveTo(float position);
    void SetDragging(bool dragging);

    Ref<Widget> content_;
    float position_ = 0;
    float velocity_ = 0; // units a second
    bool held_ = false;
    bool dragging_ = false;
};

} // namespace Engine

#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/scene/Component.h"

namespace Engine {

class DrawList;
class Widget;

/// What a widget's ancestors do to its colours.
struct Tint {
    float alpha = 1;
    bool greyed = false;

    Color Apply(Color color) const;
};

/// What a widget shows: an image, a text or a model, one to an object. Disabling it hides it but not its children.
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};

    void SetAlpha(float alpha) { color.a = alpha; }
    Widget& GetWidget() const { return *widget_; }

    virtual float PreferredWidth() { return 0; }
    virtual float PreferredHeight(float /*width*/) { return 0; }
    virtual void Paint(DrawList& list, const Rect& rect, Tint tint) = 0;

    void OnAttach() override;

private:
    Widget* widget_ = nullptr;
};

} // namespace Engine

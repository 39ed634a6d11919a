#pragma once

#include "engine/ui/Graphic.h"

namespace Engine {

/// Shows the 3D models and particle effects below its object among the widgets of a screen canvas, lit and without
/// perspective. They are measured in canvas units from the widget's pivot, with +z pointing into the screen.
class ModelView : public Graphic {
public:
    void Paint(DrawList& list, const Rect& rect, Tint tint) override;
};

} // namespace Engine

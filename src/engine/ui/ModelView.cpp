/*
 * Queues its own object for model drawing, taking only the opacity from the tinted colour.
 */
#include "engine/ui/ModelView.h"

#include "engine/render/DrawList.h"

namespace Engine {

void ModelView::Paint(DrawList& list, const Rect& /*rect*/, Tint tint) {
    list.Models(GetObject(), tint.Apply(color).a);
}

} // namespace Engine

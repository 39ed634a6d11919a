/*
 * Hands the group to its widget, where the canvas walk finds it.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/Widget.h"

namespace Engine {

void CanvasGroup::OnAttach() {
    Widget::Of(GetObject()).parts.group = this;
}

} // namespace Engine

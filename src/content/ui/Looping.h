#pragma once

#include "content/ui/Element.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Content {

/// Gives an element an endless tween of its place or its scale, which runs only while the element is shown. A dialog is
/// kept once it is built, so a tween started with it would run for the rest of the game.
Element Looping(const Element& element, std::function<Engine::Tween(Engine::Object&)> start);

} // namespace Content

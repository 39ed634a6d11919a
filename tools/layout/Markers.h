#pragma once

namespace Engine {
class Object;
}

namespace Layout {

enum class MarkerKind { PriceBoard, Interaction, Info, Billboard };

/// Gives a part of a building that has no looks of its own a coloured shape. `radius` is that of a volume.
void AddMarker(Engine::Object& part, MarkerKind kind, float radius = 0);

/// An arrow that points down at its object's position.
void AddSelectionArrow(Engine::Object& object);

} // namespace Layout

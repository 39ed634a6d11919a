#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class MeshRenderer;

// On a thing drawn by several meshes below it, such as a building's body, its roof and the giant on that: where they
// stand before a figure kept in sight, what of it they are drawn over is gathered for them all, as for the parts of one
// mesh, so that a roof and a frame that each cover a little of her side fade together once they cover a real share.
class FadesAsOne : public Component {
public:
    // The thing that the renderer fades with: its nearest such object, or else the renderer itself.
    static const void* WholeOf(const MeshRenderer& renderer);
};

} // namespace Engine

#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {

class MeshRenderer;

// On a thing drawn by several meshes below it, such as a building's body, its roof and the giant on that: where they
// stand before a figure kept in sight, what of it they are drawn over is gathered for them all, as for the parts of one
// mesh, so that a roof and a frame that each cover a little of her side fade together once they cover a real share.
class FadesAsOne : public Component {
public:
    // Another such thing that this one fades with as one, though neither lies below the other: as a string of flags
    // that a level of a gate strings over those of its sign, which fade together where they cross her.
    Ref<FadesAsOne> with;
    // Whether it is one piece to the eye, as a sign with the crest behind it: where any of it fades for a sight, all of
    // it that is in view fades, and not only what is drawn over what is kept in sight.
    bool isOnePiece = false;

    // The thing that the renderer fades with: its nearest such object, or else the renderer itself.
    static const void* WholeOf(const MeshRenderer& renderer);
    // That thing, where it is one piece.
    static const FadesAsOne* OnePieceOf(const MeshRenderer& renderer);
};

} // namespace Engine

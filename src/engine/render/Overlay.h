#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class DrawList;

// Something drawn flat on the screen after all cameras, lowest `sortingOrder` first: a screen canvas. No camera sees
// the meshes and drawables below an overlay's object; the overlay shows them itself, with DrawList::Models.
class Overlay : public Component {
public:
    // Positions are pixels from the bottom left of the screen until a transform is set.
    virtual void Draw(DrawList& list) = 0;

    int sortingOrder = 0;
};

} // namespace Engine

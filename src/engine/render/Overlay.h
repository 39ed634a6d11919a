#pragma once

#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"

#include <utility>

namespace Engine {

class DrawList;

// Something drawn flat on the screen after all cameras, lowest `sortingOrder` first: a screen canvas. No camera sees
// the meshes and drawables below an overlay's object; the overlay shows them itself, with DrawList::Models.
class Overlay : public Component {
public:
    // Positions are pixels from the bottom left of the screen until a transform is set.
    virtual void Draw(DrawList& list) = 0;

    int sortingOrder = 0;

    /// Lowest first. Among overlays of one order, the one switched on last lies on top.
    std::pair<int, long> StackingKey() const { return {sortingOrder, turn_}; }

    void OnEnable() override { turn_ = ++Service<Turns>().taken; }

private:
    struct Turns {
        long taken = 0;
    };

    long turn_ = 0;
};

} // namespace Engine

#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class DrawList;

// Something in the world that makes its geometry afresh each frame: a particle effect, or a canvas over a building.
// Drawables are unlit and blended. They are drawn after the solid meshes, by `sortingOrder` and then from far to near.
class Drawable : public Component {
public:
    // Called for each camera that shows the object's layer. Positions are in the world until a transform is set.
    virtual void Draw(DrawList& list) = 0;

    int sortingOrder = 0;
    bool alwaysOnTop = false; // not hidden by the meshes in front of it
    // Of what is drawn on top: a mark on the ground, such as a trail, which a figure that stands over marks
    // (`MeshRenderer::standsOverMarks`) stands over. Anything else on top, such as a sign over the park, is drawn over
    // every figure too. Of what is drawn in depth: hidden by what stands before it, and never drawn over such a
    // figure, even where it is nearer the eye, as the coins that a visitor pays beside the avatar pass behind her.
    bool liesUnderFigures = false;
    // With `alwaysOnTop`, hidden still by a mesh drawn whole that rises more than this above it on the way to the
    // eye, as a statue's head before a mark on the ground, though not by a kerb or a step beside the mark, nor by
    // anything drawn faded, which veils it as it veils a figure: 0 for hidden by nothing.
    float hiddenByWhatRises = 0;
    // Nothing is drawn farther than this from the object, so Draw can be skipped when that is out of view.
    float cullRadius = 30;
};

} // namespace Engine

#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Visuals.h"
#include "engine/render/gl/BackdropPass.h"
#include "engine/render/gl/FlatPass.h"
#include "engine/render/gl/Lighting.h"

namespace Engine::Gl {

// A view with all that it shows. Making one runs the drawables' own code and may take photographs for icons, so it is
// done before anything of the view is drawn.
struct Shot {
    Shot(const View& view, Visuals visuals);

    Lighting lighting;
    Visuals visuals;
    DrawList inDepth;
    DrawList
        inDepthUnderFigures; // hidden by what stands before it, and never drawn over a figure that stands over marks
    // On top, but under what rises before it whole (`Drawable::hiddenByWhatRises`), and veiled by what is faded.
    DrawList overFaded;
    DrawList marks; // on top, but under the figures that stand over them
    DrawList onTop;
    bool showsSky = false;
    bool isFiltered = false; // its edges are smoothed afterward
};

// Readies a filled list for drawing: merges its batches, and makes sure that every picture in view exists.
void Complete(DrawList& list, const Mat4& toClip);

// Draws a shot into the current target, each kind of thing in its turn.
class WorldPass {
public:
    explicit WorldPass(Device& device) : device_(device), backdrop_(device), flat_(device) {}

    void Draw(const Shot& shot);
    // Only the meshes, and only the drawables: for a dialog, which draws them to different places.
    void DrawMeshes(const Shot& shot);
    void DrawDrawables(const Shot& shot, float alpha);

private:
    void DrawFlat(const DrawList& list, const Shot& shot, Depth depth, float alpha = 1,
                  Stencil stencil = Stencil::Ignore);
    // Marks where the list is seen past the meshes drawn whole so far.
    void MarkSeen(const DrawList& list, const Shot& shot);

    Device& device_;
    BackdropPass backdrop_;
    FlatPass flat_;
};

} // namespace Engine::Gl

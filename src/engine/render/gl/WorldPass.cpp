/*
 * Sorts what a view shows into lists and draws them in layers. Making a Shot runs the drawables,
 * fills five lists and completes them; WorldPass then only reads the shot. Draw depends on its
 * order, since later layers use the depths and stencil marks that earlier ones left. DrawMeshes
 * and DrawDrawables draw the two halves apart, without sea or sky.
 */
#include "engine/render/gl/WorldPass.h"

#include "engine/core/Log.h"
#include "engine/render/Drawable.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/scene/Object.h"

namespace Engine::Gl {

Shot::Shot(const View& view, Visuals visuals) : lighting{view}, visuals(std::move(visuals)) {
    // Uses the member, as the parameter of that name has been moved from.
    for (Drawable* drawable : this->visuals.drawables) {
        const bool isHidden = drawable->alwaysOnTop && drawable->hiddenByWhatRises > 0;
        // Being hidden by what rises is asked before lying under figures, so a drawable on top
        // with both goes to overFaded.
        DrawList& list = !drawable->alwaysOnTop       ? drawable->liesUnderFigures ? inDepthUnderFigures : inDepth
                         : isHidden                   ? overFaded
                         : drawable->liesUnderFigures ? marks
                                                      : onTop;
        list.ResetState();
        list.viewRight = view.right;
        list.viewUp = view.up;
        // Drawables share a list, so this remembers where the vertices of this one begin and the
        // lift leaves earlier ones alone.
        const size_t first = list.Vertices().size();
        Log::Guarded(drawable->GetObject().Name(), [&] { drawable->Draw(list); });
        if (isHidden)
            list.LiftTowardsTheEye(first, view.worldToClip, drawable->hiddenByWhatRises);
    }
    for (DrawList* list : {&inDepth, &inDepthUnderFigures, &overFaded, &marks, &onTop})
        Complete(*list, view.worldToClip);
}

void Complete(DrawList& list, const Mat4& toClip) {
    list.MergeBatches(toClip);
    // Runs after merging, over the batches that will be drawn. Pixels() is called for its effect,
    // and its result is dropped.
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.texture)
            Log::Guarded("painting a picture", [&] { batch.texture->Pixels(); });
    }
}

void WorldPass::Draw(const Shot& shot) {
    MeshPass meshes(device_, shot.lighting, shot.visuals.meshes);
    meshes.DrawSolid();
    if (shot.visuals.sea)
        backdrop_.DrawSea(shot.lighting, shot.visuals);
    if (shot.showsSky)
        backdrop_.DrawSky(shot.lighting);
    // Follows the sea and sky, so that these are already in the picture behind the clear meshes.
    meshes.DrawClear();
    DrawFlat(shot.inDepth, shot, Depth::Test);
    DrawFlat(shot.inDepthUnderFigures, shot, Depth::Test, 1, Stencil::Unmarked);
    // What shows through the faded meshes but not through the others is held against the depths before those are
    // drawn, and drawn before them: a faded mesh veils it as it veils a figure that stands over it, so that neither
    // seems to stand before the other.
    MarkSeen(shot.overFaded, shot);
    DrawFlat(shot.overFaded, shot, Depth::Ignore, 1, Stencil::Seen);
    meshes.DrawGhosts();
    DrawFlat(shot.marks, shot, Depth::Ignore, 1, Stencil::Unmarked);
    DrawFlat(shot.onTop, shot, Depth::Ignore);
}

// Draws into the stencil alone, with the depth test on. The drawing that follows ignores depth and
// goes by the marks, so a pixel where one shape of the list is seen is open to the others there
// too. The colour mask must be opened again, or later draws and clears would leave no colour.
void WorldPass::MarkSeen(const DrawList& list, const Shot& shot) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    DrawFlat(list, shot, Depth::Test, 1, Stencil::MarkSeen);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void WorldPass::DrawMeshes(const Shot& shot) {
    MeshPass meshes(device_, shot.lighting, shot.visuals.meshes);
    meshes.DrawSolid();
    meshes.DrawClear();
    meshes.DrawGhosts();
}

void WorldPass::DrawDrawables(const Shot& shot, float alpha) {
    // Keeps the layer order of Draw, which alone decides what covers what here, as depth and
    // stencil are ignored.
    for (const DrawList* list : {&shot.inDepth, &shot.inDepthUnderFigures, &shot.overFaded, &shot.marks, &shot.onTop})
        DrawFlat(*list, shot, Depth::Ignore, alpha);
}

void WorldPass::DrawFlat(const DrawList& list, const Shot& shot, Depth depth, float alpha, Stencil stencil) {
    if (list.Indices().empty())
        return;
    // Loads the whole list once; the batches are then drawn from what was loaded.
    flat_.Load(list);
    for (const DrawList::Batch& batch : list.Batches())
        flat_.Draw(batch, shot.lighting.view.worldToClip,
                   {.depth = depth, .stencil = stencil, .keepSharp = shot.isFiltered}, alpha);
}

} // namespace Engine::Gl

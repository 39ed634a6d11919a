/*
 * Gathers what the overlays draw into one list, then plays it back over the finished world in the
 * order of its batches. Flat batches go straight to the output. Models go through the world pass
 * with a stage view of their own, their meshes by way of a separate target. Collect must come
 * before Draw, which empties the list.
 */
#include "engine/render/gl/OverlayPass.h"

#include "engine/core/Log.h"
#include "engine/render/Overlay.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace Engine::Gl {
namespace {

constexpr float kDepthReach = 20000;              // in front of a canvas and behind it, in its units
constexpr Vec3 kStageLight{-0.45F, 0.6F, -0.66F}; // more from the front than the sun, since nothing is seen from above

// Maps pixels to clip space with the origin at the bottom left: at a width of 1920, x = 960 lands
// on 0.
Mat4 ScreenToClip(glm::ivec2 size) {
    return glm::orthoLH_NO<float>(0, size.x, 0, size.y, -kDepthReach, kDepthReach);
}

View StageView(const Mat4& worldToScreen, const Object& root, glm::ivec2 size) {
    View view{.worldToClip = ScreenToClip(size) * worldToScreen, .eye = root.Position() - kForward * kDepthReach};
    view.environment.towardSun = kStageLight;
    view.environment.hazeEnd = 0;
    return view;
}

Rect PixelsCovered(const Visuals& visuals, const Mat4& worldToScreen) {
    Bounds covered;
    for (const PlacedMesh& placed : visuals.meshes)
        covered.Include(placed.bounds.Transformed(worldToScreen));
    return Rect{Vec2(covered.min), Vec2(covered.max)}.Expanded(1);
}

} // namespace

void OverlayPass::Collect(std::span<Overlay* const> overlays, glm::ivec2 screenSize) {
    list_.Clear();
    for (Overlay* overlay : overlays) {
        // Keeps the state one overlay leaves behind from reaching the next.
        list_.ResetState();
        Log::Guarded(overlay->GetObject().Name(), [&] { overlay->Draw(list_); });
    }
    Complete(list_, ScreenToClip(screenSize));
}

void OverlayPass::Draw(const Output& output) {
    flat_.Load(list_);
    for (const DrawList::Batch& batch : list_.Batches()) {
        if (batch.kind == DrawList::Kind::Models) {
            DrawModels(batch, output);
        } else {
            SetScissor(batch.clip);
            flat_.Draw(batch, ScreenToClip(output.size), {});
        }
    }
    // Clears obey the scissor too, so a clip left over would limit later ones.
    SetScissor({});
    list_.Clear();
}

void OverlayPass::DrawModels(const DrawList::Batch& batch, const Output& output) {
    const Mat4& rootToWorld = batch.root->WorldMatrix();
    // A root squashed to nothing has no usable inverse. A scale of 0.00005 on each axis gives
    // about 1.3e-13 and is skipped.
    if (std::abs(glm::determinant(rootToWorld)) < 1e-12F)
        return;
    // Goes from the world back to the root, then on to the screen.
    const Mat4 worldToScreen = batch.rootToScreen * glm::inverse(rootToWorld);
    const Shot shot(StageView(worldToScreen, *batch.root, output.size), Visuals::Below(*batch.root));

    // The meshes need depth and smoothing, which the screen lacks, and must fade as one picture.
    if (!shot.visuals.meshes.empty()) {
        const Rect covered = PixelsCovered(shot.visuals, worldToScreen);
        models_.Begin(output.size, kSamples);
        // Limits the clear, the meshes and the later quad to the pixels the models can touch.
        SetScissor(batch.clip ? covered.Intersection(*batch.clip) : covered);
        Clear(kClear);
        world_.DrawMeshes(shot);
        const GLuint picture = models_.Finish();
        output.Begin();
        Apply({.blending = Blending::Over});
        BindTexture(Unit::Picture, picture);
        device_.Use(Shaders::Composite).Set("uAlpha", batch.alpha);
        device_.DrawQuad();
    }
    // The output must be bound here even when there were no meshes, and the scissor widens again
    // from their bounds to the batch's own clip.
    output.Begin();
    SetScissor(batch.clip);
    world_.DrawDrawables(shot, batch.alpha);
}

} // namespace Engine::Gl

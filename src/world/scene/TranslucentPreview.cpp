/*
 * Swaps the materials and meshes under an object for pale, translucent ones and turns its
 * colliders off, then undoes all of it. Begin records what End needs to restore, and the washed
 * meshes are kept between previews.
 */
#include "world/scene/TranslucentPreview.h"

#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <utility>

namespace TWGame {

Mesh TranslucentPreview::Washed(const Mesh& mesh) {
    Mesh washed = mesh;
    // Vertices without a colour count as white. The wash keeps alpha and moves the rest 0.65 of
    // the way to white: a channel of 0.2 becomes 0.2 + 0.8 * 0.65 = 0.72.
    washed.colors.resize(washed.positions.size(), kWhite);
    for (Color& color : washed.colors)
        color = (color + (kWhite.WithAlpha(color.a) - color) * kWash);
    return washed;
}

const MeshPtr& TranslucentPreview::WashedFor(const MeshPtr& mesh) {
    const auto known = std::ranges::find(washed_, mesh, &WashedMesh::from);
    if (known != washed_.end())
        return known->washed;
    // The reference points into the vector and lasts only until the next mesh is added, so a
    // caller must copy it at once.
    return washed_.emplace_back(mesh, std::make_shared<const Mesh>(Washed(*mesh))).washed;
}

void TranslucentPreview::Begin(Object& root, const std::function<bool(const MeshRenderer&)>& keepsItsLook) {
    // A second Begin would record the ghost itself as the initial look, and End could not bring
    // the real one back.
    if (std::exchange(isOn_, true))
        return;
    const MaterialPtr translucent = Service<Assets>().Load<const Material>(kMaterial);
    for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (keepsItsLook(*renderer))
            continue;
        initialLooks_.push_back({renderer, renderer->materials, renderer->mesh});
        std::ranges::fill(renderer->materials, translucent);
        if (renderer->mesh)
            renderer->mesh = WashedFor(renderer->mesh);
    }
    for (Collider* collider : root.GetAllInChildren<Collider>()) {
        // Only colliders that were on are noted, so End does not enable one that was off before.
        if (collider->IsEnabled())
            disabledColliders_.emplace_back(collider);
        collider->SetEnabled(false);
    }
}

void TranslucentPreview::End() {
    isOn_ = false;
    for (Look& look : std::exchange(initialLooks_, {})) {
        // The renderer may have gone while the preview was on.
        if (!look.renderer)
            continue;
        look.renderer->materials = std::move(look.materials);
        look.renderer->mesh = std::move(look.mesh);
    }
    for (const Ref<Collider>& collider : std::exchange(disabledColliders_, {})) {
        if (collider)
            collider->SetEnabled(true);
    }
}

} // namespace TWGame

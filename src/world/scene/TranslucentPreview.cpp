#include "world/scene/TranslucentPreview.h"

#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <utility>

namespace TWGame {

void TranslucentPreview::Begin(Object& root, const std::function<bool(const MeshRenderer&)>& keepsItsLook) {
    if (std::exchange(isOn_, true))
        return;
    const MaterialPtr translucent = Service<Assets>().Load<const Material>(kMaterial);
    for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (keepsItsLook(*renderer))
            continue;
        initialLooks_.push_back({renderer, renderer->materials});
        std::ranges::fill(renderer->materials, translucent);
    }
    for (Collider* collider : root.GetAllInChildren<Collider>()) {
        if (collider->IsEnabled())
            disabledColliders_.emplace_back(collider);
        collider->SetEnabled(false);
    }
}

void TranslucentPreview::End() {
    isOn_ = false;
    for (Look& look : std::exchange(initialLooks_, {})) {
        if (look.renderer)
            look.renderer->materials = std::move(look.materials);
    }
    for (const Ref<Collider>& collider : std::exchange(disabledColliders_, {})) {
        if (collider)
            collider->SetEnabled(true);
    }
}

} // namespace TWGame

#pragma once

#include "app/Prelude.h"
#include "engine/render/Material.h"

#include <functional>
#include <vector>

namespace Engine {
class Collider;
class MeshRenderer;
} // namespace Engine

namespace TWGame {

/// Turns something that is not yet bought into a ghost of itself, seen through and walked through, and back again.
class TranslucentPreview {
public:
    static constexpr char kMaterial[] = "Materials/ConstructionAlphaMaterial";

    /// Does nothing while a preview is on. Renderers that `keepsItsLook` picks stay as they are.
    void Begin(Object& root, const std::function<bool(const Engine::MeshRenderer&)>& keepsItsLook);
    /// Gives each renderer its own materials back, and enables the colliders that were enabled before.
    void End();

private:
    struct Look {
        Ref<Engine::MeshRenderer> renderer;
        std::vector<Engine::MaterialPtr> materials;
    };

    std::vector<Look> initialLooks_;
    std::vector<Ref<Engine::Collider>> disabledColliders_;
    bool isOn_ = false;
};

} // namespace TWGame

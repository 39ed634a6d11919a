#pragma once

#include "app/Prelude.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <functional>
#include <vector>

namespace Engine {
class Collider;
class MeshRenderer;
} // namespace Engine

namespace TWGame {

/// Turns something that is not yet bought into a ghost of itself, seen through and walked through, and back again. The
/// ghost is drawn as a plan of what is to come, pale and of one hue: its own colours washed out and tinted by the
/// material, so that it never reads as a building that fades because it stands in the way.
class TranslucentPreview {
public:
    static constexpr char kMaterial[] = "Materials/ConstructionAlphaMaterial";
    /// How far each colour of the ghost is washed towards white before the material tints it: what is left of its own
    /// colours only tells its parts apart.
    static constexpr float kWash = 0.65f;

    /// Does nothing while a preview is on. Renderers that `keepsItsLook` picks stay as they are.
    void Begin(Object& root, const std::function<bool(const Engine::MeshRenderer&)>& keepsItsLook);
    /// Gives each renderer its own mesh and materials back, and enables the colliders that were enabled before.
    void End();

    /// The mesh with its colours washed out, as the ghost draws it.
    static Engine::Mesh Washed(const Engine::Mesh& mesh);

private:
    struct Look {
        Ref<Engine::MeshRenderer> renderer;
        std::vector<Engine::MaterialPtr> materials;
        Engine::MeshPtr mesh;
    };
    struct WashedMesh {
        Engine::MeshPtr from;
        Engine::MeshPtr washed;
    };

    const Engine::MeshPtr& WashedFor(const Engine::MeshPtr& mesh);

    std::vector<Look> initialLooks_;
    std::vector<Ref<Engine::Collider>> disabledColliders_;
    std::vector<WashedMesh> washed_; ///< made once for each mesh, so a ghost shown again is not sent anew
    bool isOn_ = false;
};

} // namespace TWGame

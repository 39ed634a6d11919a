/*
 * Each frame a ray is cast straight down from the object, and a flat translucent disc is laid
 * where it meets the ground. The disc is built once in Start as a child of that object, and
 * LateUpdate then places it anew each frame, so it does not simply ride along with its parent.
 */
#include "content/scene/GroundShadow.h"

#include "app/Layers.h"
#include "content/kit/Models.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

#include <optional>

using namespace Engine;

namespace Content {
namespace {

constexpr float kAboveTheGround = 0.06f; // clear of the tiles and the grass
constexpr Color kShade{0.05f, 0.08f, 0.1f, 0.28f};
constexpr int kSides = 20;

Model Disc() {
    Model model;
    model.Disc(GroundShadow::kRadius, {1, 1, 1, 1}, kSides);
    return model;
}

} // namespace

void GroundShadow::Start() {
    Object& disc = GetObject().AddChild("GroundShadow");
    MeshRenderer& renderer = AttachModel(disc, "GroundShadow", Disc);
    renderer.materials = {MakeMaterial({.shading = Shading::Unlit, .tint = kShade, .translucent = true})};
    renderer.castsShadow = false;
    disc_ = disc;
}

void GroundShadow::LateUpdate() {
    if (!disc_)
        return;
    const Vec3 from = GetObject().Position();
    const std::optional<RayHit> ground =
        Service<Physics>().Raycast({.origin = from, .direction = {0, -1, 0}}, kLongestDrop,
                                   {.layers = TWGame::Layers::kGroundMask, .triggers = false});
    disc_->SetActive(ground.has_value());
    // The rotation is reset to none every time, so a flyer that banks or turns does not tilt its
    // disc.
    if (ground)
        disc_->SetPosition(ground->point + Vec3(0, kAboveTheGround, 0)).SetRotation(Quat(1, 0, 0, 0));
}

} // namespace Content

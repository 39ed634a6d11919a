/*
 * Fades a tall model's parts while the avatar stands in a rectangle on its north side, and brings
 * them back after. AddSeeThrough measures the model once and derives that rectangle; the component
 * then only tests the avatar's offset against it each frame.
 */
#include "content/scene/SeeThrough.h"

#include "app/Tags.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace Content {

using namespace Engine;

namespace {

constexpr float kThinnedAlpha = 0.4f;
constexpr float kFadeSpeed = 4; // alpha a second
constexpr float kLowestToHide = 6.5f;
constexpr float kAvatarWaist = 1.6f;
constexpr float kHiddenPerHeight = 1.19f; // the camera looks north and 40 degrees down
constexpr float kHidingWidth = 0.6f;      // of the whole: a building narrows towards the top

} // namespace

SeeThrough::SeeThrough(std::vector<Ref<MeshRenderer>> renderers, Rect behind)
    : renderers_(std::move(renderers)), behind_(behind) {}

void SeeThrough::Update() {
    const float wanted = HidesAvatar() ? kThinnedAlpha : 1;
    if (alpha_ == wanted)
        return;
    // From 1 down to 0.4 at 4 a second takes 0.15 seconds.
    alpha_ = MoveTowards(alpha_, wanted, Time::Delta() * kFadeSpeed);
    // Back at full alpha, the parts get the default material, whatever they had before.
    const MaterialPtr material =
        alpha_ < 1 ? MakeMaterial({.tint = {1, 1, 1, alpha_}, .translucent = true}) : Material::Default();
    for (const Ref<MeshRenderer>& renderer : renderers_)
        renderer->materials = {material};
}

bool SeeThrough::HidesAvatar() const {
    const Object* avatar = Object::FindWithTag(TWGame::TWConstant::PLAYER_TAG);
    if (!avatar)
        return false;
    // Compared along x and z without the object's rotation.
    const Vec3 offset = avatar->Position() - GetObject().Position();
    return behind_.Contains({offset.x, offset.z});
}

void AddSeeThrough(Object& parent, Object& model) {
    std::vector<Ref<MeshRenderer>> parts;
    Bounds bounds;
    for (MeshRenderer* part : model.GetAllInChildren<MeshRenderer>()) {
        parts.emplace_back(part);
        bounds.Include(part->LocalBounds());
    }
    if (bounds.max.y < kLowestToHide)
        return;
    const float halfWidth = bounds.Size().x / 2 * kHidingWidth;
    // A top 10 high hides the waist up to (10 - 1.6) * 1.19, about 10, to the north.
    const float reach = (bounds.max.y - kAvatarWaist) * kHiddenPerHeight;
    parent.Add<SeeThrough>(std::move(parts), Rect{{-halfWidth, 0}, {halfWidth, reach}});
}

} // namespace Content

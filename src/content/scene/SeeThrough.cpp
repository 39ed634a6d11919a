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

} // namespace

SeeThrough::SeeThrough(MeshRenderer& renderer, Rect behind) : renderer_(renderer), behind_(behind) {}

void SeeThrough::Update() {
    const float wanted = HidesAvatar() ? kThinnedAlpha : 1;
    if (alpha_ == wanted)
        return;
    alpha_ = MoveTowards(alpha_, wanted, Time::Delta() * kFadeSpeed);
    renderer_->materials = {alpha_ < 1 ? MakeMaterial({.tint = {1, 1, 1, alpha_}, .translucent = true})
                                       : Material::Default()};
}

bool SeeThrough::HidesAvatar() const {
    const Object* avatar = Object::FindWithTag(TWGame::TWConstant::PLAYER_TAG);
    if (!avatar)
        return false;
    const Vec3 offset = avatar->Position() - GetObject().Position();
    return behind_.Contains({offset.x, offset.z});
}

} // namespace Content

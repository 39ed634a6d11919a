/*
 * Fills the background of a view with one quad for the sea and one for the sky. The sea needs a
 * map of the distance to land, which is kept between calls and rebuilt only when the land differs.
 * The sky is left out when the view does not reach above the eye's height.
 */
#include "engine/render/gl/BackdropPass.h"

#include "engine/render/Sea.h"
#include "engine/render/WaterMaps.h"
#include "engine/render/gl/State.h"

namespace Engine::Gl {

// `visuals.sea` must be set, as it is read without a test.
void BackdropPass::DrawSea(const Lighting& lighting, const Visuals& visuals) {
    BindShore(visuals.land);
    Apply({.depth = Depth::TestAndWrite});
    Program& program = lighting.Use(device_, Shaders::Sea);
    program.Set("uLevelAndReach", Vec2(visuals.seaLevel, lighting.view.farPlane));
    program.Set("uShoreArea", Vec4(shoreArea_.min, 1.0F / shoreArea_.Size()));
    program.Set("uShoreReach", ShoreMap::kReach);
    program.Set("uDeep", visuals.sea->deep);
    program.Set("uShallow", visuals.sea->shallow);
    program.Set("uFoam", visuals.sea->foam);
    device_.DrawQuad();
}

void BackdropPass::DrawSky(const Lighting& lighting) {
    const View& view = lighting.view;
    const Mat4 clipToWorld = glm::inverse(view.worldToClip);
    // Tests the two upper corners of the picture on the far plane; both are needed because a
    // tilted camera can raise just one.
    const bool skyInView =
        Project(clipToWorld, {-1, 1, 1}).y > view.eye.y || Project(clipToWorld, {1, 1, 1}).y > view.eye.y;
    if (!skyInView) {
        return;
    }
    Apply({.depth = Depth::Test});
    Program& program = lighting.Use(device_, Shaders::Sky);
    program.Set("uClipToWorld", clipToWorld);
    program.Set("uZenith", view.environment.zenith);
    device_.DrawQuad();
}

void BackdropPass::BindShore(const std::vector<Rect>& land) {
    // Binding comes first because `Upload` fills the bound texture. An optional without a value
    // differs even from an empty list, so the first call makes a map in any case.
    BindTexture(Unit::Shore, shore_);
    if (mappedLand_ != land) {
        const ShoreMap map = MakeShoreMap(land);
        Upload(map.distances);
        SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
        shoreArea_ = map.area;
        mappedLand_ = land;
    }
}

} // namespace Engine::Gl

/*
 * Runs whole frames and single photographs. A frame collects the overlays, draws each camera's
 * view into a scene target at a chosen resolution, copies that to the output and puts the overlays
 * on top. A photograph draws one subject into a target and shadow maps of its own, then restores
 * the usual maps.
 */
#include "engine/render/gl/Renderer.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace Engine::Gl {
namespace {

constexpr int kStillShadowSize = 2048;
constexpr int kMovingShadowSize = 1024;
constexpr int kPhotoShadowSize = 1024;
constexpr float kShadowDistance = 125; // from the camera
constexpr float kShadowCeiling = 12;   // little that is higher has a shadow fall on it
constexpr double kWaterPeriod = 1000;  // seconds after which all the water's motions repeat

View ViewOf(const Camera& camera, glm::ivec2 size) {
    const Object& object = camera.GetObject();
    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    return {.worldToClip = camera.ProjectionMatrix(aspect) * camera.ViewMatrix(),
            .eye = object.Position(),
            .right = object.Rotation() * kRight,
            .up = object.Rotation() * kUp,
            .farPlane = camera.farPlane,
            .environment = Service<Environment>(),
            .time = static_cast<float>(std::fmod(Time::Now(), kWaterPeriod))};
}

// Where the corners of the view cut the slab of air that shadows are wanted in.
std::vector<Vec3> ShadowHull(const View& view) {
    const Mat4 clipToWorld = glm::inverse(view.worldToClip);
    std::vector<Vec3> hull;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec3 start = Project(clipToWorld, {corner, -1});
        const Vec3 direction = glm::normalize(Project(clipToWorld, {corner, 1}) - start);
        for (const float height : {0.0F, kShadowCeiling}) {
            // From a height of 20 with a slope of -0.5, the ray meets the ground after 40 and the
            // ceiling after 16. Level or rising rays divide by 0.001 instead, and those that start
            // above `height` end up at the clamp of 125. A start below `height` gives a negative
            // distance, clamped to the start itself.
            const float distance = (start.y - height) / std::max(-direction.y, 0.001F);
            Vec3 point = start + direction * std::clamp(distance, 0.0F, kShadowDistance);
            // A level ray from above the ceiling never comes down to it, so its end is lowered to
            // 12.
            point.y = std::min(point.y, kShadowCeiling);
            hull.push_back(point);
        }
    }
    return hull;
}

} // namespace

Renderer::Renderer() : shadows_(device_, kStillShadowSize, kMovingShadowSize) {}

void Renderer::DrawToWindow(glm::ivec2 size, const Quality& quality) {
    DrawFrame({0, size}, quality, false);
}

Image Renderer::Screenshot(glm::ivec2 size) {
    DrawFrame(screenshot_.Begin(size, 0), {}, true);
    return screenshot_.Read();
}

Image Renderer::Photograph(Object& subject, const Photo& photo) {
    Visuals visuals = Visuals::Below(subject);
    // Taken before the scenery joins in, so the subject alone decides the framing and the area of
    // the shadows.
    const std::vector<Vec3> points = visuals.Points();
    if (photo.scenery) {
        Visuals scenery = Visuals::Below(*photo.scenery);
        std::ranges::move(scenery.meshes, std::back_inserter(visuals.meshes));
        visuals.sea = scenery.sea;
    }
    Shot shot(photo.Frame(points), std::move(visuals));

    // Made at the first photograph and kept, apart from the window's maps, so that a photograph
    // leaves those as they were.
    if (!photoShadows_)
        photoShadows_.emplace(device_, kPhotoShadowSize, kPhotoShadowSize / 2);
    // Without points the lookup keeps its defaults.
    if (!points.empty())
        shot.lighting.shadows =
            photoShadows_->Draw(shot.visuals.meshes, points, shot.lighting.view.environment.towardSun, true);
    photo_.Begin(photo.size, photo.smoothEdges ? kSamples : 0);
    photoShadows_->Bind();
    SetScissor({});
    Clear(photo.background);
    world_.Draw(shot);
    photo_.Finish();
    // Later drawing expects the usual maps on the shadow units.
    shadows_.Bind();
    return photo_.Read();
}

void Renderer::DrawFrame(const Output& output, const Quality& quality, bool catchUp) {
    const Viewers viewers = Viewers::InWorld();
    // The overlays' own code runs here, ahead of all drawing.
    overlays_.Collect(viewers.overlays, output.size);
    shadows_.Bind();

    if (viewers.cameras.empty()) {
        output.Begin();
        Clear(kBlack);
    } else {
        // A resolution of 0.5 turns 1920 by 1080 into 960 by 540. The lower bound of 1 keeps a
        // tiny or minimised window from giving an empty target or a division by zero in the
        // aspect.
        const glm::ivec2 size = glm::max(glm::ivec2(Vec2(output.size) * quality.resolution), 1);
        DrawCameras(viewers, size, quality, catchUp);
        BindTexture(Unit::Picture, scene_.Finish());
        output.Begin();
        Apply({});
        // Edges are smoothed in this copy only when multisampling has not already done so.
        Program& program = device_.Use(Shaders::Composite, quality.multisample ? 0U : Shaders::kSmoothEdges);
        program.Set("uAlpha", 1.0F);
        // One pixel of the scene, not of the output, as the shader steps through the scene's
        // picture.
        program.Set("uTexel", 1.0F / Vec2(size));
        device_.DrawQuad();
    }
    overlays_.Draw(output);
    stats_ = device_.EndFrame();
    // Must follow the assignment above, which replaces the whole of `stats_`.
    stats_.quality = quality;
}

void Renderer::DrawCameras(const Viewers& viewers, glm::ivec2 size, const Quality& quality, bool catchUp) {
    const std::vector<Camera*>& cameras = viewers.cameras;
    for (const Camera* camera : cameras) {
        const View view = ViewOf(*camera, size);
        // The maps and the fades follow one view; any further camera adds something small to it, and does without.
        const bool isFirst = camera == cameras.front();
        Visuals visuals = Visuals::InWorld(view, camera->cullingMask, viewers.scenery);
        if (isFirst)
            sightLines_.Apply(visuals, view.eye, camera->keepInSight, Time::Now());
        Shot shot(view, std::move(visuals));
        shot.lighting.softShadows = quality.multisample;
        shot.isFiltered = !quality.multisample;
        shot.showsSky = camera->clear == Camera::Clear::Sky;
        if (isFirst)
            shot.lighting.shadows =
                shadows_.Draw(shot.visuals.meshes, ShadowHull(view), view.environment.towardSun, catchUp);
        // Comes after the shadow maps are drawn, since those have targets of their own.
        scene_.Begin(size, quality.multisample ? kSamples : 0);
        shadows_.Bind();
        // The first camera clears colour whatever its setting, or the last frame would show
        // through. A later one set to Depth keeps the picture so far and draws over it.
        if (isFirst || camera->clear != Camera::Clear::Depth)
            Clear(shot.showsSky ? view.environment.horizon : camera->background.WithAlpha(1));
        else
            ClearDepth();
        world_.Draw(shot);
    }
}

} // namespace Engine::Gl

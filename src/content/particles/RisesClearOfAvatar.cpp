#include "content/particles/RisesClearOfAvatar.h"

#include "app/Layers.h"
#include "app/Tags.h"
#include "content/facilities/CardPlacement.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace Content {

using namespace Engine;

namespace {

constexpr float kClearance = 8; // canvas units between her hat and the lowest of them
constexpr float kNearHer = 15;  // in the world: farther off, nothing of it is drawn near her on the screen

/// Whether `drawn` lies over her figure, or below its top, where rising would carry it across her.
bool InHerWay(const Rect& drawn, const Rect& figure) {
    return drawn.max.x > figure.min.x && drawn.min.x < figure.max.x && drawn.min.y < figure.max.y &&
           drawn.max.y > figure.min.y;
}

} // namespace

void RisesClearOfAvatar::LateUpdate() {
    Object& object = GetObject();
    if (!rest_)
        rest_ = object.LocalPosition();
    object.SetLocalPosition(*rest_);
    const Ref<Camera> camera = Camera::Main();
    const Object* avatar = Object::FindWithTag(TWGame::TWConstant::PLAYER_TAG);
    // A close-up that leaves her figure out, as the stroke's, sees nothing of her to keep clear of.
    const bool seesHer = camera && avatar &&
                         (camera->cullingMask & TWGame::Layers::Mask(TWGame::Layers::kAvatarFigure)) != 0 &&
                         glm::distance(avatar->Position(), object.Position()) < kNearHer;
    const auto figure = seesHer ? FigureFromAbove(*camera) : std::nullopt;
    const std::vector<ParticleEffect*> effects = object.GetAllInChildren<ParticleEffect>();
    const bool isPlaying = std::ranges::any_of(effects, &ParticleEffect::IsPlaying);
    if (!figure) {
        if (!isPlaying)
            lift_ = 0;
        object.SetPosition(object.Position() + kUp * lift_);
        return;
    }
    const Rect clear{figure->min, figure->max + Vec2(0, kClearance * ScreenCanvas::PixelsPerUnit())};
    const Vec3 at = object.Position();
    const float pixelsPerRise = camera->WorldToScreen(at + kUp).y - camera->WorldToScreen(at).y;
    if (pixelsPerRise <= 0)
        return;
    // Where the next of them start: round its place, lifted as far as that must go.
    float needed = 0;
    if (const auto start = BoundsOnScreen(*camera, {at - Vec3(reach), at + Vec3(reach)});
        start && InHerWay(*start, clear))
        needed = (clear.max.y - start->min.y) / pixelsPerRise;
    // While they play it only rises, with those in the air that follow it: here they are drawn as from its own place.
    if (isPlaying) {
        float lowest = clear.max.y;
        for (const ParticleEffect* effect : effects) {
            if (!effect->settings.followsEmitter)
                continue;
            for (const Bounds& particle : effect->DrawnParticles()) {
                if (const auto drawn = BoundsOnScreen(*camera, particle); drawn && InHerWay(*drawn, clear))
                    lowest = std::min(lowest, drawn->min.y);
            }
        }
        lift_ = std::max({lift_, needed, (clear.max.y - lowest) / pixelsPerRise});
    } else {
        lift_ = needed;
    }
    object.SetPosition(at + kUp * lift_);
}

} // namespace Content

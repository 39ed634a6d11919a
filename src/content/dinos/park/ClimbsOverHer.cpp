#include "content/dinos/park/ClimbsOverHer.h"

#include "content/facilities/CardPlacement.h"
#include "engine/core/Bounds.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <optional>

namespace Content {

using namespace Engine;

namespace {

constexpr float kRoom = 10;         // canvas units, between her figure and its figure
constexpr float kNearing = 2;       // of her height on the screen, over which it begins to climb as it comes near
constexpr float kClimbSpeed = 18;   // units a second, up or down
constexpr int kClimbSteps = 12;     // halvings, in finding how far it must climb
constexpr float kWingsReach = 1.2f; // of its figure at rest, with its wings beating

float SmoothStep(float from, float to, float value) {
    const float t = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// Where the figure is drawn on the screen, in pixels, raised by that much.
std::optional<Rect> DrawnAt(const Camera& camera, const MeshRenderer& figure, float climb) {
    const Bounds rest = figure.mesh->ComputeBounds();
    const Vec3 middle = rest.Center();
    const Vec3 half = rest.Size() * (kWingsReach / 2);
    const Mat4 toWorld = figure.GetObject().WorldMatrix();
    std::optional<Rect> drawn;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local = middle + half * Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vec3 at = camera.WorldToScreen(Vec3(toWorld * Vec4(local, 1)) + kUp * climb);
        if (at.z <= 0)
            return std::nullopt; // by the eye, or behind it
        const Vec2 point(at);
        drawn = drawn ? Rect{glm::min(drawn->min, point), glm::max(drawn->max, point)} : Rect{point, point};
    }
    return drawn;
}

/// How far it climbs, drawn there: none clear of her, and as far as clears her hat with room where it would be drawn
/// over her or close beside her, so that it comes and goes as smoothly as it flies on.
float ClimbFor(const Camera& camera, const MeshRenderer& figure, const Rect& her) {
    const auto drawn = DrawnAt(camera, figure, 0);
    if (!drawn)
        return 0;
    const Rect kept = her.Expanded(kRoom * ScreenCanvas::PixelsPerUnit());
    const float nearing = kNearing * her.Size().y;
    const float aside = std::max({kept.min.x - drawn->max.x, drawn->min.x - kept.max.x, 0.0f});
    const float below = std::max(kept.min.y - drawn->max.y, 0.0f);
    const float share = (1 - SmoothStep(0, nearing, aside)) * (1 - SmoothStep(0, nearing, below));
    if (share <= 0 || drawn->min.y >= kept.max.y)
        return 0;
    // Higher, it is drawn higher on the screen, from wherever the camera looks down on it.
    float low = 0;
    float high = ClimbsOverHer::kHighestClimb;
    for (int step = 0; step < kClimbSteps; ++step) {
        const float climb = (low + high) / 2;
        const auto at = DrawnAt(camera, figure, climb);
        (at && at->min.y >= kept.max.y ? high : low) = climb;
    }
    return high * share;
}

} // namespace

void ClimbsOverHer::Start() {
    if (animal)
        scale_ = animal->LocalScale();
}

void ClimbsOverHer::LateUpdate() {
    if (!animal)
        return;
    // Its presenter draws it over its flight in every frame that it flies; where it did not, it is where it was left.
    const Vec3 flight = animal->Position() == placed_ ? placed_ - kUp * climb_ : animal->Position();
    animal->SetPosition(flight);
    const Ref<Camera> camera = Camera::Main();
    const auto her = camera ? AvatarOnScreen(*camera) : std::nullopt;
    const MeshRenderer* figure = animal->GetInChildren<MeshRenderer>();
    const float wanted = her && figure && figure->mesh ? ClimbFor(*camera, *figure, *her) : 0;
    climb_ = MoveTowards(climb_, wanted, kClimbSpeed * Time::Delta());
    placed_ = flight + kUp * climb_;
    animal->SetPosition(placed_);
    if (camera) {
        const float fromEye = glm::distance(camera->GetObject().Position(), placed_);
        animal->SetLocalScale(scale_ * std::min(fromEye / kFullSizeWithin, 1.0f));
    }
}

} // namespace Content

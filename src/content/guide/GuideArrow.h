#pragma once

#include "engine/core/Math.h"
#include "engine/core/Rect.h"

#include <array>
#include <optional>
#include <vector>

namespace Engine {
class Camera;
class Drawable;
class Object;
} // namespace Engine

namespace Content {

/// The ring that the guide lays round a goal that is not a pad: the middle of its band, and its outer edge, from the
/// goal's middle.
inline constexpr float kGuideRingRadius = 1.75f;
inline constexpr float kGuideRingRim = kGuideRingRadius + 0.3f;
/// How far along the way from her feet the chevrons run at the most.
inline constexpr float kGuideChevronsReach = 12;

/// Gives `carrier` the guidance arrow: chevrons that run from its feet towards the target, and on the target a ring
/// with a bouncing pointer. Returns the object that has the ArrowGuiderPresenter.
Engine::Object& AddGuideArrow(Engine::Object& carrier);

/// The corners of what the guide's pointer takes up over all of its bounce, in the world, while it shows.
std::optional<std::array<Engine::Vec3, 4>> GuidePointerRoom(const Engine::Camera& camera);

/// What draws the guide's pointer among the signs over the park, while it shows.
const Engine::Drawable* GuidePointerLook();

/// The corners of the way that the guide's chevrons run while they show, from the avatar's feet to the goal: round what
/// the avatar would bump into, and round the price boards and doorsteps that are not the goal.
std::vector<Engine::Vec3> GuideTrail();

/// Which way the chevron that shows nearest the avatar's feet points, level, while they show: where a newcomer sets
/// out.
std::optional<Engine::Vec3> GuideNearestChevron();

/// A chevron of the guide's, as it is drawn on the ground: where it stands, which way it points, level, and the corners
/// of its outline.
struct GuideChevron {
    Engine::Vec3 at;
    Engine::Vec3 pointing;
    std::vector<Engine::Vec3> outline;
};

/// The chevrons as they are drawn now, from the avatar's feet on, while they show.
std::vector<GuideChevron> GuideChevrons();

/// Where the guide's chevrons and its pointer are drawn on the screen, in pixels, while they show: a box round each
/// stretch of the chevrons' trail, and one round the pointer over all of its bounce.
std::vector<Engine::Rect> GuideArrowOnScreen(const Engine::Camera& camera);

} // namespace Content

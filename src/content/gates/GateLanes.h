#pragma once

#include "content/kit/Model.h"

#include <optional>
#include <vector>

// What a gate has on the ground. It is all low or slim, so that the crowd is seen between it.
namespace Content {

/// Places across a gate, in its own x. Its ticket booth stands out in front of the east foot of the arch, by the lanes
/// that it sells tickets for, so that the way north through the middle of the gate is open.
struct GatePlan {
    std::vector<float> lanes;
    float laneWidth = 0;
    std::vector<float> posts; ///< between the lanes
    std::optional<float> wayOut{};
    float halfSpan = 0; ///< to the middle of a foot of the arch
    Vec2 booth{};       ///< x and z
    Color color;
};

/// The ticket reader on each post, across and from south to north, and the middle of it south of the post: the rope
/// behind it is low and slack, and the avatar steps over it. It is slim, so that between two readers the main gate's
/// middle lane is wide enough for the way that the guide's chevrons show, which keeps the avatar's whole body clear of
/// them, rounded out to the navigation cells: with wider readers it closed, and the chevrons led round by the next lane
/// from an avatar that stood in it, first back the way she came.
inline constexpr Vec2 kReaderFoot{0.3f, 1.1f};
inline constexpr float kReaderOffset = -0.4f;

/// Where the main gate's ticket booth stands, in its own x and z: by its lanes, and far enough south of the foot of the
/// east statue, and of the end of the wall along the water east of it while the land there is not yet open, for the
/// avatar's body to pass between them with room to spare, on her way from the east lane to the doorstep south-east of
/// the booth. Nearer, the gaps looked open and were not: she stuck in a pocket between the booth, the statue's foot
/// and the wall.
inline constexpr Vec2 kMainGateBooth{7.3f, -6.2f};

/// A carpet with arrows for each lane, and for the way out.
Model GateFloor(const GatePlan& plan);
/// The posts between the lanes.
Model GateBarriers(const GatePlan& plan);
/// The ticket booth, at `booth`. It is a model of its own, so that it stays whole while a post before the guide's way
/// through a lane fades.
Model GateBooth(const GatePlan& plan);

} // namespace Content

#pragma once

#include "content/kit/Model.h"

#include <vector>

// The pirate ship's models. All five stages come from one plan: each is longer, taller and more richly fitted out.
namespace Content::Rides {

struct ShipDesign {
    int stage = 1; ///< 1 to 5
    float length = 0;
    float beam = 0;
    float axleHeight = 0;
    int benches = 0;
    Color hull;
    Color trim;
    Color sail;
    Color stripe; ///< of the sails and the awning
    Color frame;
    Color figurehead;
};

/// The ship swings from east to west at this depth of the plot. Its frame stands behind it, so as not to hide it.
inline constexpr float kShipZ = 0.7f;
inline constexpr float kFrameZ = 3.5f;

// The way aboard, in the plot's space: a ramp along the south edge, climbing west to a platform.
inline constexpr float kRampZ = -4.7f;
inline constexpr float kRampHalfWidth = 1.3f;
inline constexpr float kRampFootX = 5.5f;
inline constexpr float kRampHeadX = -1;
inline constexpr float kPlatformHeight = 1.83f;
inline constexpr float kPlatformWestX = -8.2f;
inline constexpr float kPlatformNorthZ = -1.7f;

/// What swings, with its origin on the axle and its bow to the east.
Model Ship(const ShipDesign& design);
/// Where the riders' feet are in that model, the side nearer the camera first.
std::vector<Vec3> SeatPlaces(const ShipDesign& design);

Model Frame(const ShipDesign& design);
/// The lagoon under the ship, and what lies about on its beach.
Model Cove(const ShipDesign& design);
/// The ramp and the platform.
Model Jetty(const ShipDesign& design);

} // namespace Content::Rides

#pragma once

#include "content/island/Side.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Content::Island {

using Engine::Rect;
using Engine::Vec2;
using Engine::Vec3;

inline constexpr float kTileSize = 17.78F;
inline constexpr float kHalfTile = kTileSize / 2;
inline constexpr float kWalkHeight = 3; ///< above a tile's origin
inline constexpr float kPlateauRise = 8;
inline constexpr float kPadSize = 3.2F;    ///< the square that is kept clear for a price board
inline constexpr float kPoolDepth = 0.75F; ///< of the water in a flooded nest, whose bed is at walking height
inline constexpr float kTurfHeight = kWalkHeight - 0.08F; ///< a little lower, so that roads and nests lie on top of it

enum class Form { Plain, Bridge, Slope };

/// A dig site, which holds either an egg or a fossil: the other id is empty.
struct RelicPlan {
    std::string id;
    std::string dinoID;
    std::string fossilID;
    Vec3 at;
};

/// Where the player walks in to collect a nest's takings. The fence has a gateway on that side.
struct NestEntrance {
    Side side;
    Vec3 at;
};

/// A ground's share of a nest.
struct NestPlan {
    std::string id;
    std::string terrain;
    Vec3 upgradeBoard;
    Rect pen; ///< where dinosaurs may walk
    std::vector<Vec3> dinoPoints;
    std::optional<NestEntrance> entrance; ///< on the nest's first ground only
};

/// One piece of scenery in its place.
struct Placement {
    std::string kind;
    Vec2 at;
    float turn = 0;
    float scale = 1;
};

/// What stands where on one ground: its rows of "Data/GroundItems" and "Data/IslandItems". Everything is in the
/// ground's own space; points lie at walking height, and rectangles are x and z.
struct GroundPlan {
    std::string id;
    int row = 0;
    int column = 0;
    Form form = Form::Plain;
    bool onPlateau = false;
    std::string landscape;

    std::vector<Rect> roads;     ///< a bridge or a slope has exactly one, running north
    std::optional<float> pier;   ///< x of a quay's pier
    std::vector<Rect> plots;     ///< the footprints of buildings
    std::vector<Vec3> clearings; ///< the buildings' price boards, and other spots kept free of scenery
    std::map<Side, Vec3> boards; ///< the price boards that open neighbours
    std::vector<Vec3> roadPoints;
    std::vector<RelicPlan> relics;
    std::optional<NestPlan> nest;
    std::vector<Placement> props; ///< scenery placed by hand

    /// The ground's origin in the world.
    Vec3 Origin() const {
        return {static_cast<float>(column) * kTileSize, onPlateau ? kPlateauRise : 0,
                static_cast<float>(row) * kTileSize};
    }

    /// A number of its own, so that the ground looks the same on every launch.
    int Seed() const { return row * 101 + column * 7 + 1000; }
};

inline Vec2 XZ(Vec3 point) {
    return {point.x, point.z};
}

inline Vec3 AtHeight(Vec2 point, float y) {
    return {point.x, y, point.y};
}

} // namespace Content::Island

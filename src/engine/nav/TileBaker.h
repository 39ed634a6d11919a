#pragma once

#include "engine/core/Math.h"
#include "engine/nav/NavAgentType.h"

#include <compare>
#include <span>

namespace Engine {

// Turns floor triangles into the square tiles that a navigation mesh is made of. Tiles lie on one fixed world grid,
// so a tile whose triangles have not changed never needs baking again.
class TileBaker {
public:
    static constexpr float kTileSize = 16.0f; // units

    struct Coord {
        int x = 0;
        int z = 0;
        auto operator<=>(const Coord&) const = default;
    };

    // Detour's tile format; whoever receives it frees it. Empty when nothing on the tile is walkable.
    struct Data {
        unsigned char* bytes = nullptr;
        int size = 0;
    };

    explicit TileBaker(NavAgentType type);

    // How far outside a tile a triangle can lie and still shape it.
    float Margin() const;

    // The area of the ground under `costly` triangles, which a way crosses only at a cost (`NavMesh`).
    static constexpr unsigned char kCostlyArea = 1;

    // `triangles` holds three world points for each triangle, wound to face up; the ground under `costly` ones, seen
    // from above, is marked as costly to cross.
    Data Bake(Coord tile, std::span<const Vec3> triangles, std::span<const Vec3> costly = {}) const;

private:
    NavAgentType type_;
};

} // namespace Engine

#pragma once

#include "engine/core/Math.h"
#include "engine/nav/NavAgentType.h"
#include "engine/nav/TileBaker.h"

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

// A way across a navigation mesh.
struct NavPath {
    std::vector<Vec3> corners; // from the start to the end, both included; empty when there is no mesh to walk on
    bool complete = false;     // false when it only comes as near to the goal as it can

    float Length() const;
};

// Where one kind of walker can go. It is baked from floor triangles, tile by tile, and answers where the nearest
// walkable point is and how to get from one point to another.
class NavMesh {
public:
    static constexpr int kMaxRoutePolygons = 255;

    struct Spot {
        unsigned int polygon = 0;
        Vec3 point{};
    };

    // The polygons to cross on the way to `end`.
    struct Route {
        std::vector<unsigned int> polygons;
        Vec3 end{};
        bool complete = false;
    };

    explicit NavMesh(const NavAgentType& type);
    ~NavMesh();

    // Takes three world points for each triangle, in either winding. The floor under the `costly` ones, and as far
    // round them as the walker keeps clear of a wall, counts as a long way to cross, so that a way goes well round to
    // cross as little of it as it can. Returns how many tiles had to change.
    int Rebuild(std::span<const Vec3> triangles, std::span<const Vec3> costly = {});

    // The walkable point nearest to `point`, if there is one within `maxDistance`.
    std::optional<Vec3> Sample(Vec3 point, float maxDistance) const;

    // Ends that lie off the mesh mean the nearest points on it.
    NavPath FindPath(Vec3 from, Vec3 to) const;

    // For the crowd, which walks polygon by polygon.
    std::optional<Spot> Locate(Vec3 point, float maxDistance) const;
    Route FindRoute(const Spot& from, Vec3 to) const;
    std::vector<Vec3> Corners(Vec3 from, Vec3 to, std::span<const unsigned int> polygons) const;
    dtNavMesh& Native() { return *mesh_; }

private:
    struct TileTriangles {
        std::vector<Vec3> floor;
        std::vector<Vec3> costly;
        bool operator==(const TileTriangles&) const = default;
    };
    using Tiles = std::map<TileBaker::Coord, TileTriangles>;

    Tiles SortIntoTiles(std::span<const Vec3> triangles, std::span<const Vec3> costly) const;
    void RemoveTile(TileBaker::Coord tile);
    void AddTile(TileBaker::Coord tile, const TileTriangles& triangles);

    TileBaker baker_;
    Tiles baked_;
    std::unique_ptr<dtNavMesh> mesh_;
    std::unique_ptr<dtNavMeshQuery> query_;
};

} // namespace Engine

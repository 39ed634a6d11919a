/*
 * Keeps a tiled Detour mesh in line with the floors and answers searches on it. Rebuild sorts the
 * triangles by tile, compares them with those of the last build in baked_ and bakes only the tiles
 * that differ. For a search, Locate pulls a point onto the mesh, FindRoute gives the polygons to
 * cross, and Corners pulls those taut into a line of points. FindPath chains the three.
 */
#include "engine/nav/NavMesh.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

// Detour packs salt, tile and polygon into a 32-bit reference and wants at least 10 bits of salt.
// 2048 tiles take 11 bits and 1024 polygons 10, which leaves 11; doubling both would make init
// fail.
constexpr int kMaxTiles = 2048;
constexpr int kMaxPolygonsPerTile = 1024;
constexpr int kMaxSearchNodes = 8192;
constexpr float kFirstSearchRadius = 1.0f;
constexpr float kAnyDistance = 1024.0f;
// What a step over costly ground counts for, in steps elsewhere. A strip of it a couple of units wide then counts for
// a walk of some two hundred, so a way goes well round to cross one strip rather than two.
constexpr float kCostlyAreaCost = 100.0f;

dtQueryFilter Filter() {
    dtQueryFilter filter;
    filter.setAreaCost(TileBaker::kCostlyArea, kCostlyAreaCost);
    return filter;
}

int TileAt(float coordinate) {
    // Floor, not a bare cast: half a tile below zero is tile -1, where a cast would give 0.
    return static_cast<int>(std::floor(coordinate / TileBaker::kTileSize));
}

} // namespace

float NavPath::Length() const {
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        length += glm::distance(corners[i - 1], corners[i]);
    }
    return length;
}

NavMesh::NavMesh(const NavAgentType& type)
    : baker_(type), mesh_(std::make_unique<dtNavMesh>()), query_(std::make_unique<dtNavMeshQuery>()) {
    // The origin stays at zero, as TileAt assumes when it maps coordinates to tiles.
    dtNavMeshParams params{};
    params.tileWidth = TileBaker::kTileSize;
    params.tileHeight = TileBaker::kTileSize;
    params.maxTiles = kMaxTiles;
    params.maxPolys = kMaxPolygonsPerTile;
    if (dtStatusFailed(mesh_->init(&params)) || dtStatusFailed(query_->init(mesh_.get(), kMaxSearchNodes))) {
        throw std::runtime_error("The navigation mesh could not be set up");
    }
}

NavMesh::~NavMesh() = default;

int NavMesh::Rebuild(std::span<const Vec3> triangles, std::span<const Vec3> costly) {
    Tiles wanted = SortIntoTiles(triangles, costly);
    int changed = 0;
    for (const auto& entry : baked_) {
        if (!wanted.contains(entry.first)) {
            RemoveTile(entry.first);
            ++changed;
        }
    }
    for (const auto& [tile, points] : wanted) {
        const auto old = baked_.find(tile);
        // The lists are compared point by point, so the same floors in another order are baked
        // again. The old tile has to go first, since addTile refuses a place that is taken.
        if (old == baked_.end() || old->second != points) {
            RemoveTile(tile);
            AddTile(tile, points);
            ++changed;
        }
    }
    // Tiles that baked to nothing are recorded too, and so are not tried again until their
    // triangles change.
    baked_ = std::move(wanted);
    return changed;
}

NavMesh::Tiles NavMesh::SortIntoTiles(std::span<const Vec3> triangles, std::span<const Vec3> costly) const {
    Tiles tiles;
    // Calls `add` with each tile that the triangle reaches and the triangle itself, wound to face up.
    const auto sort = [this](std::span<const Vec3> from, const auto& add) {
        for (std::size_t i = 0; i + 2 < from.size(); i += 3) {
            const Vec3 a = from[i];
            Vec3 b = from[i + 1];
            Vec3 c = from[i + 2];
            // The triangle (0,0,0), (1,0,0), (0,0,1) has a cross product with y = -1: it faces
            // down, and its last two corners are swapped.
            if (glm::cross(b - a, c - a).y < 0.0f) {
                std::swap(b, c);
            }
            // The margin hands a triangle to neighbouring tiles as well, so that the bake of a
            // tile also gets the ground just past its rim.
            const Vec3 low = glm::min(a, glm::min(b, c)) - baker_.Margin();
            const Vec3 high = glm::max(a, glm::max(b, c)) + baker_.Margin();
            for (int z = TileAt(low.z); z <= TileAt(high.z); ++z) {
                for (int x = TileAt(low.x); x <= TileAt(high.x); ++x) {
                    add(TileBaker::Coord{x, z}, std::array{a, b, c});
                }
            }
        }
    };
    // Floors go first, because the costly pass adds only to tiles that already exist.
    sort(triangles, [&tiles](TileBaker::Coord tile, const std::array<Vec3, 3>& triangle) {
        tiles[tile].floor.insert(tiles[tile].floor.end(), triangle.begin(), triangle.end());
    });
    // Costly ground is only marked on a floor.
    sort(costly, [&tiles](TileBaker::Coord tile, const std::array<Vec3, 3>& triangle) {
        if (const auto found = tiles.find(tile); found != tiles.end())
            found->second.costly.insert(found->second.costly.end(), triangle.begin(), triangle.end());
    });
    return tiles;
}

void NavMesh::RemoveTile(TileBaker::Coord tile) {
    if (const dtTileRef ref = mesh_->getTileRefAt(tile.x, tile.z, 0)) {
        mesh_->removeTile(ref, nullptr, nullptr);
    }
}

void NavMesh::AddTile(TileBaker::Coord tile, const TileTriangles& triangles) {
    const TileBaker::Data data = baker_.Bake(tile, triangles.floor, triangles.costly);
    // With DT_TILE_FREE_DATA the mesh owns the bytes once addTile succeeds; after a failure they
    // still have to be freed here. A bake without bytes leaves the tile empty.
    if (data.bytes && dtStatusFailed(mesh_->addTile(data.bytes, data.size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data.bytes);
        throw std::runtime_error("The navigation mesh has no room for another tile");
    }
}

std::optional<NavMesh::Spot> NavMesh::Locate(Vec3 point, float maxDistance) const {
    const dtQueryFilter filter;
    maxDistance = std::min(maxDistance, kAnyDistance);
    // The search box finds whatever polygon reaches into it, so only a find within its inner sphere is the nearest.
    for (float radius = std::min(kFirstSearchRadius, maxDistance);; radius = std::min(radius * 4.0f, maxDistance)) {
        const Vec3 extents(radius);
        Spot spot;
        query_->findNearestPoly(&point.x, &extents.x, &filter, &spot.polygon, &spot.point.x);
        // The corner of a box of radius 1 is about 1.73 away, so a find at 1.5 may hide a nearer
        // point at 1.2 just outside the box. The search then widens fourfold, through 4, 16, 64
        // and 256 to 1024 at most.
        if (spot.polygon != 0 && glm::distance(spot.point, point) <= radius) {
            return spot;
        }
        if (radius >= maxDistance) {
            return std::nullopt;
        }
    }
}

std::optional<Vec3> NavMesh::Sample(Vec3 point, float maxDistance) const {
    const std::optional<Spot> spot = Locate(point, maxDistance);
    return spot ? std::optional(spot->point) : std::nullopt;
}

NavMesh::Route NavMesh::FindRoute(const Spot& from, Vec3 to) const {
    // With no mesh within reach the goal becomes the start, so a walker stays where it is.
    const Spot goal = Locate(to, kAnyDistance).value_or(from);
    const dtQueryFilter filter = Filter();
    Route route{.polygons = std::vector<unsigned int>(kMaxRoutePolygons), .end = goal.point};
    int count = 0;
    query_->findPath(from.polygon, goal.polygon, &from.point.x, &goal.point.x, &filter, route.polygons.data(), &count,
                     kMaxRoutePolygons);
    // A route holds at least the start polygon, as Crowd::WalkTo reads its last one.
    if (count == 0) {
        return {.polygons = {from.polygon}, .end = from.point};
    }
    route.polygons.resize(static_cast<std::size_t>(count));
    route.complete = route.polygons.back() == goal.polygon;
    if (!route.complete) {
        // The search ended short of the goal. The end has to lie in the last polygon reached,
        // since Corners and the crowd's corridor both pair the two.
        query_->closestPointOnPoly(route.polygons.back(), &goal.point.x, &route.end.x, nullptr);
    }
    return route;
}

std::vector<Vec3> NavMesh::Corners(Vec3 from, Vec3 to, std::span<const unsigned int> polygons) const {
    // Each border between two polygons adds at most one corner: 3 polygons have 2 borders, so with
    // both ends there are at most 4 corners in room for 5.
    std::vector<Vec3> corners(polygons.size() + 2);
    int count = 0;
    query_->findStraightPath(&from.x, &to.x, polygons.data(), static_cast<int>(polygons.size()), &corners.front().x,
                             nullptr, nullptr, &count, static_cast<int>(corners.size()));
    corners.resize(static_cast<std::size_t>(count));
    return corners;
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to) const {
    const std::optional<Spot> start = Locate(from, kAnyDistance);
    if (!start) {
        return {};
    }
    const Route route = FindRoute(*start, to);
    return {.corners = Corners(start->point, route.end, route.polygons), .complete = route.complete};
}

} // namespace Engine

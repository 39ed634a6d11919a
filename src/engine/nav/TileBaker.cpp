/*
 * Bakes the floor triangles of one tile into Detour's format through the stages of Recast. Bake
 * lays a grid over the tile and a border round it, turns the triangles into open ground that the
 * walker fits on, marks the costly part, traces polygons and packs them with finer heights. Costly
 * ground has to be marked before the regions are built, because regions keep different areas
 * apart. A stage that fails throws, and the Owned handles free what the earlier ones allocated.
 */
#include "engine/nav/TileBaker.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {
namespace {

constexpr float kCellSize = 0.25f;
constexpr float kCellHeight = 0.05f;
// Border cells beyond the clearance, so that effects at the rim of the grid stay off the tile
// itself.
constexpr int kExtraBorderCells = 3;
constexpr float kOutlineErrorCells = 1.3f;
// In world units, as is the height error below, whereas the outline error above counts cells.
constexpr float kHeightSampleSpacing = 1.5f;
constexpr float kHeightError = 0.1f;
// Recast rounds a floor up to the next cell and lays its height detail one cell above that.
constexpr float kHeightBias = 1.5f * kCellHeight;
// Detour's default filter shuts out polygons whose flags are zero, so each polygon needs at least
// one bit.
constexpr unsigned short kWalkableFlag = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("A navigation tile could not be baked");
    }
}

// Rounds up, so that the walker keeps at least its clearance. Configure and Margin both use this
// and so agree on the border: a clearance of 0.6 gives 3 cells, a border of 6 cells and a margin
// of 1.5 units.
int ClearanceCells(const NavAgentType& type) {
    return static_cast<int>(std::ceil(type.clearance / kCellSize));
}

// Needs at least one triangle, since the lowest and highest points of an empty span are undefined.
rcConfig Configure(const NavAgentType& type, TileBaker::Coord tile, std::span<const Vec3> triangles) {
    rcConfig config{};
    config.cs = kCellSize;
    config.ch = kCellHeight;
    config.walkableSlopeAngle = type.maxSlope;
    // Headroom rounds up, so that a gap too low for the walker does not pass: 1.82 becomes 37
    // cells. Step height goes to the nearest cell: 0.32 becomes 6.
    config.walkableHeight = static_cast<int>(std::ceil(type.headroom / kCellHeight));
    config.walkableClimb = static_cast<int>(std::round(type.stepHeight / kCellHeight));
    config.walkableRadius = ClearanceCells(type);
    config.borderSize = config.walkableRadius + kExtraBorderCells;
    // A tile is 64 cells wide, so a border of 6 cells makes the grid 76.
    config.width = static_cast<int>(TileBaker::kTileSize / kCellSize) + 2 * config.borderSize;
    config.height = config.width;

    const auto [lowest, highest] = std::ranges::minmax(triangles, {}, [](const Vec3& point) { return point.y; });
    const float border = static_cast<float>(config.borderSize) * kCellSize;
    config.bmin[0] = static_cast<float>(tile.x) * TileBaker::kTileSize - border;
    // A whole number of units, each 20 height cells, so that tiles with different lowest points
    // round their heights alike. A lowest point at 2.3 puts the bottom at 1.
    config.bmin[1] = std::floor(lowest.y) - 1.0f;
    config.bmin[2] = static_cast<float>(tile.z) * TileBaker::kTileSize - border;
    config.bmax[0] = config.bmin[0] + TileBaker::kTileSize + 2.0f * border;
    config.bmax[1] = highest.y + type.headroom;
    config.bmax[2] = config.bmin[2] + TileBaker::kTileSize + 2.0f * border;
    return config;
}

// Fills a grid with the triangles, then keeps the floor that has enough headroom and lies far
// enough from walls and ledges. The low spans are filtered out while the solid ones still exist,
// and the erosion comes last, on the open ground.
Owned<rcCompactHeightfield> FindOpenGround(rcContext& context, const rcConfig& config,
                                           std::span<const Vec3> triangles) {
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                                config.ch));

    // Reads the points as one run of floats, which relies on Vec3 being three floats without
    // padding.
    const float* points = &triangles.front().x;
    const int pointCount = static_cast<int>(triangles.size());
    const int count = pointCount / 3;
    std::vector<int> indices(triangles.size());
    // The marking wants an index list, so each point gets its own position as its index. The
    // rasteriser takes the points in order.
    std::iota(indices.begin(), indices.end(), 0);
    // Triangles start out unwalkable, and the marking lifts only those that face up within the
    // slope limit. The others are still rasterised, so they take up headroom.
    std::vector<unsigned char> areas(static_cast<std::size_t>(count), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, points, pointCount, indices.data(), count,
                            areas.data());
    Require(rcRasterizeTriangles(&context, points, areas.data(), count, *solid, config.walkableClimb));
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *open));
    Require(rcErodeWalkableArea(&context, config.walkableRadius, *open));
    return open;
}

/// Marks the floor under each of these triangles, as far down as a walker's headroom, as costly to cross, and the
/// floor round them as far as the walker keeps clear of a wall: a way that crosses it keeps as wide of its ends.
void MarkCostly(rcContext& context, const rcConfig& config, std::span<const Vec3> costly, rcCompactHeightfield& open) {
    // Each corner of a triangle grown by the offset may be bevelled into two, and the offset wants room for two more.
    constexpr int kMostGrownCorners = 8;
    // Counted in whole cells, as in the erosion, so a clearance of 0.6 acts as 0.75.
    const float clearance = static_cast<float>(config.walkableRadius) * config.cs;
    const float headroom = static_cast<float>(config.walkableHeight) * config.ch;
    for (std::size_t i = 0; i + 2 < costly.size(); i += 3) {
        std::array corners{costly[i], costly[i + 1], costly[i + 2]};
        const float facing = glm::cross(corners[1] - corners[0], corners[2] - corners[0]).y;
        if (facing == 0.0f)
            continue; // upright, so it covers no ground
        // The offset grows a polygon whose corners turn the other way from one that faces up.
        if (facing > 0.0f)
            std::swap(corners[1], corners[2]);
        const auto [lowest, highest] = std::ranges::minmax(corners, {}, [](const Vec3& point) { return point.y; });
        std::array<Vec3, kMostGrownCorners> grown{};
        const int count = rcOffsetPoly(&corners.front().x, static_cast<int>(corners.size()), clearance,
                                       &grown.front().x, kMostGrownCorners);
        if (count >= 3)
            rcMarkConvexPolyArea(&context, &grown.front().x, count, lowest.y - headroom, highest.y,
                                 TileBaker::kCostlyArea, open);
    }
}

Owned<rcPolyMesh> TracePolygons(rcContext& context, const rcConfig& config, rcCompactHeightfield& open) {
    // At 0.25 units to a cell, 4 cells are a quarter of a square unit and 400 are 25. Smaller
    // islands than the first are dropped, and smaller regions than the second are merged where
    // they can be.
    constexpr int kMinRegionCells = 4;
    constexpr int kMergeRegionCells = 400;
    // The regions grow from this distance field, so it has to be built first.
    Require(rcBuildDistanceField(&context, open));
    Require(rcBuildRegions(&context, open, config.borderSize, kMinRegionCells, kMergeRegionCells));

    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, open, kOutlineErrorCells, 0, *outlines));
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // Without outlines the mesh keeps the zero polygon count it was allocated with, which Bake
    // takes for an empty tile.
    if (outlines->nconts > 0) {
        Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
    }
    return polygons;
}

TileBaker::Data Pack(const NavAgentType& type, TileBaker::Coord tile, rcPolyMesh& polygons, rcPolyMeshDetail& heights) {
    std::fill_n(polygons.flags, polygons.npolys, kWalkableFlag);
    // Rounding up adds half a cell on average and the detail one more: 0.025 + 0.05 = 0.075 units
    // to take off.
    for (int vertex = 0; vertex < heights.nverts; ++vertex) {
        heights.verts[vertex * 3 + 1] -= kHeightBias;
    }

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = heights.meshes;
    params.detailVerts = heights.verts;
    params.detailVertsCount = heights.nverts;
    params.detailTris = heights.tris;
    params.detailTriCount = heights.ntris;
    params.walkableHeight = type.headroom;
    params.walkableRadius = type.clearance;
    params.walkableClimb = type.stepHeight;
    params.tileX = tile.x;
    // Detour's second tile axis runs along world z.
    params.tileY = tile.z;
    // These bounds no longer include the border, which building the outlines took off.
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = kCellSize;
    params.ch = kCellHeight;

    TileBaker::Data data;
    // Detour allocates the bytes with its own allocator, so they have to be freed with dtFree.
    Require(dtCreateNavMeshData(&params, &data.bytes, &data.size));
    return data;
}

} // namespace

TileBaker::TileBaker(NavAgentType type) : type_(std::move(type)) {}

float TileBaker::Margin() const {
    return static_cast<float>(ClearanceCells(type_) + kExtraBorderCells) * kCellSize;
}

// The triangles have to include those within Margin() outside the tile. Without them the tile's
// edge would look like the end of the floor, and the erosion would open a gap between neighbouring
// tiles.
TileBaker::Data TileBaker::Bake(Coord tile, std::span<const Vec3> triangles, std::span<const Vec3> costly) const {
    rcContext context(false);
    const rcConfig config = Configure(type_, tile, triangles);
    const auto open = FindOpenGround(context, config, triangles);
    MarkCostly(context, config, costly, *open);
    const auto polygons = TracePolygons(context, config, *open);
    if (polygons->npolys == 0) {
        return {};
    }
    const Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    Require(rcBuildPolyMeshDetail(&context, *polygons, *open, kHeightSampleSpacing, kHeightError, *heights));
    return Pack(type_, tile, *polygons, *heights);
}

} // namespace Engine

/*
 * Checks how a wide mesh is divided into parts by what touches and what lies flat, and how a mesh
 * is cut down to chosen triangles. The tests of parts fill one mesh with `AddBox`, which hands
 * back each box's triangle numbers, and build `MeshParts` once the mesh is complete. `PartOf` then
 * looks up the part that holds a box's first triangle, and two boxes count as together when the
 * answers agree. The subset test follows positions and colours through the indices instead.
 */
#include "engine/render/MeshParts.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Engine;

namespace {

// Adds a box, or a flat square where it has no height, and gives the numbers of its triangles.
std::vector<uint32_t> AddBox(Mesh& mesh, Vec3 low, Vec3 high) {
    // The faces below number their corners from 0, so each is shifted past the vertices already
    // there: the second box starts at 8, the third at 16.
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    // The bits of `corner` pick the high side: 1 for x, 2 for y, 4 for z, so corner 5 is high x,
    // low y, high z. A flat square gets eight vertices too, though its triangles use only 0, 1, 4
    // and 5; tests rely on eight for either shape.
    for (int corner = 0; corner < 8; ++corner)
        mesh.positions.emplace_back(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                                    corner & 4 ? high.z : low.z);
    // The winding matters: the flat square's two triangles face up, and a box's twelve face
    // outward.
    const std::vector<uint32_t> faces =
        low.y == high.y ? std::vector<uint32_t>{0, 4, 1, 1, 4, 5}
                        : std::vector<uint32_t>{0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                                2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
    std::vector<uint32_t> triangles;
    for (size_t i = 0; i < faces.size(); i += 3) {
        // Read before the three indices go in, while the count still equals the number of the
        // triangle about to be added.
        triangles.push_back(static_cast<uint32_t>(mesh.TriangleCount()));
        for (size_t k = 0; k < 3; ++k)
            mesh.indices.push_back(first + faces[i + k]);
    }
    return triangles;
}

// The binary search needs each part's triangles in ascending order. A triangle found nowhere fails
// the test but does not stop it, and the result, `Count()`, is then no valid part number.
size_t PartOf(const MeshParts& parts, uint32_t triangle) {
    for (size_t part = 0; part < parts.Count(); ++part) {
        if (std::ranges::binary_search(parts.Triangles(part), triangle))
            return part;
    }
    ADD_FAILURE() << "triangle " << triangle << " is in no part";
    return parts.Count();
}

TEST(MeshPartsTest, AWideMeshPartsIntoWhatStandsWithWhatTouchesItAndSquaresOfGround) {
    Mesh ground;
    const auto turf = AddBox(ground, {-10, 0, -10}, {10, 0, 10});
    const auto trunk = AddBox(ground, {-5.2F, 0, -0.2F}, {-4.8F, 3, 0.2F});
    // Its underside at 3 meets the top of the trunk, which is all that joins the two.
    const auto crown = AddBox(ground, {-6, 3, -1}, {-4, 4, 1});
    const auto bush = AddBox(ground, {4, 0, 4}, {5, 1, 5});
    const auto flower = AddBox(ground, {4.4F, 0.6F, 4.4F}, {4.6F, 0.6F, 4.6F}); // flat, raised, within the bush
    const auto step = AddBox(ground, {7, 0, -3}, {8, 0.1F, -2});                // flat, at the foot of things
    const auto fence = AddBox(ground, {-9, 0, 8}, {9, 1, 8.1F});                // long and low
    const auto lamp = AddBox(ground, {3.9F, 0, -0.1F}, {4.1F, 4, 0.1F});
    const MeshParts parts(ground);

    EXPECT_EQ(PartOf(parts, trunk.front()), PartOf(parts, crown.front())) << "a tree is one";
    EXPECT_EQ(PartOf(parts, bush.front()), PartOf(parts, flower.front())) << "a flower goes with its bush";
    EXPECT_NE(PartOf(parts, trunk.front()), PartOf(parts, bush.front()));
    EXPECT_NE(PartOf(parts, lamp.front()), PartOf(parts, crown.front()));
    for (const auto* standing : {&trunk, &bush, &lamp}) {
        for (const auto* flat : {&turf, &step, &fence})
            EXPECT_NE(PartOf(parts, standing->front()), PartOf(parts, flat->front()));
    }
    for (const auto* standing : {&trunk, &bush, &lamp}) {
        // For the trunk this measures the whole tree, whose crown is 2 across.
        const Vec3 size = parts.Box(PartOf(parts, standing->front())).Size();
        EXPECT_LE(std::max(size.x, size.z), MeshParts::kWidestPart);
    }
    for (const auto* floor : {&turf, &step})
        EXPECT_TRUE(parts.IsFloor(PartOf(parts, floor->front())));
    for (const auto* built : {&trunk, &bush, &lamp, &fence})
        EXPECT_FALSE(parts.IsFloor(PartOf(parts, built->front())));

    // Some 8 by 9 across, this mesh stays in one part, even with a flat square at the foot of its
    // wall.
    Mesh building;
    AddBox(building, {-4, 0, -4}, {4, 6, 4});
    AddBox(building, {-4, 0, 4}, {-3, 0, 5});
    EXPECT_EQ(MeshParts(building).Count(), 1U);
}

// The planks of a deck that climbs a ramp between the posts of its railings and the towers of a bridge: each plank is
// walked on and stands apart from the posts it touches, and the one that bends at the ramp's foot is ground.
TEST(MeshPartsTest, ThePlanksOfARampAreNotPartOfWhatStandsBesideThem) {
    Mesh bridge;
    AddBox(bridge, {-10, 0, -10}, {10, 0, 10});
    // A plank from its near edge, 0.7 deep, 0.3 thick, lifted `rise` more at its far edge.
    const auto plank = [&](float z, float y, float rise) {
        const auto triangles = AddBox(bridge, {0, y, z}, {4, y + 0.3F, z + 0.7F});
        // Only the eight vertices just added are tilted, so this must directly follow `AddBox`.
        // Near corners hold exactly `z` and stay put; both far corners, top and bottom, rise.
        for (size_t vertex = bridge.positions.size() - 8; vertex < bridge.positions.size(); ++vertex) {
            if (bridge.positions[vertex].z > z)
                bridge.positions[vertex].y += rise;
        }
        return triangles;
    };
    const auto level = plank(1, 0.2F, 0);
    // Climbs 0.2 over its depth of 0.7 and ends at 0.4, where the ramp begins; the ramp's planks
    // climb 0.25 each.
    const auto foot = plank(1.8F, 0.2F, 0.2F);
    const auto ramp = plank(2.6F, 0.4F, 0.25F);
    const auto higher = plank(3.4F, 0.65F, 0.25F);
    // Shares the plane x = 0 with the ramp plank and x = -0.3 with the tower, so it touches both
    // and must go with the tower.
    const auto leftPost = AddBox(bridge, {-0.3F, 0, 2.7F}, {0, 2, 3.1F});
    const auto rightPost = AddBox(bridge, {4, 0, 2.7F}, {4.3F, 2, 3.1F});
    const auto tower = AddBox(bridge, {-1.3F, 0, 2.4F}, {-0.3F, 5, 3.4F});
    const MeshParts parts(bridge);

    EXPECT_EQ(PartOf(parts, foot.front()), PartOf(parts, level.front())) << "the plank at the foot of the ramp";
    for (const auto* standing : {&leftPost, &rightPost, &tower}) {
        for (const auto* walked : {&level, &foot, &ramp, &higher})
            EXPECT_NE(PartOf(parts, standing->front()), PartOf(parts, walked->front()));
    }
    EXPECT_EQ(PartOf(parts, leftPost.front()), PartOf(parts, tower.front()));
}

TEST(MeshPartsTest, ASubsetKeepsTheSectionOfEachTriangle) {
    Mesh mesh;
    AddBox(mesh, {0, 0, 0}, {1, 0, 1});
    AddBox(mesh, {2, 0, 0}, {3, 0, 1});
    AddBox(mesh, {4, 0, 0}, {5, 0, 1});
    // The first section starts at 0 without being listed, so two starts make three sections.
    mesh.sectionStarts = {6, 12}; // a square each
    mesh.colors.assign(mesh.positions.size(), Color{1, 1, 1, 1});
    for (size_t vertex = 16; vertex < 24; ++vertex)
        mesh.colors[vertex] = {1, 0, 0, 1};

    const Mesh subset = Subset(mesh, std::vector<uint32_t>{1, 4, 5});
    // Triangle 1 fills indices 0 to 2 of the first section, and 4 and 5 belong to the third. The
    // empty second one keeps its entry, so both starts are 3 and the third square remains in the
    // third section.
    EXPECT_EQ(subset.sectionStarts, (std::vector<uint32_t>{3, 3})) << "the second section is empty";
    ASSERT_EQ(subset.indices.size(), 9U);
    EXPECT_EQ(subset.positions.size(), subset.colors.size());
    // Triangle t owns indices 3t to 3t + 2, so 1, 4 and 5 give these nine. Vertices may be
    // renumbered, hence the comparison through the indices.
    const std::vector<uint32_t> kept{3, 4, 5, 12, 13, 14, 15, 16, 17};
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(subset.positions[subset.indices[i]], mesh.positions[mesh.indices[kept[i]]]);
        EXPECT_EQ(subset.colors[subset.indices[i]].g, i < 3 ? 1 : 0);
    }
}

} // namespace

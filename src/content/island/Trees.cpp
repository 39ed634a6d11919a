// The trees of the island.
#include "content/island/Scenery.h"

namespace Content::Island {
namespace {

using namespace Palette;

void Palm(Model& m) {
    const Vec3 top{0.9F, 6.2F, 0};
    const auto ringed = [](int band, int) { return band % 2 == 0 ? Wood : WoodLight; };
    // The lowest ring lies 0.1 below the ground: rings stand at right angles to the leaning spine,
    // so at y = 0 a tilted rim would leave a gap on one side.
    m.Loft({{{0, -0.1F, 0}, Vec2(0.46F)},
            {{0.08F, 1.6F, 0}, Vec2(0.34F)},
            {{0.28F, 3.2F, 0}, Vec2(0.29F)},
            {{0.55F, 4.7F, 0}, Vec2(0.26F)},
            {top, Vec2(0.24F)}},
           ringed, 4);
    // Around comes before At: the copies are spread about the y axis first, and the finished crown
    // then moves to the trunk's tip.
    Frond(m, {1.6F, 0.7F, 3.2F}, -0.75F, Leaf).TwoSided().Around(6).At(top);
    // Six fronds stand 60 degrees apart and these four 90. Without the turn of 25, the ones at 0
    // and 180 would lie right above fronds of the first ring.
    Frond(m, {1.2F, 1.15F, 2.3F}, 0.9F, Green).TwoSided().Around(4).Turn(0, 25, 0).At(top);
    m.Ball(0.36F, Brown, 3).At(0.4F, -0.35F, 0).Around(3).At(top);
}

// Just the colours vary, so the kinds built from this share one post in Trees(). Carry a change of
// the trunk over to roundTrunk.
void RoundTree(Model& m, Color leaves, Color sunnyLeaves) {
    m.Lathe({{0.5F, 0}, {0.3F, 0.7F}, {0.26F, 2.6F}}, WoodDark, 5);
    Lump(m, {4.1F, 3.2F, 4.1F}, leaves, 1, 7).At(0, 2.2F, 0);
    Lump(m, {2.5F, 2.1F, 2.5F}, sunnyLeaves, 2).At(-0.6F, 3.9F, -0.4F);
    Lump(m, {2.2F, 1.8F, 2.2F}, sunnyLeaves, 3, 5).At(1.4F, 2.3F, -0.7F);
}

void JungleTree(Model& m) {
    m.Lathe({{0.95F, 0}, {0.42F, 1}, {0.32F, 5.6F}}, Earth, 5);
    Lump(m, {5.4F, 2, 5.4F}, LeafDark, 4, 7).At(0, 4.6F, 0);
    Lump(m, {3.6F, 1.7F, 3.6F}, Leaf, 5).At(0.4F, 5.9F, 0.2F);
    Lump(m, {2.8F, 1.3F, 2.8F}, Green, 6, 5).At(-1.5F, 3.5F, -0.7F);
    // Hangs point down: the base is up in the leaves at 4.9 and the tip ends 2.2 above the ground.
    m.Spike({2, 4.9F, 0}, {2, 2.2F, 0}, 0.14F, Lime, 3).Around(3);
}

void TreeFern(Model& m) {
    m.Lathe({{0.55F, 0}, {0.33F, 0.8F}, {0.4F, 3.6F}}, Mud, 5).Dapple(0.08F);
    Frond(m, {1.15F, 0.75F, 2.6F}, 0, Leaf).TwoSided().Around(7).At(0, 3.5F, 0);
    Frond(m, {0.8F, 1.1F, 1.6F}, 1.2F, Lime).TwoSided().Around(4).At(0, 3.5F, 0);
}

void Banana(Model& m) {
    m.Lathe({{0.42F, 0}, {0.24F, 2.8F}}, Moss, 5);
    Frond(m, {1.7F, 1.3F, 2.8F}, 0.9F, Green).TwoSided().Around(5).At(0, 2.5F, 0);
    Frond(m, {1.2F, 1.7F, 1.3F}, 2.7F, Lime).TwoSided().Around(3).At(0, 2.5F, 0);
    m.Ellipsoid({0.4F, 0.6F, 0.4F}, Yellow, 4).At(0.35F, 2.1F, -0.45F);
}

void Bamboo(Model& m) {
    const auto jointed = [](int band, int) { return band % 2 == 0 ? Lime : Shade(Lime, 0.85F); };
    for (int cane = 0; cane < 4; ++cane) {
        const float height = 6 - 0.7F * static_cast<float>(cane);
        // Grouped so that cane and leaves lean as one. The group tips 6 degrees toward +z, moves
        // out 0.4 the same way and only then turns about the clump, so each cane leans away from
        // the middle.
        m.Group([&] {
             m.Lathe({{0.2F, 0}, {0.18F, height * 0.35F}, {0.16F, height * 0.7F}, {0, height}}, jointed, 3);
             Frond(m, {0.55F, 0.45F, 1.5F}, 0.3F, Green).Around(3).At(0, height * 0.72F, 0);
         })
            .Turn(6, 0, 0)
            .At(0, 0, 0.4F)
            .Turn(0, 95 * static_cast<float>(cane), 0);
    }
}

void Pine(Model& m) {
    m.Cylinder(0.32F, 1.4F, WoodDark, 5);
    m.Cone(2, 2.9F, LeafDark, 7).At(0, 1.1F, 0).Dapple(0.05F);
    // Each cone starts below the tip of the one under it, so no gap shows: the lowest ends at 1.1
    // + 2.9 = 4, this one spans 2.7 to 5.3 and the next starts at 4.3.
    m.Cone(1.55F, 2.6F, Engine::Lerp(LeafDark, Leaf, 0.5F), 7).Turn(0, 25, 0).At(0, 2.7F, 0).Dapple(0.05F);
    m.Cone(1.05F, 2.3F, Leaf, 7).At(0, 4.3F, 0).Dapple(0.05F);
}

void Acacia(Model& m) {
    m.Tube({{0, -0.1F, 0}, {0.2F, 2, 0}, {-0.5F, 4.3F, 0}}, 0.38F, 0.18F, WoodDark, 4);
    m.Rod({0.2F, 2, 0}, {1.4F, 3.5F, 0.2F}, 0.16F, WoodDark, 4);
    Lump(m, {4.4F, 1.1F, 4}, Moss, 7, 7).At(-0.5F, 4.1F, 0);
    Lump(m, {2.6F, 0.8F, 2.6F}, GrassDark, 8).At(1.5F, 3.3F, 0.2F);
}

void DeadTree(Model& m) {
    m.Tube({{0, -0.1F, 0}, {0.2F, 1.8F, 0}, {-0.2F, 3.4F, 0}, {0.2F, 5, 0}}, 0.5F, 0.05F, Charcoal, 4);
    // Both branches start inside the trunk, which hides their open joint.
    m.Tube({{0.1F, 1.7F, 0}, {1.2F, 2.5F, 0}, {1.5F, 3.8F, 0.2F}}, 0.22F, 0.03F, Charcoal, 3);
    m.Tube({{0, 2.6F, 0}, {-1, 3.2F, -0.4F}, {-1.2F, 4.3F, -0.5F}}, 0.2F, 0.03F, Charcoal, 3);
}

/// Its canes lean out from the clump, and each stops the avatar where it is drawn at the avatar's middle.
std::vector<Post> BambooCanes() {
    std::vector<Post> canes;
    for (int cane = 0; cane < 4; ++cane) {
        // Must match Bamboo(): the same 95 degrees per cane, and 0.53 is the 0.4 it stands out
        // plus 1.24 * sin(6 degrees), its lean at a height of about 1.24.
        const Vec3 at = Engine::Euler(0, 95 * static_cast<float>(cane), 0) * Vec3(0, 0, 0.53F);
        canes.push_back({{at.x, at.z}, 0.03F, 2.3F});
    }
    return canes;
}

} // namespace

SceneryKinds Trees() {
    constexpr float kRoots = 1;
    // A five-sided trunk of radius 0.26 measures 0.26 * cos(36 degrees) = 0.21 from its axis to
    // the middle of a flat side; 2.6 is its height.
    const std::vector<Post> roundTrunk{{{0, 0}, 0.21F, 2.6F}};
    return {
        {"palm", {kRoots, {{{0.13F, 0}, 0.15F, 4}}, Palm}},
        {"round_tree", {kRoots, roundTrunk, [](Model& m) { RoundTree(m, Leaf, GrassDark); }}},
        {"blossom_tree", {kRoots, roundTrunk, [](Model& m) { RoundTree(m, Pink, Engine::Lerp(Pink, White, 0.4F)); }}},
        {"autumn_tree", {kRoots, roundTrunk, [](Model& m) { RoundTree(m, Amber, Yellow); }}},
        {"maple", {kRoots, roundTrunk, [](Model& m) { RoundTree(m, OrangeDark, Orange); }}},
        {"jungle_tree", {kRoots, {{{0, 0}, 0.3F, 4}}, JungleTree}},
        {"tree_fern", {kRoots, {{{0, 0}, 0.26F, 3.6F}}, TreeFern}},
        {"banana", {kRoots, {{{0, 0}, 0.19F, 2.8F}}, Banana}},
        {"bamboo", {kRoots, BambooCanes(), Bamboo}},
        {"pine", {kRoots, {{{0, 0}, 0.26F, 1.4F}}, Pine}},
        {"acacia", {kRoots, {{{0.13F, 0}, 0.13F, 2.1F}, {{0.08F, 0}, 0.1F, 3.2F}}, Acacia}},
        {"dead_tree", {kRoots, {{{0.13F, 0}, 0.17F, 1.8F}, {{0.08F, 0}, 0.08F, 3.4F}}, DeadTree}},
    };
}

} // namespace Content::Island

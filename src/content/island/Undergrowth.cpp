// Bushes, ferns, flowers and water plants. The avatar walks through all of them.
#include "content/island/Scenery.h"

namespace Content::Island {
namespace {

using namespace Palette;

void Bush(Model& m, Color leaves) {
    Lump(m, {1.9F, 1.5F, 1.9F}, leaves, 11).At(-0.2F, -0.05F, 0.1F);
    Lump(m, {1.3F, 1, 1.3F}, Shade(leaves, 1.14F), 12, 4).At(0.6F, -0.05F, -0.4F);
}

void Hibiscus(Model& m) {
    Lump(m, {2, 1.5F, 2}, Leaf, 13);
    // The disc is tipped while still at the origin, so it turns about its own middle; then it
    // moves out onto the bush and is repeated round it.
    m.Disc(0.27F, Coral, 5).Turn(52, 0, 0).At(0, 1.14F, 0.84F).Around(4);
    // The upper two would stand at 0 and 180 degrees, in line with two of the lower four. The last
    // turn puts them at 45 and 225, between those.
    m.Disc(0.25F, Lemon, 5).Turn(20, 0, 0).At(0, 1.52F, 0.36F).Around(2).Turn(0, 45, 0);
}

void Heather(Model& m) {
    Lump(m, {1.9F, 0.8F, 1.9F}, Moss, 14, 5);
    // The base is inside the mound and the tip further out, 0.5 against 0.8, so the spikes lean
    // outward and their lower ends stay hidden.
    m.Spike({0.5F, 0.45F, 0}, {0.8F, 1.35F, 0}, 0.26F, Purple, 3).Around(5);
    m.Spike({0.15F, 0.6F, 0}, {0.25F, 1.65F, 0}, 0.26F, Lavender, 3).Around(2);
}

void Fern(Model& m) {
    Frond(m, {0.65F, 0.7F, 1.45F}, 0.45F, Leaf).Around(6);
    // The outer fronds stand 60 degrees apart, so a turn of 30 sets these three midway between
    // neighbours.
    Frond(m, {0.5F, 0.85F, 0.85F}, 1.15F, Green).TwoSided().Around(3).Turn(0, 30, 0);
}

void Broadleaf(Model& m) {
    Frond(m, {1.25F, 0.85F, 1.6F}, 0.65F, Teal).Around(5);
    m.Spike({0, 0.3F, 0}, {0.1F, 1.9F, 0}, 0.3F, Red);
}

void Cycad(Model& m) {
    m.Lathe({{0.35F, 0}, {0.5F, 0.4F}, {0.3F, 0.9F}}, Brown, 5).Dapple(0.1F);
    Frond(m, {0.55F, 0.55F, 1.45F}, 0.5F, LeafDark).Around(7).At(0, 0.8F, 0);
    m.Cone(0.25F, 0.6F, Orange, 4).At(0, 0.9F, 0);
}

void Tuft(Model& m, Color color) {
    // One triangle makes a blade, its tip further from the middle than its foot. A face is seen
    // from one side alone, so without TwoSided blades would vanish from some directions.
    m.Face({{-0.15F, 0, 0.08F}, {0.08F, 0.72F, 0.36F}, {0.15F, 0, 0.08F}}, color).TwoSided().Around(4);
}

void Flowers(Model& m, Color petals, Color heart) {
    for (const Vec3& head : {Vec3(-0.35F, 0.4F, -0.15F), Vec3(0.35F, 0.3F, -0.25F), Vec3(0.05F, 0.55F, 0.35F)}) {
        // Petals and heart are grouped to tilt and move together. The heart lies 0.04 above the
        // petals, because two discs in one plane would flicker.
        m.Group([&] {
             m.Disc(0.28F, petals, 5);
             m.Disc(0.13F, heart, 3).At(0, 0.04F, 0);
         })
            .Turn(-12, 0, 0)
            .At(head);
    }
    m.Cone(0.62F, 0.36F, Leaf, 5);
}

void Lupins(Model& m) {
    m.Cone(0.55F, 0.35F, Olive, 4);
    m.Spike({-0.2F, 0.15F, 0}, {-0.35F, 1.2F, 0}, 0.22F, Purple, 3);
    m.Spike({0.2F, 0.15F, 0.15F}, {0.3F, 1.4F, 0.2F}, 0.22F, Lavender, 3);
    m.Spike({0.1F, 0.15F, -0.25F}, {0.2F, 0.9F, -0.4F}, 0.2F, Purple, 3);
}

void Toadstools(Model& m) {
    const auto toadstool = [&](Color cap) {
        // Returns stalk and cap as one shape, built at the origin, for the caller to place before
        // anything else is added.
        return m.Group([&] {
            m.Cone(0.17F, 0.7F, Cream, 3);
            m.Cone(0.45F, 0.32F, cap, 6).At(0, 0.45F, 0);
        });
    };
    toadstool(Red).At(-0.2F, 0, 0.1F);
    // Scaled before it is moved, so the foot stays on the ground and the offset keeps its size.
    // The height shrinks from 0.77 to about 0.5.
    toadstool(Orange).Scale(0.65F).At(0.4F, 0, -0.25F);
}

void Reeds(Model& m) {
    m.Spike({0.25F, 0, 0}, {0.7F, 2.4F, 0}, 0.17F, Green, 3).Around(5);
    m.Cone(0.08F, 2.8F, Olive, 3);
    // Spans 2.1 to 2.7 on a stalk 2.8 tall, so the stalk's point sticks out on top.
    m.Cylinder(0.15F, 0.6F, Brown, 4).At(0, 2.1F, 0);
}

void Lily(Model& m) {
    constexpr float kAfloat = kPoolDepth + 0.05F;
    m.Disc(0.62F, Green, 7).At(0, kAfloat, 0);
    // The pads overlap: their middles are about 0.9 apart and their radii add up to 1.02. The
    // extra 0.02 of height keeps them out of one plane.
    m.Disc(0.4F, Grass, 6).At(0.75F, kAfloat + 0.02F, 0.5F);
    Frond(m, {0.26F, 0.22F, 0.42F}, 0.32F, Pink).Around(4).At(0, kAfloat, 0);
}

void Starfish(Model& m) {
    Frond(m, {0.32F, 0.14F, 0.65F}, 0.04F, Orange).Around(5).At(0, 0.05F, 0);
}

void CoralHead(Model& m) {
    m.Spike({0.15F, 0, 0}, {0.8F, 1.4F, 0}, 0.32F, Coral).Around(4);
    m.Cone(0.35F, 1.9F, Pink, 4);
}

void Log(Model& m) {
    // The log lies along x, so only its two end faces have a normal with x near 1 or -1; other
    // facets keep their colour.
    const auto sawn = [](const Facet& facet) { return std::abs(facet.normal.x) > 0.9F ? WoodLight : facet.color; };
    m.Rod({-1.2F, 0.35F, 0}, {1.2F, 0.35F, 0}, 0.44F, WoodDark, 6).Paint(sawn);
    m.Rod({0.3F, 0.5F, 0}, {0.6F, 1.15F, 0.2F}, 0.16F, WoodDark, 3);
}

} // namespace

SceneryKinds Undergrowth() {
    constexpr float kShrub = 1;
    constexpr float kClump = 0.55F;
    // The empty braces in each row are the list of posts that Trees() fills in; with no post,
    // nothing stops the avatar.
    return {
        {"bush", {kShrub, {}, [](Model& m) { Bush(m, Leaf); }}},
        {"juniper", {kShrub, {}, [](Model& m) { Bush(m, Engine::Lerp(Olive, Leaf, 0.6F)); }}},
        {"heather", {kShrub, {}, Heather}},
        {"hibiscus", {kShrub, {}, Hibiscus}},
        {"fern", {kShrub, {}, Fern}},
        {"broadleaf", {kShrub, {}, Broadleaf}},
        {"cycad", {kShrub, {}, Cycad}},
        {"log", {1.8F, {}, Log}},
        {"reeds", {kClump, {}, Reeds}},
        {"coral_head", {kClump, {}, CoralHead}},
        {"tuft", {0.35F, {}, [](Model& m) { Tuft(m, Green); }}},
        {"dry_tuft", {0.35F, {}, [](Model& m) { Tuft(m, Engine::Lerp(Straw, Moss, 0.4F)); }}},
        {"daisies", {kClump, {}, [](Model& m) { Flowers(m, White, Gold); }}},
        {"poppies", {kClump, {}, [](Model& m) { Flowers(m, Red, Lemon); }}},
        {"buttercups", {kClump, {}, [](Model& m) { Flowers(m, Yellow, Orange); }}},
        {"orchids", {kClump, {}, [](Model& m) { Flowers(m, Rose, White); }}},
        {"lupins", {kClump, {}, Lupins}},
        {"toadstools", {kClump, {}, Toadstools}},
        {"lily", {kShrub, {}, Lily}},
        {"starfish", {kClump, {}, Starfish}},
    };
}

} // namespace Content::Island

// What the park's keepers have put up along its roads. Seats face +z.
#include "content/island/Scenery.h"

namespace Content::Island {
namespace {

using namespace Palette;

constexpr float kOnTheFloor = 0.05F; ///< just clear of roads and nest floors

void Lamp(Model& m) {
    m.Lathe({{0.42F, 0}, {0.14F, 0.7F}, {0.11F, 3.2F}, {0.34F, 3.5F}}, TealDark, 4);
    m.Ball(0.52F, Lemon, 6).At(0, 3.9F, 0);
}

void Bench(Model& m) {
    m.Box({2.6F, 0.16F, 0.9F}, WoodLight).At(0, 0.62F, 0);
    m.Box({2.6F, 0.55F, 0.14F}, Wood).Turn(-10, 0, 0).At(0, 0.95F, -0.42F);
    // Mirrored to the other end. The panels rise to 1.05, past the top of the seat at 0.78, so
    // that they also meet the back, which starts at 0.95.
    m.Box({0.18F, 1.05F, 0.95F}, TealDark).At(1.2F, 0, -0.04F).Mirror();
}

void Flowerbed(Model& m) {
    m.Box({2.8F, 0.45F, 1.4F}, White).Top(Cream);
    m.Box({2.45F, 0.7F, 1.05F}, Leaf).Taper(0.9F);
    // This row starts at -0.85 and the yellow one at -0.6, both in steps of 0.75, so the flowers
    // are staggered.
    m.Cone(0.3F, 0.18F, Red, 5).At(-0.85F, 0.72F, -0.24F).Repeat(3, {0.75F, 0, 0});
    m.Cone(0.3F, 0.18F, Yellow, 5).At(-0.6F, 0.74F, 0.26F).Repeat(3, {0.75F, 0, 0});
}

void Parasol(Model& m) {
    // Colouring by side number needs an even count of sides, here 8. With an odd one, two coral
    // panels would meet.
    const auto striped = [](int, int side) { return side % 2 == 0 ? Coral : White; };
    m.Cylinder(0.08F, 3.2F, White, 3);
    m.Lathe({{1.75F, 2.75F}, {1.7F, 3}, {0, 3.75F}}, striped, 8);
    m.Cylinder(0.75F, 0.14F, White, 6).At(0, 1, 0);
    m.Cylinder(0.34F, 0.6F, Teal, 4).At(1.15F, 0, 0).Mirror();
}

void Crates(Model& m) {
    // Every call builds a crate of its own, which can be scaled and turned without touching the
    // other.
    const auto crate = [&] {
        return m.Group([&] {
            m.Box({1.2F, 1.2F, 1.2F}, WoodLight);
            m.Box({1.28F, 1.24F, 0.24F}, Wood);
        });
    };
    crate().At(-0.5F, 0, 0);
    // Scaled and turned before it is moved, so the 1.24 is not shrunk: it is the height of the
    // lower crate's band, on which this one rests.
    crate().Scale(0.7F).Turn(0, 25, 0).At(-0.5F, 1.24F, 0);
    const auto hooped = [](int band, int) { return band == 1 ? Slate : Wood; };
    m.Lathe({{0.42F, 0}, {0.55F, 0.5F}, {0.55F, 0.7F}, {0.42F, 1.2F}}, hooped, 6).Top(WoodLight).At(0.8F, 0, -0.3F);
}

void Fountain(Model& m) {
    m.Lathe({{2.5F, 0}, {2.5F, 0.8F}, {2.1F, 0.8F}, {2.1F, 0.4F}}, StoneLight, 10).Dapple(0.03F);
    // A little wider than the basin's inner wall at 2.1, so that the water's edge is hidden in the
    // stone.
    m.Disc(2.15F, Sea, 10).At(0, 0.6F, 0);
    m.Lathe({{0.6F, 0.5F}, {0.3F, 1.6F}, {1.25F, 2.2F}}, White, 8);
    m.Disc(1.05F, Shallows, 8).At(0, 2.23F, 0);
    m.Lathe({{0.12F, 2.2F}, {0.4F, 3.3F}, {0, 3.7F}}, Foam, 5);
    m.Spike({1.6F, 0.6F, 0}, {1.15F, 2.25F, 0}, 0.2F, Glass, 3).Around(5);
}

void Lighthouse(Model& m) {
    const auto striped = [](int band, int) { return band % 2 == 0 ? White : Red; };
    m.Lathe({{1.7F, -0.3F}, {1.55F, 1.7F}, {1.4F, 3.4F}, {1.25F, 5.1F}, {1.1F, 6.8F}}, striped, 8);
    // From here up each part starts where the last one ends: 6.8, then 7.1, then 8.4. A change to
    // one height has to move everything above it.
    m.Cylinder(1.6F, 0.3F, Slate, 8).At(0, 6.8F, 0);
    m.Cylinder(0.85F, 1.3F, Lemon, 8).At(0, 7.1F, 0);
    m.Cone(1.35F, 1.2F, Red, 8).At(0, 8.4F, 0);
    m.Box({0.8F, 1.4F, 0.4F}, Navy).At(0, 0, -1.42F);
}

void Flag(Model& m) {
    m.Lathe({{0.3F, 0}, {0.1F, 0.5F}, {0.08F, 5.6F}}, White, 4);
    m.Ball(0.2F, Gold, 4).At(0, 5.7F, 0);
    // The two pieces of cloth share the edge at x = 1, so its corners must change in both, or a
    // gap opens.
    m.Face({{0, 5.4F, 0}, {1, 5.3F, 0.25F}, {1, 4.4F, 0.25F}, {0, 4.1F, 0}}, Coral).TwoSided();
    m.Face({{1, 5.3F, 0.25F}, {2.3F, 4.9F, -0.1F}, {1, 4.4F, 0.25F}}, Yellow).TwoSided();
}

/// A three-toed footprint, toes to the north.
Shape Print(Model& m, Color color) {
    return m.Group([&] {
        m.Face({{0, 0, -0.6F}, {-0.3F, 0, -0.25F}, {-0.2F, 0, 0.1F}, {0, 0, 0.8F}, {0.2F, 0, 0.1F}, {0.3F, 0, -0.25F}},
               color);
        m.Face({{0.1F, 0, -0.5F}, {0.05F, 0, 0}, {0.68F, 0, 0.45F}, {0.45F, 0, -0.2F}}, color).Mirror();
    });
}

void Tracks(Model& m) {
    const Color trodden = Engine::Lerp(Tan, Olive, 0.6F);
    Print(m, trodden).Scale(0.7F).At(-0.45F, kOnTheFloor, -0.6F);
    Print(m, trodden).Scale(0.7F).At(0.45F, kOnTheFloor, 0.6F);
}

/// What is left of a dig site. It fits under the mound.
void Imprint(Model& m) {
    // Flattened after roughening, which leaves no bumps to poke through the next layer, only 0.02
    // higher.
    m.Disc(1.65F, Kerb, 7).Roughen(0.14F).Scale(1, 0, 1).At(0, 0.02F, 0);
    m.Disc(1.3F, Bone, 7).Roughen(0.11F).Scale(1, 0, 1).At(0, 0.04F, 0);
    Print(m, Clay).Scale(1.15F).At(0, 0.06F, -0.1F);
}

/// The park's emblem, set into the paving.
void Medallion(Model& m) {
    m.Disc(2.8F, Teal, 20).At(0, kOnTheFloor, 0);
    m.Disc(2.45F, Cream, 20).At(0, kOnTheFloor + 0.005F, 0);
    m.Face({{-0.3F, 0, 1.9F}, {0, 0, 2.4F}, {0.3F, 0, 1.9F}}, Amber).Around(12).At(0, kOnTheFloor + 0.01F, 0);
    Print(m, Coral).Scale(1.9F).At(0, kOnTheFloor + 0.01F, -0.15F);
}

void Stake(Model& m) {
    m.Cylinder(0.1F, 1.7F, WoodLight, 3);
    m.Face({{0, 1.7F, 0}, {0.85F, 1.4F, 0}, {0, 1.1F, 0}}, Orange).TwoSided();
    m.Cone(0.6F, 0.35F, Earth, 5);
}

} // namespace

// Each kind has its reach from the middle, the posts that make it solid (place, radius and height)
// and its builder. The reach is approximate: 1.4 for a flowerbed 2.8 wide. An empty list declares
// no posts. The names are looked up elsewhere, as "imprint" is for relics, so they can't be
// changed here alone.
SceneryKinds Furniture() {
    return {
        {"lamp", {0.5F, {}, Lamp}},
        {"bench", {1.3F, {}, Bench}},
        {"flowerbed", {1.4F, {}, Flowerbed}},
        {"parasol", {1.5F, {{{0, 0}, 0.04F, 3.2F}}, Parasol}},
        {"crates", {1.3F, {{{-0.5F, 0}, 0.55F, 1.2F}, {{0.8F, -0.3F}, 0.38F, 1.2F}}, Crates}},
        {"fountain", {2.6F, {{{0, 0}, 2.35F, 0.8F}}, Fountain}},
        {"lighthouse", {1.8F, {{{0, 0}, 1.38F, 6.8F}}, Lighthouse}},
        {"flag", {0.5F, {}, Flag}},
        {"tracks", {1.1F, {}, Tracks}},
        {"imprint", {1.7F, {}, Imprint}},
        {"medallion", {2.8F, {}, Medallion}},
        {"stake", {0.6F, {}, Stake}},
    };
}

} // namespace Content::Island

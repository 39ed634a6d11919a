#include "content/gates/GateArches.h"

#include "content/buildings/parts/Fittings.h"
#include "content/gates/Carvings.h"
#include "content/island/Scenery.h"

#include <cmath>

namespace Content {

using namespace Palette;
using Buildings::Lantern;
using Buildings::Star;
using Buildings::Torch;

namespace {

constexpr float kPlinthHeight = 1;
constexpr float kPillarHeight = 4.4f;
constexpr float kArchRise = 3.6f;
constexpr float kSignLean = 28; // degrees, to face the camera
constexpr Vec3 kSignCenter{0, 8.1f, -0.9f};

/// A side gate's arch, from -1 on the west pillar to 1 on the east.
struct ArchLine {
    float springing; ///< where it leaves the pillars
    float rise;      ///< above that, in the middle

    Vec3 At(float t) const {
        return {kSideGateHalfSpan * std::sin(t * 1.2f) / std::sin(1.2f), springing + rise * (1 - t * t), 0};
    }

    Vec3 Normal(float t) const {
        const Vec3 along = At(t + 0.01f) - At(t - 0.01f);
        return glm::normalize(Vec3(-along.y, along.x, 0));
    }
};

constexpr ArchLine kPlatedBack{kPillarHeight, kArchRise};

Shape Ferns(Model& model) {
    return Island::Frond(model, {0.55f, 0.8f, 1.3f}, 0.45f, Leaf).Around(6);
}

/// On the east side; its neck bends west. Its neck, from the collar up, with the head at its top, is one thing to the
/// eye and is built apart from the rest of it, which stands on the plinth.
enum class StatuePart { kPlinth, kFeet, kNeck };
/// From the foot of the east statue, the middle of its head at the top of its neck.
constexpr Engine::Vec3 kLongNeckHead{-3.9f, 10.9f, -0.2f};
Shape LongNeckStatue(Model& model, Color hide, StatuePart part) {
    const Color spots = Shade(hide, 0.78f);
    if (part == StatuePart::kNeck) {
        return model.Group([&] {
            const std::vector<Vec3> neck{{0, 3.2f, -0.8f},     {0.15f, 4.8f, -1},    {0.05f, 6.4f, -0.9f},
                                         {-0.4f, 8, -0.6f},    {-1.2f, 9.4f, -0.3f}, {-2.3f, 10.4f, -0.1f},
                                         {-3.5f, 10.8f, -0.1f}};
            model.Tube(neck, 0.88f, 0.5f, hide, 8);
            for (std::size_t i = 1; i + 1 < neck.size(); ++i) {
                const float girth = 0.88f - 0.063f * static_cast<float>(i);
                model.Ellipsoid({0.28f, 0.36f, 0.16f}, spots, 6).At(neck[i] + Vec3(0.1f, 0.1f, 0.1f - girth));
            }
            model.Torus(0.86f, 0.17f, Red, 8, 4).At(0.08f, 4.25f, -0.93f);
            model.Spike({0.08f, 4.2f, -1.9f}, {0.65f, 4.2f, -1.9f}, 0.05f, Red).Mirror();
            model.Ball(0.26f, Gold, 6).At(0.08f, 4, -1.9f);
            Carvings::Head(model, hide).Scale(1.15f).Turn(8, 22, 0).At(kLongNeckHead);
        });
    }
    if (part == StatuePart::kPlinth) {
        return model.Group([&] {
            model.Box({kLongNeckPlinth.x + 0.3f, 0.3f, kLongNeckPlinth.y + 0.3f}, Stone, 0.08f);
            model.Box({kLongNeckPlinth.x, kPlinthHeight, kLongNeckPlinth.y}, Sand, 0.12f).Top(Grass);
        });
    }
    return model.Group([&] {
        model.Lathe({{0.42f, 0}, {0.36f, 0.4f}, {0.44f, 1.5f}}, hide, 6)
            .At(0.55f, kPlinthHeight, 0.85f)
            .Mirror()
            .MirrorZ();
        model.Ball(0.14f, Cream, 4).At(0.37f, kPlinthHeight + 0.1f, -1.2f).Repeat(2, {0.3f, 0, 0}).Mirror();
        model.Ellipsoid({1.2f, 1.15f, 1.75f}, hide, 10).At(0, 3, 0);
        model.Ellipsoid({0.8f, 0.85f, 0.7f}, Cream).At(0, 2.95f, -1.2f);
        // The tail curls up over the end of the plinth, clear of the head of an avatar walking round it.
        model.Tube({{0, 3.2f, 1.1f}, {0, 3.8f, 1.9f}, {0.3f, 4.6f, 2.5f}, {0.7f, 5.4f, 2.7f}}, 0.75f, 0.08f, hide, 6);
    });
}

Shape RoundedBoard(Model& model, Vec2 half, float depth, Color color) {
    std::vector<Vec2> outline;
    for (const float side : {1.0f, -1.0f}) {
        for (int step = -3; step <= 3; ++step) {
            const float angle = glm::radians(30.0f * static_cast<float>(step));
            outline.push_back(side * Vec2(half.x - half.y + half.y * std::cos(angle), half.y * std::sin(angle)));
        }
    }
    return model.Extrude(outline, depth, color);
}

/// A golden ticket with a notch at each end and a star.
Shape Ticket(Model& model) {
    return model.Group([&] {
        model
            .Extrude({{0, 0.7f}, {1.3f, 0.7f}, {1.3f, 0.25f}, {1.05f, 0}, {1.3f, -0.25f}, {1.3f, -0.7f}, {0, -0.7f}},
                     0.2f, Gold)
            .Mirror();
        model.Box({1.7f, 1.05f, 0.26f}, Cream).At(0, -0.525f, 0);
        model.Extrude({{0, 0}, {-0.14f, 0.19f}, {0, 0.48f}, {0.14f, 0.19f}}, 0.32f, Red).Around(5, {0, 0, 1});
    });
}

/// A gold crown, its band standing on the origin.
Shape Crown(Model& model, float radius) {
    return model.Group([&] {
        model.Lathe(
            {{radius, 0}, {radius * 1.08f, radius * 0.55f}, {radius * 0.9f, radius * 0.55f}, {radius * 0.8f, 0}}, Gold,
            8);
        model.Spike({0, radius * 0.5f, -radius}, {0, radius * 1.25f, -radius * 1.05f}, radius * 0.32f, Gold, 4)
            .Around(5);
        model.Ball(radius * 0.16f, Red, 5).At(0, radius * 1.25f, -radius * 1.05f).Around(5);
        model.Ball(radius * 0.2f, Blue, 5).At(0, radius * 0.28f, -radius * 1.02f).Around(5);
    });
}

/// A striped mast with a swallow-tailed banner flying from its top, towards -x.
Shape Banner(Model& model, float height, Color cloth, Color stripe) {
    return model.Group([&] {
        model.Cylinder(0.11f, height, White, 5);
        model.Cylinder(0.13f, 0.3f, stripe, 5).At(0, height * 0.3f, 0).Repeat(3, {0, height * 0.2f, 0});
        model.Ball(0.22f, Gold, 6).At(0, height + 0.1f, 0);
        model.Extrude({{0, 0}, {-2.1f, -0.1f}, {-1.6f, -0.55f}, {-2.1f, -1}, {0, -1.1f}}, 0.06f, cloth)
            .At(0, height - 0.15f, 0);
        model.Extrude({{0, -0.42f}, {-1.75f, -0.45f}, {-1.7f, -0.63f}, {0, -0.66f}}, 0.08f, stripe)
            .At(0, height - 0.15f, 0);
    });
}

/// A slender round tower with a pointed roof and a flag: a gate's fourth level.
Shape Turret(Model& model, float height, Color wall, Color roof) {
    return model.Group([&] {
        model.Lathe({{0.75f, 0}, {0.62f, 0.4f}, {0.55f, height}}, Stone, 8).Dapple(0.04f);
        model.Cylinder(0.6f, height - 0.4f, wall, 8).At(0, 0.4f, 0);
        model.Cylinder(0.66f, 0.18f, Gold, 8).At(0, height * 0.45f, 0).Repeat(2, {0, height * 0.35f, 0});
        model.Box({0.22f, 0.55f, 0.1f}, Ink, 0.05f).At(0, height * 0.6f, -0.58f);
        model.Cylinder(0.78f, 0.3f, wall, 8).At(0, height, 0);
        model.Box({0.26f, 0.3f, 0.26f}, wall).At(0, height + 0.3f, -0.66f).Around(8);
        model.Cone(0.85f, 1.7f, roof, 8).At(0, height + 0.3f, 0);
        model.Ball(0.17f, Gold, 5).At(0, height + 2, 0);
        Carvings::Pennant(model, 1.2f, Red).Scale(0.7f).At(0, height + 2, 0);
    });
}

constexpr Color kPlatedHide = Green;
constexpr Color kPlatedBelly = Lime;
constexpr Color kPlatedStripe = LeafDark;
constexpr float kPlatedPlinthHeight = 0.55f;
/// Each leg from the middle of its pillar's plinth, to the south and the north.
constexpr float kPlatedLegApart = 0.55f;
constexpr float kPlatedHeadScale = 1.35f;
constexpr Vec3 kPlatedHead{-kSideGateHalfSpan + 0.1f, kPillarHeight + 2.3f, -2.1f};
constexpr float kPlateRowApart = 0.26f;

/// Across and up, the half-thickness of the plated dinosaur's back at `t` along its arch: fullest over the lanes.
Vec2 PlatedGirth(float t) {
    return {1.05f - 0.3f * t * t, 0.95f - 0.22f * t * t};
}

/// A stout leg that stands on its plinth and carries the back, with a knee stripe and three toes.
Shape PlatedLeg(Model& model) {
    return model.Group([&] {
        model.Ellipsoid({0.7f, 0.38f, 0.8f}, kPlatedHide, 8).At(0, 0.1f, -0.12f);
        model.Ball(0.16f, Cream, 5).At(0, 0.12f, -0.88f).Repeat(3, {0.3f, 0, 0}).At(-0.3f, 0, 0);
        model.Lathe({{0.6f, 0}, {0.5f, 1.2f}, {0.56f, 2.1f}, {0.72f, kPillarHeight - kPlatedPlinthHeight}}, kPlatedHide,
                    8);
        model.Torus(0.52f, 0.1f, kPlatedStripe, 8, 4).At(0, 1.6f, 0);
    });
}

constexpr float kFossilPillarHeight = 5.3f;
/// Higher than the east gate's back: the west gate is the grandest of the three.
constexpr ArchLine kFossilSpine{kFossilPillarHeight + 0.2f, 4};
constexpr int kFossilJoints = 16;
/// Half the rock arch's depth and half its thickness.
constexpr Vec2 kFossilRockGirth{1.15f, 0.8f};
/// How much deeper than wide each rock is.
constexpr float kFossilRockDepth = 1.2f;
/// The middle of each rock, outside the foot of the arch, so that its inner face keeps off the outer lane.
constexpr float kFossilRockOut = 0.4f;
/// The top of the east rock's capital, in the gate's space.
constexpr Vec3 kFossilCapital{kSideGateHalfSpan + kFossilRockOut, kFossilPillarHeight + 0.45f, 0};

/// A great banded rock, with a capital for the arch to spring from and fossils in its face.
Shape FossilRock(Model& model) {
    return model.Group([&] {
        model
            .Lathe(
                {{1.55f, 0},
                 {1.45f, 1.2f},
                 {1.25f, 1.45f},
                 {1.4f, 2.7f},
                 {1.2f, 2.95f},
                 {1.35f, 4.2f},
                 {1.15f, 4.45f},
                 {1.3f, kFossilPillarHeight}},
                [](int band, int) { return band % 2 ? Clay : Cliff; }, 8)
            .Roughen(0.1f)
            .Scale(1, 1, kFossilRockDepth)
            .Dapple(0.05f);
        model.Cylinder(1.6f, 0.45f, Sand, 8).Scale(1, 1, kFossilRockDepth).At(0, kFossilPillarHeight, 0).Dapple(0.03f);
        model.Dome({1.35f, 0.5f, 1.35f * kFossilRockDepth}, Grass, 8).At(0, kFossilPillarHeight + 0.4f, 0);
        // Boulders heaped at its foot, before and behind.
        Island::Lump(model, {1.5f, 1.3f, 1.3f}, Cliff, 5, 6).At(0.35f, 0, -1.65f);
        Island::Lump(model, {1.7f, 1.6f, 1.4f}, Clay, 6, 6).At(0.2f, 0, 1.7f);
        Ferns(model).At(0.4f, kFossilPillarHeight + 0.6f, 0.2f);
        model.Torus(0.32f, 0.17f, Bone, 7, 4).Turn(90, 0, 0).At(-0.2f, 2.1f, -1.55f);
        Carvings::LongBone(model, 1.7f).Turn(0, 0, 70).At(0.25f, 3.4f, -1.5f);
        // An ammonite and a drop of amber, as a dig would find them.
        model.Torus(0.3f, 0.14f, Amber, 8, 4).Turn(90, 0, 0).At(0.6f, 2.3f, -1.7f);
        model.Ball(0.16f, GoldDark, 5).At(0.6f, 2.3f, -1.8f);
        model.Ellipsoid({0.25f, 0.32f, 0.15f}, Amber, 5).At(-0.6f, 4.0f, -1.4f);
    });
}

} // namespace

std::vector<Model (*)()> LongNeckGrandeur() {
    return {
        [] {
            // Banners at the statues' outer shoulders and lanterns at the fronts of their stones.
            Model model;
            Banner(model, 9, Red, Gold).Scale(-1, 1, 1).At(kMainGateHalfSpan + 0.8f, kPlinthHeight, 1.5f).Mirror();
            Lantern(model, Navy).At(kMainGateHalfSpan + 0.7f, kPlinthHeight, -1.6f).Mirror();
            Lantern(model, Navy).Scale(0.8f).At(kMainGateHalfSpan - 0.75f, kPlinthHeight, -1.6f).Mirror();
            return model;
        },
        [] {
            // Crowns for the statues; the name's gilded crest and a string of flags over it are models apart.
            Model model;
            Crown(model, 0.48f).Turn(8, -22, 0).At(kMainGateHalfSpan - 3.85f, 11.75f, -0.25f).Mirror();
            return model;
        },
        [] {
            // Towers behind the statues, and a gold band on each stone.
            Model model;
            Turret(model, 9.5f, Cream, Red).At(kLongNeckTower.x, kPlinthHeight, kLongNeckTower.y).Mirror();
            // Each on a stone drum as high as the statues' plinths, which stands on the floor.
            model.Cylinder(0.75f, kPlinthHeight, Stone, 8).At(kLongNeckTower.x, 0, kLongNeckTower.y).Mirror();
            model.Box({2.1f, 0.22f, 4}, Gold, 0.06f).At(kMainGateHalfSpan, kPlinthHeight - 0.3f, 0).Mirror();
            Carvings::Bunting(model, {kMainGateHalfSpan + 0.2f, 10.5f, 2.9f}, {4.2f, 11.3f, 0.3f}, 0.4f, 5).Mirror();
            return model;
        },
    };
}

Model LongNeckArch() {
    Model model;
    LongNeckStatue(model, Teal, StatuePart::kFeet).At(kMainGateHalfSpan, 0, 0);
    LongNeckStatue(model, Orange, StatuePart::kFeet).At(kMainGateHalfSpan, 0, 0).Scale(-1, 1, 1);
    Ferns(model).At(kMainGateHalfSpan + 1.3f, 0.1f, -2).Mirror();
    return model;
}

Model LongNeckPlinths() {
    Model model;
    LongNeckStatue(model, Teal, StatuePart::kPlinth).At(kMainGateHalfSpan, 0, 0).Mirror();
    return model;
}

Model LongNeckTealNeck() {
    Model model;
    LongNeckStatue(model, Teal, StatuePart::kNeck).At(kMainGateHalfSpan, 0, 0);
    return model;
}

std::vector<Engine::Vec3> LongNeckHeads() {
    // Its snout and jaw hang on below the middle of the head and south of it, towards the camera.
    const Engine::Vec3 teal = kLongNeckHead + Engine::Vec3(kMainGateHalfSpan, -0.15f, -0.5f);
    return {teal, teal * Engine::Vec3(-1, 1, 1)};
}

Model LongNeckOrangeNeck() {
    Model model;
    LongNeckStatue(model, Orange, StatuePart::kNeck).At(kMainGateHalfSpan, 0, 0).Scale(-1, 1, 1);
    return model;
}

Model ParkSign() {
    Model model;
    model
        .Group([&] {
            RoundedBoard(model, {4.8f, 1.1f}, 0.3f, Gold);
            RoundedBoard(model, {4.6f, 0.9f}, 0.36f, Red);
            Carvings::Lettering(model, "TARNWICK", RedDark).Scale(1.08f).At(0.04f, -0.07f, -0.2f);
            Carvings::Lettering(model, "TARNWICK", White).Scale(1.08f).At(0, 0, -0.23f);
        })
        .Turn(kSignLean, 0, 0)
        .At(kSignCenter);
    model.Rod({3.9f, 9, -0.45f}, {3.75f, 10.5f, -1.1f}, 0.08f, Straw).Mirror();
    return model;
}

Model LongNeckGildedCrest() {
    Model model;
    model
        .Group([&] {
            RoundedBoard(model, {4.95f, 1.4f}, 0.2f, GoldDark).At(0, 0, 0.12f);
            Star(model, 1.05f, Gold).At(0, 1.55f, 0.05f);
            Star(model, 0.6f, Lemon).At(0, 1.55f, -0.05f);
            model.Ball(0.28f, Gold, 6).At(4.45f, 0, 0).Mirror();
            Star(model, 0.5f, Lemon).At(4.45f, 0, -0.3f).Mirror();
        })
        .Turn(kSignLean, 0, 0)
        .At(kSignCenter);
    return model;
}

Model LongNeckCrestBunting() {
    Model model;
    // Strung between the statues' crowns, clear over the sign's own flags, so that each string fades whole by itself.
    Carvings::Bunting(model, {-3.6f, 12.4f, 0.3f}, {3.6f, 12.4f, 0.3f}, 0.35f, 10);
    return model;
}

Model ParkBunting() {
    Model model;
    Carvings::Bunting(model, {4.7f, 8, -0.9f}, {7.6f, 7.2f, -1.1f}, 0.4f, 4).Mirror();
    Carvings::Bunting(model, {-3.3f, 11, 0}, {3.3f, 11, 0}, 0.5f, 9);
    return model;
}

Model PlatedArch() {
    Model model;
    model
        .Group([&] {
            model.Box({2.3f, 0.3f, 2.6f}, Stone, 0.08f);
            model.Box({1.95f, kPlatedPlinthHeight, 2.25f}, Sand, 0.12f).Top(Grass);
            PlatedLeg(model).At(0, kPlatedPlinthHeight, kPlatedLegApart).MirrorZ();
            Ferns(model).At(0.75f, 0.1f, -1.5f);
        })
        .At(kSideGateHalfSpan, 0, 0)
        .Mirror();

    // The neck rises from the forelegs towards the camera, with a collar like the main gate's statues wear.
    const Vec3 shoulder = kPlatedBack.At(-1);
    const std::vector<Vec3> neck{shoulder, shoulder + Vec3(0.05f, 0.9f, -0.7f), shoulder + Vec3(0.15f, 1.6f, -1.5f)};
    model.Tube(neck, 0.82f, 0.58f, kPlatedHide, 8);
    model.Torus(0.7f, 0.16f, Red, 8, 4).Aim(neck[2] - neck[1]).At(glm::mix(neck[1], neck[2], 0.35f));
    model.Ball(0.24f, Gold, 6).At(glm::mix(neck[1], neck[2], 0.35f) + Vec3(0, -0.45f, -0.55f));
    Carvings::Head(model, kPlatedHide).Scale(kPlatedHeadScale).Turn(10, -8, 0).At(kPlatedHead);

    // The tail curls up behind the hind legs and ends in four spikes.
    const Vec3 hip = kPlatedBack.At(1);
    const std::vector<Vec3> tail{hip, hip + Vec3(0.6f, 0.1f, 0.6f), hip + Vec3(1, 0.8f, 1.3f),
                                 hip + Vec3(1.1f, 1.8f, 1.6f)};
    model.Tube(tail, 0.7f, 0.22f, kPlatedHide, 7);
    model.Ball(0.3f, kPlatedStripe, 6).At(tail.back());
    for (const Vec3& tip :
         {Vec3(1.1f, 0.7f, -0.6f), Vec3(0.9f, 0.9f, 0.7f), Vec3(-0.2f, 1.1f, -0.8f), Vec3(-0.3f, 1, 0.8f)})
        model.Spike(tail.back(), tail.back() + tip, 0.22f, Cream, 5);
    return model;
}

Model PlatedBack() {
    Model model;
    // The back bends over the lanes from the forelegs in the west to the hind legs in the east, with a saddle cloth
    // at its top for what the last level seats there.
    constexpr int kRings = 16;
    constexpr int kSides = 10;
    std::vector<Ring> back;
    for (int i = 0; i <= kRings; ++i) {
        const float t = 2.0f * static_cast<float>(i) / kRings - 1;
        back.push_back({kPlatedBack.At(t), PlatedGirth(t)});
    }
    const auto hide = [](int band, int side) {
        const bool belly = side == kSides / 2 - 1 || side == kSides / 2;
        const bool saddle = band == kRings / 2 - 1 || band == kRings / 2;
        const bool saddleHem = band == kRings / 2 - 2 || band == kRings / 2 + 1;
        const bool flank = side == kSides / 2 - 2 || side == kSides / 2 + 1; // either side of the belly
        if (belly)
            return kPlatedBelly;
        if (saddle)
            return flank ? Gold : Red;
        if (saddleHem && !flank)
            return Gold;
        return band % 3 == 1 ? kPlatedStripe : kPlatedHide;
    };
    model.Loft(back, hide, kSides);

    // Two staggered rows of plates, large over the lanes and small towards the head and tail, leaving the saddle bare.
    constexpr int kPlates = 7;
    constexpr int kSaddleWidth = 1; // in plates either side of the middle
    const std::vector<Vec2> plate{{-0.4f, 0}, {-0.65f, 0.9f}, {0, 1.75f}, {0.65f, 0.9f}, {0.4f, 0}};
    for (int i = -kPlates; i <= kPlates; ++i) {
        if (std::abs(i) <= kSaddleWidth)
            continue;
        const float t = static_cast<float>(i) / (kPlates + 1);
        const Vec3 out = kPlatedBack.Normal(t);
        const float size = 1.45f - 0.75f * std::abs(t);
        const float row = i % 2 ? kPlateRowApart : -kPlateRowApart;
        model
            .Group([&] {
                model.Extrude(plate, 0.22f, i % 2 ? Orange : Amber);
                model.Extrude(plate, 0.3f, Yellow).Scale(0.55f).At(0, 0.25f, 0);
            })
            .Scale(size)
            .Turn(i % 2 ? -8.0f : 8.0f, 0, glm::degrees(std::atan2(-out.x, out.y)))
            .At(kPlatedBack.At(t) + out * (PlatedGirth(t).y - 0.25f) + Vec3(0, 0, row));
    }
    return model;
}

Model PlatedCrest() {
    Model model;
    // A badge on the flank, under the saddle, that holds the gate's golden ticket.
    model
        .Group([&] {
            RoundedBoard(model, {2.2f, 1.05f}, 0.2f, Gold);
            RoundedBoard(model, {2, 0.85f}, 0.26f, Blue);
            Ticket(model).Scale(0.7f).At(0, 0.05f, -0.2f);
            Star(model, 0.45f, Lemon).At(1.55f, 0, -0.18f).Mirror();
        })
        .Turn(kSignLean, 0, 0)
        .At(kPlatedBack.At(0) + Vec3(0, -0.35f, -PlatedGirth(0).x - 0.15f));
    return model;
}

std::vector<Model (*)()> PlatedGrandeur() {
    return {
        [] {
            // Banners behind the legs and lanterns before them, on the outer corners of the plinths.
            Model model;
            Banner(model, 7, Blue, White)
                .Scale(-1, 1, 1)
                .At(kSideGateHalfSpan + 0.8f, kPlatedPlinthHeight, 0.95f)
                .Mirror();
            Lantern(model, Navy).Scale(0.8f).At(kSideGateHalfSpan + 0.75f, kPlatedPlinthHeight, -0.95f).Mirror();
            return model;
        },
        [] {
            // A crown for the head, gold rings round the ankles and a gilded girth along the flank.
            Model model;
            Crown(model, 0.42f * kPlatedHeadScale)
                .Turn(10, -8, 0)
                .At(kPlatedHead + Vec3(0, 0.7f * kPlatedHeadScale, 0.1f));
            model.Torus(0.56f, 0.12f, Gold, 8, 4)
                .At(kSideGateHalfSpan, kPlatedPlinthHeight + 0.75f, kPlatedLegApart)
                .MirrorZ()
                .Mirror();
            std::vector<Vec3> girth;
            for (int i = -10; i <= 10; ++i) {
                const float t = 0.095f * static_cast<float>(i);
                girth.push_back(kPlatedBack.At(t) - kPlatedBack.Normal(t) * (0.35f * PlatedGirth(t).y) +
                                Vec3(0, 0, -0.92f * PlatedGirth(t).x));
            }
            model.Tube(girth, 0.13f, 0.13f, Gold, 5);
            for (std::size_t i = 1; i < girth.size(); i += 3)
                model.Ball(0.22f, Lemon, 5).At(girth[i] + Vec3(0, 0, -0.08f));
            return model;
        },
        [] {
            // A roofed pavilion rides in the saddle.
            Model model;
            model
                .Group([&] {
                    model.Box({1.7f, 0.25f, 1.9f}, Red, 0.06f);
                    model.Box({1.8f, 0.1f, 2}, Gold).At(0, 0.25f, 0);
                    model.Cylinder(0.09f, 1.5f, WoodLight, 5).At(0.72f, 0.35f, 0.82f).Mirror().MirrorZ();
                    model.Box({1.55f, 0.35f, 0.08f}, Gold, 0.03f).At(0, 0.35f, -0.82f).MirrorZ();
                    model.Cylinder(1.05f, 0.2f, Gold, 8).At(0, 1.85f, 0);
                    model.Cone(1.25f, 1.5f, Blue, 8).At(0, 2.05f, 0);
                    model.Ball(0.2f, Gold, 5).At(0, 3.55f, 0);
                    Carvings::Pennant(model, 1.3f, Red).At(0, 3.55f, 0);
                })
                .At(kPlatedBack.At(0) + Vec3(0, PlatedGirth(0).y - 0.15f, 0));
            return model;
        },
    };
}

Model FossilLedge() {
    // Drawn from the rock's face, where its foot's solid ends, to the plinth's face.
    const float from = kSideGateHalfSpan + kFossilRockFoot.x / 2;
    const float to = kSideGateHalfSpan + kFossilLedgeReach;
    Model model;
    model
        .Group([&] {
            model.Box({to - from + 0.3f, 0.3f, kFossilLedgeLength + 0.3f}, Stone, 0.08f);
            model.Box({to - from, kPlinthHeight, kFossilLedgeLength}, Cliff, 0.12f).Top(Grass);
            Ferns(model).Scale(0.7f).At(0, kPlinthHeight, 0.9f);
        })
        .At((from + to) / 2, 0, 0);
    return model;
}

Model FossilArch() {
    Model model;
    model
        .Group([&] {
            FossilRock(model).At(kFossilRockOut, 0, 0);
            // A buttress on the outer side, with a torch: the arch stands on heavy feet.
            Island::Lump(model, {2 * kFossilButtressRadius + 0.2f, 2.8f, 2.1f}, Cliff, 3, 7)
                .At(kFossilButtress.x, 0, kFossilButtress.y);
            model.Cylinder(0.16f, 1.8f, WoodDark, 5).At(kFossilButtress.x + 0.35f, 1.8f, -0.55f);
            model.Cylinder(0.3f, 0.3f, GoldDark, 6).At(kFossilButtress.x + 0.35f, 3.5f, -0.55f);
            model.Cone(0.42f, 0.8f, Orange, 6).At(kFossilButtress.x + 0.35f, 3.75f, -0.55f);
            model.Cone(0.24f, 0.55f, Lemon, 5).At(kFossilButtress.x + 0.35f, 3.85f, -0.55f);
            Ferns(model).At(0.2f, 0.1f, -1.7f);
        })
        .At(kSideGateHalfSpan, 0, 0)
        .Mirror();

    // The rock that the backbone lies in, banded like a cliff, with amber in its face.
    std::vector<Ring> rock;
    for (int i = 0; i <= kFossilJoints; ++i) {
        const float t = 2.0f * static_cast<float>(i) / kFossilJoints - 1;
        rock.push_back({kFossilSpine.At(t), kFossilRockGirth});
    }
    model.Loft(rock, [](int band, int) { return band % 3 == 1 ? Clay : Cliff; }, 10).Roughen(0.06f).Dapple(0.04f);
    for (int i = 1; i < kFossilJoints; i += 3) {
        const float t = 2.0f * (static_cast<float>(i) + 0.5f) / kFossilJoints - 1;
        model.Ellipsoid({0.3f, 0.4f, 0.18f}, Amber, 5).At(kFossilSpine.At(t) + Vec3(0, 0, -kFossilRockGirth.x));
        model.Ball(0.09f, Lemon, 4).At(kFossilSpine.At(t) + Vec3(0.08f, 0.12f, -kFossilRockGirth.x - 0.15f));
    }

    // The backbone along its top: a vertebra at each joint with a spike, and ribs that hug the rock to its underside,
    // longest over the lanes.
    for (int i = 0; i <= kFossilJoints; ++i) {
        const float t = 2.0f * static_cast<float>(i) / kFossilJoints - 1;
        const Vec3 joint = kFossilSpine.At(t);
        const Vec3 out = kFossilSpine.Normal(t);
        const float tilt = glm::degrees(std::atan2(-out.x, out.y));
        model.Box({0.8f, 0.7f, 1.45f}, Bone, 0.15f).Turn(0, 0, tilt).At(joint + out * kFossilRockGirth.y);
        model.Ellipsoid({0.5f, 0.35f, 0.5f}, White, 6).Turn(0, 0, tilt).At(joint + out * (kFossilRockGirth.y + 0.4f));
        model.Spike(joint + out * (kFossilRockGirth.y + 0.5f), joint + out * (kFossilRockGirth.y + 2.3f), 0.5f,
                    i % 2 ? Amber : Orange);
        if (i == 0 || i == kFossilJoints)
            continue;
        const float rib = 1.3f - 0.6f * std::abs(t);
        const Vec3 front{0, 0, -1};
        model
            .Tube({joint + out * (kFossilRockGirth.y + 0.1f) + front * 0.6f,
                   joint + out * 0.3f + front * (kFossilRockGirth.x + 0.2f),
                   joint - out * (0.3f + 0.55f * rib) + front * (kFossilRockGirth.x + 0.15f),
                   joint - out * (0.45f + 0.9f * rib) + front * (0.6f * kFossilRockGirth.x)},
                  0.3f, 0.14f, White, 5)
            .MirrorZ();
    }

    // The tail runs on past the west rock and curls down over its buttress to the ground.
    const Vec3 hip = kFossilSpine.At(-1);
    const std::vector<Vec3> tail{hip + Vec3(-0.9f, -0.1f, 0),     hip + Vec3(-1.75f, -0.75f, 0.1f),
                                 hip + Vec3(-2.3f, -1.9f, 0.2f),  hip + Vec3(-2.55f, -3.2f, 0.3f),
                                 hip + Vec3(-2.45f, -4.3f, 0.2f), hip + Vec3(-2, -4.95f, 0)};
    for (std::size_t i = 0; i < tail.size(); ++i) {
        const float size = 1 - 0.12f * static_cast<float>(i);
        model.Ball(0.62f * size, Bone, 6).Scale(1, 1, 1.3f).At(tail[i]);
        const Vec3 out = i + 1 < tail.size()
                             ? glm::normalize(Vec3(tail[i + 1].y - tail[i].y, tail[i].x - tail[i + 1].x, 0))
                             : Vec3(0, 1, 0);
        model.Spike(tail[i] - out * 0.4f, tail[i] - out * (0.4f + 1.3f * size), 0.32f * size, i % 2 ? Orange : Amber);
    }
    return model;
}

std::vector<Model (*)()> FossilGrandeur() {
    return {
        [] {
            Model model;
            Banner(model, 5.5f, Teal, Amber).Scale(-1, 1, 1).At(kFossilCapital + Vec3(0.6f, 0, 0.65f)).Mirror();
            Torch(model).At(kSideGateHalfSpan - 0.9f, 0, -1.7f).Mirror();
            return model;
        },
        [] {
            Model model;
            Crown(model, 0.5f).Scale(1.6f).Turn(kSignLean, 0, 0).At(kFossilSpine.At(0) + Vec3(0, 3.05f, -1.65f));
            for (int i = -7; i < 8; i += 2) {
                const float t = 0.125f * static_cast<float>(i);
                model.Torus(kFossilRockGirth.x + 0.05f, 0.14f, Gold, 10, 4)
                    .Scale(1, 1, kFossilRockGirth.y / kFossilRockGirth.x)
                    .Turn(0, 90, 0)
                    .Turn(0, 0, glm::degrees(std::atan2(-kFossilSpine.Normal(t).x, kFossilSpine.Normal(t).y)))
                    .At(kFossilSpine.At(t));
            }
            return model;
        },
        [] {
            Model model;
            Turret(model, 8, Sand, Teal).Scale(0.8f).At(kFossilCapital + Vec3(0.45f, 0, 0.55f)).Mirror();
            return model;
        },
    };
}

Model FossilCrest() {
    Model model;
    model
        .Group([&] {
            model.Cylinder(1.55f, 0.2f, Teal, 12).Turn(90, 0, 0).At(0, 0.55f, 0.3f);
            model.Spike({0, 1.9f, 0.4f}, {0, 2.55f, 0.4f}, 0.26f, Amber)
                .At(0, -0.55f, 0)
                .Around(10, {0, 0, 1})
                .At(0, 0.55f, 0);
            Carvings::Skull(model);
            model.Spike({0.5f, 0.75f, -0.3f}, {0.95f, 1.9f, -0.9f}, 0.22f, Gold, 5).Mirror();
            model.Spike({0, -0.05f, -0.8f}, {0, 0.5f, -1.1f}, 0.16f, Gold, 5);
        })
        .Scale(1.6f)
        .Turn(kSignLean, 0, 0)
        .At(kFossilSpine.At(0) + Vec3(0, 0.7f, -kFossilRockGirth.x - 0.75f));
    return model;
}

} // namespace Content

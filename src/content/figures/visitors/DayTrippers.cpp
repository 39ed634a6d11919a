// The visitors who come by ship. From the far camera each is a colour and an outline, so no two share either.
#include "content/figures/visitors/Tourist.h"
#include "content/figures/visitors/VisitorModels.h"

namespace Content::Figures {

using namespace Palette;

namespace {

// Measured outwards and down from the middle of a half of the face. The blush tops out at -0.16 +
// 0.07 = -0.09, just under the eye, whose lower edge is 0.08 - 0.15 = -0.07.
constexpr Vec2 kCheek{0.16f, -0.16f};
constexpr Vec2 kCheekSize{0.1f, 0.07f};

Model Cat() {
    return Tourist({.fur = Steel, .top = Rose, .front = White, .bottom = Rose, .shoes = White, .skirt = true})
        .Eyes()
        .Patch(kCheek, kCheekSize, Pink)
        .Muzzle(0.25f, 0.1f, White, Rose)
        .PointedEars({0.36f, 0.68f}, 20, Steel, Pink)
        .Tail({{{0, 0.7f, -0.4f}, Vec2(0.1f)},
               {{0, 0.8f, -0.95f}, Vec2(0.12f)},
               {{0, 1.3f, -1.1f}, Vec2(0.13f)},
               {{0, 1.7f, -1.0f}, Vec2(0.08f)}},
              Steel, White)
        .OnHead([](Model& head) {
            // Two spikes point to point make a bow; each tip runs 0.04 past the middle, so they
            // overlap there. Mirror comes before Turn and At, so the pair is tilted and moved as
            // one. Last in the chain, it would put a bow on both sides of the head.
            head.Spike({0.3f, 0, 0}, {-0.04f, 0, 0}, 0.2f, Yellow).Mirror().Turn(0, 15, -20).At(0.26f, 0.56f, 0.45f);
            // Repeat comes before Mirror, which gives two whiskers a side. The upper root sits
            // 0.71 from the axis, inside the head's 0.74 edge, so no gap shows.
            head.Face({{0.5f, -0.16f, 0.5f}, {1.02f, -0.12f, 0.5f}, {0.5f, -0.1f, 0.5f}}, White)
                .Repeat(2, {0, -0.13f, 0})
                .Mirror();
        })
        .Build();
}

Model Dog() {
    return Tourist({.fur = Tan, .top = Blue, .front = White, .bottom = Navy, .shoes = Red, .striped = true})
        .Eyes()
        .Muzzle(0.3f, 0.3f, Cream, Ink)
        .Hat({{0.62f, -0.06f}, {0.48f, 0.26f}, {0, 0.38f}}, {Red, Red})
        .Tail({{{0, 0.75f, -0.35f}, Vec2(0.16f)}, {{0, 1.25f, -0.9f}, Vec2(0)}}, Brown, Brown)
        .OnHead([](Model& head) {
            head.Ellipsoid({0.2f, 0.52f, 0.36f}, Brown, 4).Turn(0, 0, 20).At(0.8f, 0.02f, 0).Mirror();
            head.Box({0.66f, 0.05f, 0.5f}, White).Turn(-14, 0, 0).At(0, 0.58f, 0.6f);
            // Hangs at the end of the muzzle, which lies at 0.7 + 0.3 = 1.0; a new muzzle length
            // means new depths here.
            head.Face({{-0.08f, -0.34f, 0.98f}, {0, -0.54f, 1.0f}, {0.08f, -0.34f, 0.98f}}, Rose);
        })
        .Build();
}

Model Chicken() {
    return Tourist({.fur = White, .top = Yellow, .front = Green, .bottom = Green, .shoes = Orange})
        .Eyes()
        .Patch(kCheek, kCheekSize, Peach)
        .Beak(0.26f, 0.4f, Amber)
        .Trim({{0.12f, 0.9f}, {0.21f, 0.9f}, {0.21f, 1.42f}, {0.12f, 1.42f}}, LeafDark)
        .OnHead([](Model& head) {
            // Drawn from the side, then swung into the middle plane by a quarter turn, which sends
            // the outline's +x to the back. Its base at 0.45 is sunk below the top of the head at
            // 0.66.
            head.Extrude({{-0.45f, 0.45f},
                          {0.5f, 0.45f},
                          {0.66f, 0.88f},
                          {0.3f, 0.82f},
                          {0.14f, 1.2f},
                          {-0.12f, 0.88f},
                          {-0.5f, 1.02f}},
                         0.24f, Red)
                .Turn(0, 90, 0);
            head.Ellipsoid({0.15f, 0.2f, 0.13f}, Red, 4).At(0, -0.45f, 0.68f);
        })
        .OnBody([](Model& body) {
            // These feathers belong to the trunk and not to the Tail joint, so they stay still on
            // it when a pose wags the tail.
            body.Spike({0, 0.75f, -0.3f}, {0, 1.45f, -1.0f}, 0.26f, White, 3);
            body.Spike({0.1f, 0.75f, -0.3f}, {0.42f, 1.15f, -0.95f}, 0.22f, Cream, 3).Mirror();
        })
        .Build();
}

Model Rabbit() {
    return Tourist({.fur = Cream, .top = Coral, .front = Leaf, .bottom = Leaf, .shoes = Yellow})
        .Eyes()
        .Muzzle(0.22f, 0.1f, White, Rose)
        .RoundEars({0.36f, 1.15f, 0}, {0.24f, 0.7f}, 12, Cream, Pink)
        .Hat({{0.92f, -0.04f}, {0.5f, 0.12f}, {0, 0.3f}}, {Straw, Gold}, 8)
        .Tail({{{0, 0.8f, -0.35f}, Vec2(0)}, {{0, 0.8f, -0.6f}, Vec2(0.26f)}, {{0, 0.8f, -0.85f}, Vec2(0)}}, White,
              White)
        .Trim({{0, 0.92f}, {0.11f, 1.26f}, {0, 1.3f}}, Orange)
        .OnHead([](Model& head) { head.Box({0.17f, 0.17f, 0.04f}, White).At(0, -0.5f, 0.76f); })
        .Build();
}

Model Pig() {
    return Tourist({.fur = Pink, .top = White, .front = White, .bottom = Slate, .shoes = Ink, .girth = 1.2f})
        .Eyes()
        .PointedEars({0.32f, 0.62f}, 58, Pink, Rose)
        .Hat({{0.4f, 0}, {0.4f, 0.4f}, {0.64f, 0.58f}, {0.48f, 0.86f}}, {Ice, White, White}, 7)
        .Trim({{0, 1.08f}, {0.3f, 1.5f}, {0, 1.5f}}, Red)
        .Tail({{{0, 0.8f, -0.45f}, Vec2(0.09f)}, {{0, 0.85f, -0.8f}, Vec2(0.08f)}, {{0.1f, 1.1f, -0.72f}, Vec2(0)}},
              Pink, Pink)
        .OnHead([](Model& head) {
            // Scaled after the quarter turn, so that 0.8 flattens the height and not the length.
            // The snout ends at 0.56 + 0.36 = 0.92, and the nostrils sit at 0.93 to stay in front
            // of it.
            head.Cylinder(0.27f, 0.36f, Shade(Pink, 0.9f), 6).Turn(90, 0, 0).Scale(1, 0.8f, 1).At(0, -0.22f, 0.56f);
            head.Disc(0.07f, RedDark, 4).Turn(90, 0, 0).At(0.1f, -0.22f, 0.93f).Mirror();
        })
        .Build();
}

// Eyes is not called, as the eyes stand on top of the head. They hang on the Head joint, so a pose
// that squeezes the Eyes joint, as Angry does, leaves them as they are.
Model Frog() {
    return Tourist({.fur = Green, .top = Green, .front = Lemon, .bottom = Blue, .shoes = Yellow})
        .Patch({0.14f, -0.02f}, {0.12f, 0.08f}, Pink)
        .OnHead([](Model& head) {
            head.Ball(0.33f, Green, 5).At(0.38f, 0.58f, 0.28f).Mirror();
            // 78 degrees is 12 short of facing straight ahead, which turns the gaze a little
            // upwards. The pupil takes the same turn and lies 0.015 further out, so that it stays
            // parallel to the white and in front of it.
            head.Lathe({{0.23f, -0.12f}, {0.2f, 0}}, White, 6).Turn(78, 0, 0).At(0.38f, 0.62f, 0.6f).Mirror();
            head.Disc(0.12f, Ink, 6).Turn(78, 0, 0).At(0.37f, 0.62f, 0.615f).Mirror();
            // The depths follow the facet of the face with about 0.015 to spare: its front edge is
            // at 0.74, and at x = 0.34 it has fallen back to about 0.60.
            head.Face({{0, -0.24f, 0.755f}, {0.34f, -0.06f, 0.615f}, {0, -0.1f, 0.755f}}, RedDark).Mirror();
        })
        .OnBody([](Model& body) {
            // Needs an even number of sides; with an odd number, the first and the last would both
            // be red where they meet.
            const auto stripes = [](int, int side) { return side % 2 == 0 ? Red : White; };
            body.Lathe({{0.62f, -0.2f}, {0.88f, 0}, {0.68f, 0.2f}, {0, 0}}, stripes).At(0, 0.85f, 0);
        })
        .Build();
}

// Four sides make the board of the hat square, and the two points at 0.3 make its flat underside.
// Hat looks up a colour for each band, so four points need three colours even when they are alike.
Model Mouse() {
    return Tourist(
               {.fur = Silver, .top = Plum, .front = White, .bottom = Plum, .shoes = Ink, .girth = 0.9f, .skirt = true})
        .Eyes()
        .Muzzle(0.2f, 0.3f, Silver, Rose)
        .RoundEars({0.8f, 0.52f, 0}, {0.46f, 0.46f}, 0, Silver, Pink)
        .Hat({{0.42f, 0.02f}, {0.42f, 0.3f}, {0.78f, 0.3f}, {0.78f, 0.36f}}, {Charcoal, Charcoal, Charcoal}, 4)
        .Trim({{0, 0.98f}, {0.08f, 1.08f}, {0, 1.48f}}, Gold)
        .Tail({{{0, 0.6f, -0.4f}, Vec2(0.07f)}, {{0, 0.5f, -1.1f}, Vec2(0.06f)}, {{0, 1.1f, -1.45f}, Vec2(0)}}, Pink,
              Pink)
        .OnHead([](Model& head) { head.Spike({0.36f, 0.6f, 0.46f}, {0.3f, 1.02f, 0.36f}, 0.1f, Gold); })
        .Build();
}

Model Bear() {
    return Tourist({.fur = Brown,
                    .top = Red,
                    .front = Charcoal,
                    .bottom = Olive,
                    .shoes = Mud,
                    .girth = 1.2f,
                    .striped = true})
        .Eyes()
        .Muzzle(0.3f, 0.2f, Tan, Ink)
        .RoundEars({0.6f, 0.55f, 0.05f}, {0.27f, 0.27f}, 0, Brown, Tan)
        .Hat({{0.5f, 0}, {0.46f, 0.2f}, {0, 0.55f}}, {White, LeafDark})
        .OnBody([](Model& body) {
            // Girth does not scale what OnBody adds. The back of this trunk is at 0.48 * 0.86 *
            // 1.2 = 0.50 and the pack begins at 0.72 - 0.25 = 0.47, so it is sunk in a little.
            body.Box({0.9f, 0.95f, 0.5f}, LeafDark).Taper(0.85f).At(0, 0.75f, -0.72f);
            body.Rod({-0.58f, 1.8f, -0.85f}, {0.58f, 1.8f, -0.85f}, 0.2f, Yellow, 4);
        })
        .Build();
}

Model Fox() {
    return Tourist({.fur = OrangeDark, .top = Sand, .front = White, .bottom = SandDark, .shoes = Mud})
        .Eyes()
        .Muzzle(0.24f, 0.36f, White, Ink)
        .PointedEars({0.36f, 0.88f}, 24, OrangeDark, Cream)
        .Hat({{0.42f, 0.06f}, {0.4f, 0.3f}}, {Slate})
        .Tail({{{0, 0.75f, -0.3f}, Vec2(0.1f)},
               {{0, 0.85f, -0.9f}, Vec2(0.4f)},
               {{0, 1.25f, -1.25f}, Vec2(0.34f)},
               {{0, 1.75f, -1.35f}, Vec2(0)}},
              OrangeDark, White)
        .OnHead([](Model& head) { head.Spike({0.45f, -0.26f, 0.3f}, {1.0f, -0.36f, 0.25f}, 0.27f, White, 3).Mirror(); })
        .OnBody([](Model& body) {
            body.Box({0.52f, 0.34f, 0.22f}, Charcoal).At(0, 0.98f, 0.5f);
            body.Disc(0.13f, Sky, 6).Turn(90, 0, 0).At(0, 1.15f, 0.62f);
        })
        .Build();
}

Model Penguin() {
    return Tourist({.fur = Charcoal,
                    .top = White,
                    .front = Blue,
                    .bottom = Navy,
                    .shoes = Orange,
                    .girth = 1.12f,
                    .striped = true})
        .Patch({-0.02f, 0}, {0.29f, 0.3f}, White, 1, 8)
        .Eyes()
        .Beak(0.24f, 0.36f, Orange)
        .Hat({{0.48f, 0}, {0.48f, 0.2f}, {0.66f, 0.3f}, {0, 0.44f}}, {Blue, White, White}, 8)
        .Trim({{0, 1.15f}, {0.26f, 1.5f}, {0, 1.42f}}, Red)
        .Tail({{{0, 0.75f, -0.3f}, {0.34f, 0.16f}}, {{0, 0.4f, -0.95f}, Vec2(0)}}, Charcoal, Charcoal)
        .OnHead([](Model& head) { head.Ball(0.16f, Red, 4).At(0, 1.0f, -0.2f); })
        .Build();
}

// Dark eyes would be lost on the dark patch of layer 1, so a white one on layer 2 parts them; Eyes
// itself uses layers 3 and 4.
Model Panda() {
    return Tourist({.fur = White, .top = Charcoal, .front = Sky, .bottom = Sky, .shoes = Ink, .girth = 1.2f})
        .Patch({0.05f, 0.05f}, {0.22f, 0.25f}, Charcoal)
        .Patch({0.03f, 0.08f}, {0.13f, 0.18f}, White, 2)
        .Eyes()
        .Muzzle(0.27f, 0.14f, White, Ink)
        .RoundEars({0.62f, 0.52f, 0.05f}, {0.28f, 0.28f}, 0, Charcoal, Ink)
        .Hat({{0.36f, 0.04f}, {0.6f, 0.24f}, {0, 0.42f}}, {RedDark, Red}, 7)
        .OnBody([](Model& body) {
            // The dabs are raised 0.012 off the disc, or they would flicker against it, and the
            // group tilts them all together. ArmL is named so that the palette goes with the left
            // hand, which AddLimbs ends near x = -0.84 at this girth.
            body.Group([&] {
                    body.Disc(0.4f, WoodLight, 6).TwoSided();
                    body.Disc(0.12f, Rose, 4).At(-0.18f, 0.012f, 0);
                    body.Disc(0.12f, Yellow, 4).At(0.08f, 0.012f, -0.18f);
                    body.Disc(0.12f, Blue, 4).At(0.14f, 0.012f, 0.14f);
                })
                .Turn(35, 0, 0)
                .At(-0.85f, 0.82f, 0.3f)
                .On("ArmL");
        })
        .Build();
}

Model Elephant() {
    return Tourist({.fur = Lavender,
                    .top = Teal,
                    .front = Yellow,
                    .bottom = White,
                    .shoes = Coral,
                    .girth = 1.28f,
                    .striped = true})
        .Eyes()
        .RoundEars({1.02f, 0.05f, 0}, {0.52f, 0.64f}, 10, Lavender, Pink)
        .Hat({{0.62f, 0.1f}, {0.36f, 0.22f}, {0.3f, 0.5f}}, {Yellow, Coral})
        .OnHead([](Model& head) {
            head.Tube({{0, -0.1f, 0.55f}, {0, -0.45f, 1.05f}, {0, -0.3f, 1.45f}}, 0.27f, 0.14f, Lavender, 4);
            head.Spike({0.3f, -0.36f, 0.5f}, {0.44f, -0.42f, 1.0f}, 0.1f, White, 3).Mirror();
        })
        .Build();
}

} // namespace

// Each id becomes a template name and the end of an icon path in RegisterVisitors, so a change
// here changes both. The list holds functions and not models: nothing is built by this call.
std::vector<VisitorKind> DayTrippers() {
    return {{"Cat_B_Casual_C", Cat},     {"Dog_A_Casual_B", Dog},  {"Chicken_Casual_A", Chicken},
            {"Rabbit_Gardener", Rabbit}, {"Pig_Chef", Pig},        {"Frog_Swimmer", Frog},
            {"Mouse_Scholar", Mouse},    {"Bear_Hiker", Bear},     {"Fox_Reporter", Fox},
            {"Penguin_Sailor", Penguin}, {"Panda_Painter", Panda}, {"Elephant_Tourist", Elephant}};
}

} // namespace Content::Figures

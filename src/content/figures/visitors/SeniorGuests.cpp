// The rich visitors who come by helicopter. They wear gold, and stand a little taller than the crowd.
#include "content/figures/visitors/Tourist.h"
#include "content/figures/visitors/VisitorModels.h"

namespace Content::Figures {

using namespace Palette;

namespace {

// Half a bow: its point touches x = 0, where the mirror image made by Trim joins it.
const std::vector<Vec2> kBowTie{{0, 1.34f}, {0.24f, 1.2f}, {0.24f, 1.48f}};

// The chained calls return a reference to a temporary that lives only until the end of the
// caller's return expression, so Build hands out a copy to resize. Resizing comes last, when the
// whole figure is there: the middle of the head goes from 2.12 up to 2.33.
Model Grand(const Tourist& guest) {
    constexpr float kStature = 1.1f;
    Model model = guest.Build();
    model.Resize(kStature);
    return model;
}

Model Owl() {
    return Grand(Tourist({.fur = Earth, .top = LeafDark, .front = Cream, .bottom = Mud, .shoes = Amber, .girth = 1.15f})
                     .Patch({0, 0.05f}, {0.3f, 0.3f}, Gold, 1, 8)
                     .Patch({0, 0.05f}, {0.23f, 0.23f}, White, 2, 8)
                     .Eyes()
                     .Beak(0.14f, 0.26f, Amber)
                     .PointedEars({0.26f, 0.75f}, 42, Mud, Tan)
                     .Hat({{0.58f, 0.08f}, {0.36f, 0.16f}, {0.36f, 0.3f}, {0.26f, 0.54f}}, {LeafDark, Gold, LeafDark})
                     .Trim(kBowTie, Red)
                     .Tail({{{0, 0.8f, -0.3f}, {0.2f, 0.12f}}, {{0, 0.45f, -0.95f}, {0.48f, 0.05f}}}, Mud, Mud));
}

Model Deer() {
    return Grand(Tourist({.fur = Clay, .top = Sky, .front = White, .bottom = Blue, .shoes = Gold, .skirt = true})
                     .Eyes()
                     .Muzzle(0.22f, 0.28f, Cream, Ink)
                     .PointedEars({0.27f, 0.8f}, 72, Clay, Cream)
                     .Trim({{0, 1.12f}, {0.15f, 1.3f}, {0, 1.46f}}, Gold)
                     .OnHead([](Model& head) {
                         head.Spike({0.25f, 0.5f, 0}, {0.62f, 1.55f, -0.1f}, 0.12f, Bone, 3).Mirror();
                         // This tine and the next start on the line of the main antler, about 35
                         // and 51 percent of the way up; if that one moves, both have to follow.
                         head.Spike({0.38f, 0.85f, -0.03f}, {0.92f, 1.15f, 0}, 0.09f, Bone, 3).Mirror();
                         head.Spike({0.44f, 1.02f, -0.05f}, {0.18f, 1.42f, 0}, 0.08f, Bone, 3).Mirror();
                         head.Extrude({{-0.34f, 0},
                                       {0.34f, 0},
                                       {0.36f, 0.26f},
                                       {0.16f, 0.16f},
                                       {0, 0.42f},
                                       {-0.16f, 0.16f},
                                       {-0.36f, 0.26f}},
                                      0.08f, Gold)
                             .At(0, 0.5f, 0.42f);
                     }));
}

Model Tiger() {
    return Grand(
        Tourist({.fur = Amber, .top = Charcoal, .front = White, .bottom = Charcoal, .shoes = Gold, .girth = 1.15f})
            .Eyes()
            .Muzzle(0.3f, 0.16f, White, Rose)
            .RoundEars({0.64f, 0.5f, 0.05f}, {0.24f, 0.24f}, 0, Amber, Ink)
            .Hat({{0.62f, 0.1f}, {0.38f, 0.16f}, {0.39f, 0.34f}, {0.46f, 0.9f}}, {Ink, Gold, Ink})
            .Trim(kBowTie, Gold)
            .Tail({{{0, 0.75f, -0.4f}, Vec2(0.1f)}, {{0, 0.9f, -1.05f}, Vec2(0.14f)}, {{0, 1.45f, -1.2f}, Vec2(0)}},
                  Amber, Ink)
            .OnHead([](Model& head) {
                // Flipped to point towards the nose, doubled upwards, then turned by 22.5 + 45 =
                // 67.5 degrees to the second facet from the front. The depth of 0.7 is just proud
                // of the facet at 0.68, and the half length of 0.28 just fits its half width.
                head.Face({{-0.28f, -0.07f, 0.7f}, {0.28f, 0, 0.7f}, {-0.28f, 0.07f, 0.7f}}, Ink)
                    .Scale(-1, 1, 1)
                    .At(0, -0.12f, 0)
                    .Repeat(2, {0, 0.26f, 0})
                    .Turn(0, 67.5f, 0)
                    .Mirror();
            }));
}

Model Lion() {
    return Grand(Tourist({.fur = Straw, .top = Plum, .front = White, .bottom = Plum, .shoes = Gold, .girth = 1.15f})
                     .Eyes()
                     .Muzzle(0.3f, 0.18f, Cream, Mud)
                     .Trim({{0, 1.02f}, {0.15f, 1.18f}, {0, 1.34f}}, Gold)
                     .OnHead([](Model& head) {
                         const auto locks = [](int, int side) { return side % 2 == 0 ? OrangeDark : Brick; };
                         // The quarter turn lays the axis from back to front. The mane closes to a
                         // point at 0.5, inside the head, so the face stands out of it. An even
                         // count of sides lets the two colours alternate all the way round.
                         head.Lathe({{0, -0.9f}, {0.85f, -0.6f}, {1.08f, 0.05f}, {0, 0.5f}}, locks, 10).Turn(90, 0, 0);
                         head.Group([&] {
                                 head.Lathe({{0.34f, 0}, {0.42f, 0.3f}}, Gold, 5).Top(Red);
                                 // The base corners match the crown's rim: for five sides at 0.42,
                                 // half a side is 0.42 * sin 36 = 0.247, and the side lies 0.42 *
                                 // cos 36 = 0.34 out. A change to the rim means a change here.
                                 head.Face({{-0.247f, 0.3f, 0.34f}, {0.247f, 0.3f, 0.34f}, {0, 0.66f, 0.42f}}, Gold)
                                     .Turn(0, 180, 0)
                                     .TwoSided()
                                     .Around(5);
                             })
                             .At(0, 0.9f, 0);
                     })
                     .OnBody([](Model& body) {
                         // Turned about its base before it is moved, so the top leans forward by
                         // 1.35 * sin 14 = 0.33, from -0.75 to about -0.42, against the shoulders.
                         body.Box({1.5f, 1.35f, 0.3f}, RedDark).Taper(0.55f).Turn(14, 0, 0).At(0, 0.25f, -0.75f);
                     }));
}

} // namespace

std::vector<VisitorKind> SeniorGuests() {
    return {{"Owl_Professor", Owl}, {"Deer_Duchess", Deer}, {"Tiger_Tycoon", Tiger}, {"Lion_King", Lion}};
}

} // namespace Content::Figures

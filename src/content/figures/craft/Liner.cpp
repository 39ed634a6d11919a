// The cruise liner. It lies between the camera and the quay, so it is long rather than tall.
#include "content/figures/craft/Craft.h"
#include "content/figures/craft/Shipwright.h"

namespace Content::Figures {

using namespace Palette;

namespace {

constexpr float kLength = 42;
constexpr float kBeam = 9.6f;
constexpr float kMainDeck = 4;
constexpr float kStorey = 1.9f;
// Comes to 4 + 3.8 + 0.2 = 8. The roof of the upper cabin ends 0.05 lower, which is why the
// planking and the rail subtract that much.
constexpr float kSunDeck = kMainDeck + 2 * kStorey + 0.2f;
/// Small enough for the narrow view of a phone, and then moved over so that it still lies against the pier.
constexpr float kToyScale = 0.56f;
constexpr Vec3 kTowardsThePier{0, 0, 2.3f};

void AddDeckhouse(Model& model) {
    AddCabin(model, {.size = {25, kStorey, 7}, .wall = White, .roof = White, .windows = 16}).At(-2.5f, kMainDeck, 0);
    AddCabin(model, {.size = {21, kStorey, 5.8f}, .wall = White, .roof = White, .windows = 13})
        .At(-2, kMainDeck + kStorey, 0);
    model.Box({20.6f, 0.06f, 5.5f}, WoodLight).At(-2, kSunDeck - 0.05f, 0);
    std::vector<Vec2> rail;
    for (const float x : {4.6f, 0.1f, -4.1f, -8.3f, -12.5f}) {
        rail.emplace_back(x, 2.9f);
        // Adding one side at the back and the other at the front gives a single loop: up the -z
        // side from stern to bow, then back along +z. AddRailing joins the last point to the
        // first, across the stern.
        rail.insert(rail.begin(), {x, -2.9f});
    }
    AddRailing(model, rail, 0.8f, Blue).At(0, kSunDeck - 0.05f, 0);
    AddCabin(model, {.size = {3.4f, 1.8f, 7.4f}, .wall = White, .roof = Blue, .windows = 2})
        .At(6.6f, kSunDeck - 0.1f, 0);
    // The turn comes before the move, so each funnel leans aft about its own foot. They stand at x
    // = -8.8, -3.8 and 1.2.
    AddFunnel(model, 1.2f, 3.8f, Red, White)
        .Scale(1.25f, 1, 1)
        .Turn(0, 0, 7)
        .At(-8.8f, kSunDeck - 0.2f, 0)
        .Repeat(3, {5, 0, 0});
}

void AddLifeboats(Model& model) {
    // Four boats a side, from x = -10 to 3.2, hung at z = 3.9, clear of the lower cabin's wall at
    // 3.5.
    model
        .Group([&] {
            model.Ellipsoid({1.4f, 0.6f, 0.6f}, Orange, 8).Top(White);
            model.Tube({{0.8f, -0.6f, -0.6f}, {0.8f, 0.9f, -0.5f}, {0.8f, 0.6f, 0.1f}}, 0.08f, 0.08f, Steel, 3)
                .Mirror();
        })
        .At(-10, kMainDeck + kStorey + 0.4f, 3.9f)
        .Repeat(4, {4.4f, 0, 0})
        .MirrorZ();
}

void AddLidos(Model& model) {
    model.Box({4.6f, 0.4f, 3.6f}, White, 0.12f).At(13.2f, kMainDeck, 0);
    // The water ends 0.04 above the rim of the pool, so that it is not hidden inside the white
    // box.
    model.Box({3.9f, 0.05f, 2.9f}, Sea).At(13.2f, kMainDeck + 0.39f, 0);
    AddLifebuoy(model, 0.45f).Turn(90, 0, 0).At(13.8f, kMainDeck + 0.5f, 0.4f);
    AddParasol(model, 1.3f, Coral).At(-17.6f, kMainDeck, -2);
    AddParasol(model, 1.3f, Teal).At(-17.6f, kMainDeck, 2);
    AddParasol(model, 1, Amber).At(-14, kMainDeck + kStorey, 2).MirrorZ();
}

void AddRigging(Model& model) {
    // These three points are shared by the poles and the bunting. The heights of the two flags on
    // the main deck, 3 and 3.4, must match them, or the strings end in the air.
    const Vec3 masthead(6.6f, kSunDeck + 5.6f, 0);
    const Vec3 jackstaff(20, kMainDeck + 3, 0);
    const Vec3 ensign(-20.4f, kMainDeck + 3.4f, 0);
    model.Rod({masthead.x, kSunDeck, 0}, masthead, 0.18f, White);
    AddFlag(model, 1.2f, Red).Scale(1.6f).At(masthead);
    AddFlag(model, 3, Yellow).At(jackstaff.x, kMainDeck, 0);
    AddFlag(model, 3.4f, Blue).At(ensign.x, kMainDeck, 0);
    AddBunting(model, masthead, jackstaff, 14);
    AddBunting(model, {-10.5f, kSunDeck + 3, 0}, ensign, 10);
}

} // namespace

Model Liner() {
    Model model;
    AddHull(model, {.length = kLength,
                    .beam = kBeam,
                    .deck = kMainDeck,
                    .bottom = Red,
                    .side = Navy,
                    .rim = White,
                    .bulwark = 0.7f});
    AddPortholes(model, 11, 1.7f, 0.42f).At(-14, 2.9f, -kBeam / 2).MirrorZ();
    // Follows the hull where it begins to narrow: between x = 3.15 and 10.5 the half beam drops
    // from 4.8 to about 4.13, a slope of 5.2 degrees.
    AddPortholes(model, 4, 1.7f, 0.42f).Turn(0, -5.2f, 0).At(4.7f, 2.9f, 0.2f - kBeam / 2).MirrorZ();
    AddDeckhouse(model);
    AddLifeboats(model);
    AddLidos(model);
    AddRigging(model);
    // The length goes from 42 to about 23.5. The shift comes afterwards, so its 2.3 is in final
    // units; before the resize it would shrink to about 1.3.
    model.Resize(kToyScale);
    model.Shift(kTowardsThePier);
    return model;
}

} // namespace Content::Figures

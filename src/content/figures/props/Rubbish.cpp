// Litter. Up to fifty pieces lie about, so each is small in triangles; and bright, because the roads are pale.
#include "content/figures/props/PickUps.h"
#include "content/kit/Models.h"

#include <string>
#include <vector>

namespace Content::Figures {

using namespace Palette;

namespace {

// A profile of n points needs n - 1 colours, one for each stretch between neighbours: the can has
// six points and five colours. With too few, at() throws.
Shape AddBanded(Model& model, const std::vector<ProfilePoint>& profile, const std::vector<Color>& bands) {
    return model.Lathe(profile, [&](int band, int) { return bands.at(band); }, 7);
}

void AddPuddle(Model& model, float x, Color color) {
    model.Disc(0.42f, color, 8).Warp([](Vec3 rim) { return rim * Vec3(1.15f, 1, 0.85f); }).At(x, 0.03f, 0);
    model.Disc(0.13f, color, 5).At(x + 0.2f, 0.03f, -0.52f);
}

// One strip of peel is lofted from the middle outwards: it droops, curls up at the end and closes
// to a point where the section is zero. Repeating it round the centre makes the four strips.
void BananaSkin(Model& model) {
    model
        .Loft({{{0, 0.6f, 0.02f}, {0.12f, 0.07f}},
               {{0, 0.2f, 0.24f}, {0.22f, 0.07f}},
               {{0, 0.08f, 0.55f}, {0.2f, 0.06f}},
               {{0, 0.14f, 0.88f}, {0, 0}}},
              Yellow, 4)
        .Around(4);
    model.Rod({0, 0.5f, 0}, {0.08f, 0.85f, 0}, 0.08f, Mud, 4);
}

// The uneven radii, down to 0.27 between rims of 0.33, are the dent. Modelled upright about its
// middle, the can is then laid along x at about its own radius, with one end over the puddle.
void Can(Model& model) {
    AddBanded(model, {{0.26f, -0.5f}, {0.33f, -0.42f}, {0.31f, -0.14f}, {0.27f, 0.1f}, {0.33f, 0.42f}, {0.26f, 0.5f}},
              {Silver, Red, White, Red, Silver})
        .Turn(0, 0, 90)
        .At(-0.15f, 0.32f, 0);
    AddPuddle(model, 0.6f, Brown);
}

// Several points share the radius 0.28 just to divide the straight wall into bands, which lets the
// cream label have its own colour. The turn takes +y to -x, so the neck points to -x.
void Bottle(Model& model) {
    AddBanded(model,
              {{0.28f, -0.7f},
               {0.28f, -0.42f},
               {0.28f, -0.05f},
               {0.28f, 0.15f},
               {0.11f, 0.45f},
               {0.12f, 0.68f},
               {0.14f, 0.8f}},
              {TealDark, Cream, TealDark, TealDark, TealDark, Gold})
        .Turn(0, 0, 90)
        .At(0, 0.28f, 0);
}

// This profile starts at 0 and not at its middle, so once turned it reaches from x 0.5 down to
// -0.5. The stalk begins at -0.45, just inside the top end.
void AppleCore(Model& model) {
    AddBanded(model, {{0.26f, 0}, {0.44f, 0.22f}, {0.16f, 0.36f}, {0.16f, 0.66f}, {0.44f, 0.78f}, {0.26f, 1}},
              {Red, Cream, Lemon, Cream, Red})
        .Turn(0, 0, 90)
        .At(0.5f, 0.42f, 0);
    model.Rod({-0.45f, 0.42f, 0}, {-0.8f, 0.5f, 0}, 0.05f, Mud, 3);
    model.Ellipsoid({0.13f, 0.04f, 0.22f}, Leaf, 4).At(-0.7f, 0.5f, 0.2f);
}

void DroppedIceCream(Model& model) {
    AddPuddle(model, -0.3f, Rose);
    model.Dome({0.4f, 0.52f, 0.4f}, Pink).At(-0.25f, 0.02f, 0);
    // The wide end is sunk in the scoop and the tip points up and away, as a cone lands when
    // dropped.
    model.Spike({-0.08f, 0.35f, 0}, {0.8f, 0.95f, 0}, 0.32f, Wood, 7).Dapple(0.1f);
}

// The wall widens from 0.25 to 0.37 over a length of 0.86, a slope of about 8 degrees. A turn of
// 82 instead of 90 therefore lays the side flat on the ground. The straw is in the group so that
// it tips with the cup.
void PaperCup(Model& model) {
    model
        .Group([&] {
            AddBanded(model,
                      {{0.25f, -0.5f}, {0.29f, -0.22f}, {0.33f, 0.1f}, {0.37f, 0.36f}, {0.42f, 0.38f}, {0.38f, 0.48f}},
                      {Blue, Yellow, Blue, White, White});
            model.Tube({{0, 0.45f, 0}, {0, 0.85f, 0}, {0, 1, 0.25f}}, 0.06f, 0.06f, Red, 4);
        })
        .Turn(0, 0, 82)
        .At(0.15f, 0.34f, 0);
}

void PizzaCrust(Model& model) {
    // The point at z -0.25, set back between two at -0.4, is the bite taken from the tip of the
    // slice.
    model.Slab({{-0.55f, 0.5f}, {0.55f, 0.5f}, {0.2f, -0.4f}, {0, -0.25f}, {-0.2f, -0.4f}}, 0.14f, Amber);
    model.Rod({-0.62f, 0.14f, 0.55f}, {0.62f, 0.14f, 0.55f}, 0.16f, Clay);
    model.Disc(0.14f, Red, 6).At(0.22f, 0.16f, 0.2f).Mirror();
    model.Disc(0.12f, Red, 6).At(0, 0.16f, -0.08f);
}

void Fishbone(Model& model) {
    model.Slab({{0.3f, 0.38f}, {0.62f, 0.28f}, {0.9f, 0}, {0.62f, -0.28f}, {0.3f, -0.38f}}, 0.22f, Blue);
    model.Slab({{-0.55f, 0}, {-0.95f, 0.36f}, {-0.85f, 0}, {-0.95f, -0.36f}}, 0.16f, Blue);
    model.Disc(0.09f, Ink, 5).At(0.56f, 0.24f, 0.08f);
    model.Rod({-0.6f, 0.1f, 0}, {0.35f, 0.1f, 0}, 0.07f, Steel, 4);
    // Three ribs, at x -0.32, -0.09 and 0.14, are mirrored across the spine to make six.
    model.Spike({-0.32f, 0.1f, 0}, {-0.44f, 0.1f, 0.42f}, 0.08f, Steel, 3).Repeat(3, {0.23f, 0, 0}).MirrorZ();
}

void PopcornTub(Model& model) {
    // The stripes alternate by side, so the number of sides must stay even: with ten the colours
    // meet correctly where the tub closes, while an odd number would put two reds together.
    const auto stripes = [](int, int side) { return side % 2 == 0 ? Red : White; };
    model.Lathe({{0.3f, -0.45f}, {0.44f, 0.4f}}, stripes, 10).Top(Yellow).Turn(0, 0, -80).At(-0.3f, 0.37f, 0);
    for (const Vec3& place : {Vec3(0.3f, 0.14f, 0.1f), Vec3(0.55f, 0.14f, -0.25f), Vec3(0.8f, 0.14f, 0.25f)}) {
        model.Ball(0.19f, Yellow, 4).At(place).Roughen(0.04f);
    }
}

void SweetWrapper(Model& model) {
    AddBanded(model, {{0.36f, -0.85f}, {0.08f, -0.45f}, {0.32f, -0.2f}, {0.32f, 0.2f}, {0.08f, 0.45f}, {0.36f, 0.85f}},
              {Lavender, Purple, Pink, Purple, Lavender})
        .Roughen(0.05f)
        .Turn(0, 0, 90)
        .Scale(1, 0.65f, 1.1f)
        .At(0, 0.24f, 0);
}

// One page is built outwards from the fold at x = 0 and tilted down by 22 degrees. Its far edge
// drops by 0.72 * sin 22, about 0.27, from the fold at 0.3, and nearly touches the ground.
// Mirroring adds the other page.
void Newspaper(Model& model) {
    model
        .Group([&] {
            model.Box({0.72f, 0.04f, 1.05f}, Silver).At(0.36f, 0, 0);
            model.Box({0.5f, 0.02f, 0.3f}, Blue).At(0.38f, 0.04f, 0.28f);
            model.Box({0.5f, 0.02f, 0.08f}, Charcoal).At(0.38f, 0.04f, -0.38f).Repeat(3, {0, 0, 0.17f});
        })
        .Turn(0, 0, -22)
        .At(0, 0.3f, 0)
        .Mirror();
}

void BinBag(Model& model) {
    // The fourth band, where the radius shrinks to about 0.12, is the yellow tie; above it the
    // neck flares out again.
    AddBanded(model, {{0.42f, 0}, {0.62f, 0.3f}, {0.48f, 0.7f}, {0.12f, 0.92f}, {0.13f, 1.05f}, {0.3f, 1.28f}},
              {Slate, Slate, Slate, Yellow, Slate})
        .Roughen(0.05f)
        .Dapple(0.1f);
}

} // namespace

void RegisterRubbish() {
    constexpr float kLargerThanLife = 1.15f;
    int number = 0;
    // The place in this list gives the number in the key, so a new piece belongs at the end unless
    // the later ones may be renumbered. The builders need one common signature for the list's type
    // to be deduced.
    for (const auto build : {BananaSkin, Can, Bottle, AppleCore, DroppedIceCream, PaperCup, PizzaCrust, Fishbone,
                             PopcornTub, SweetWrapper, Newspaper, BinBag}) {
        // The builder is captured by value because the loop variable is gone once its turn ends.
        AddModelTemplate("Rubbish_" + std::to_string(++number), [build] {
            Model model;
            build(model);
            // Applied to the finished piece, so the builders can keep to their own measures: a
            // length of 1 becomes 1.15.
            model.Resize(kLargerThanLife);
            return model;
        });
    }
}

} // namespace Content::Figures

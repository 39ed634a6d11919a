// The seven ships. They dock side-on, 2.5 from the end of a pier, so none is broader than 4.6.
#include "content/figures/craft/Craft.h"
#include "content/figures/craft/Shipwright.h"

#include <algorithm>

namespace Content::Figures {

using namespace Palette;

namespace {

Model Launch() {
    Model model;
    // As on the other ships, the deck height given here returns as the y of what stands on deck.
    // Changing it alone leaves the fittings floating or sunk.
    AddHull(model, {.length = 6.5f, .beam = 3.1f, .deck = 0.9f, .bottom = Red, .side = White, .rim = Red});
    model.Box({0.55f, 0.32f, 2.6f}, WoodDark).At(-1.8f, 0.9f, 0).Repeat(3, {1.4f, 0, 0});
    model.Box({0.8f, 0.75f, 0.7f}, Slate, 0.18f).At(-3.4f, 1.15f, 0);
    // The shaft runs down behind the stern, which is at x = -3.25, and ends 0.3 below the
    // waterline.
    model.Rod({-3.5f, 1.2f, 0}, {-3.6f, -0.3f, 0}, 0.14f, Steel);
    AddParasol(model, 1.35f, Amber).At(-1.1f, 0.9f, 0.4f);
    AddFlag(model, 1.7f, Blue).At(2.8f, 0.9f, 0);
    AddLifebuoy(model, 0.34f).At(-0.4f, 0.85f, 1.66f).MirrorZ();
    return model;
}

Model FishingBoat() {
    Model model;
    AddHull(model, {.length = 7.6f, .beam = 3.4f, .deck = 1.3f, .bottom = Navy, .side = Teal, .rim = White});
    AddCabin(model, {.size = {2.3f, 1.9f, 2.1f}, .wall = Cream, .roof = Coral}).At(0.7f, 1.3f, 0);
    model.Cylinder(0.22f, 0.7f, Yellow, 6).At(1, 3.3f, 0);
    AddFlag(model, 4.4f, Yellow).At(-0.9f, 1.3f, 0);
    // The boom, its line and the net form a chain of fixed points: the line drops from the boom's
    // end to y = 3.6, and the net, 1.3 tall from 2.4, reaches 3.7 to overlap it. Move them
    // together.
    model.Rod({-0.9f, 2.6f, 0}, {-3.3f, 4.5f, 0}, 0.1f, WoodDark);
    model.Rod({-3.3f, 4.5f, 0}, {-3.3f, 3.6f, 0}, 0.04f, Cream, 3);
    model.Lathe({{0, 0}, {0.5f, 0.3f}, {0.5f, 0.7f}, {0, 1.3f}}, SandDark, 6).Dapple(0.12f).At(-3.3f, 2.4f, 0);
    model.Box({0.9f, 0.55f, 0.9f}, Wood, 0.05f).Top(Ice).At(-2.1f, 1.3f, 0.62f).MirrorZ();
    // The fenders hang at z = 1.8, just outside the half beam of 1.7.
    model.Ball(0.27f, Orange, 6).At(-2.2f, 1.1f, 1.8f).Repeat(3, {1.2f, 0, 0}).MirrorZ();
    return model;
}

Model Sailboat() {
    Model model;
    AddHull(
        model,
        {.length = 8.6f, .beam = 3.4f, .deck = 1.3f, .bottom = Blue, .side = White, .rim = WoodDark, .bulwark = 0.25f});
    AddCabin(model, {.size = {3.2f, 0.9f, 2}, .wall = White, .roof = Blue, .windows = 3}).At(-0.6f, 1.3f, 0);
    AddFlag(model, 8.3f, Red).At(0.7f, 1.3f, 0);
    // Thickens the lower part of the flag's pole into a mast. The pole goes on above it, to y =
    // 9.6, and carries the pennant.
    model.Rod({0.7f, 1.3f, 0}, {0.7f, 8.6f, 0}, 0.13f, Wood);
    model.Rod({0.7f, 2.8f, 0}, {-3.8f, 2.8f, 0}, 0.11f, Wood);
    const auto stripes = [](int band, int) { return band % 2 == 0 ? White : Coral; };
    // The mainsail is a four-sided spire squashed to a fifth of its depth. Clamping x at 0
    // flattens its forward half into a straight edge, so it spreads only aft. The warp must come
    // before the move, because it takes x = 0 for the mast.
    model.Lathe({{2.1f, 0}, {1.95f, 1.1f}, {1.65f, 2.2f}, {1.25f, 3.3f}, {0.7f, 4.4f}, {0, 5.6f}}, stripes, 4)
        .Turn(0, 45, 0)
        .Scale(2, 1, 0.2f)
        .Warp([](Vec3 corner) { return Vec3(std::min(corner.x, 0.0f), corner.y, corner.z); })
        .At(0.6f, 2.9f, 0);
    // The jib is drawn in the ship's own coordinates, from just ahead of the mast to above the
    // bowsprit.
    model.Extrude({{1.05f, 2.5f}, {4.2f, 2.1f}, {0.95f, 8}}, 0.08f, Yellow);
    model.Rod({3.4f, 1.5f, 0}, {4.9f, 1.9f, 0}, 0.1f, Wood);
    AddLifebuoy(model, 0.36f).At(-2.6f, 1.15f, 1.8f).MirrorZ();
    return model;
}

Model Tug() {
    Model model;
    AddHull(model, {.length = 9.2f, .beam = 4.1f, .deck = 1.6f, .bottom = Charcoal, .side = Red, .rim = Yellow});
    AddCabin(model, {.size = {4.6f, 1.5f, 2.6f}, .wall = White, .roof = Navy, .windows = 4}).At(0, 1.6f, 0);
    // The lower cabin's roof ends at 1.6 + 1.5 + 0.15 = 3.25, so the wheelhouse starts 0.05 inside
    // it and no gap shows. The funnel does the same.
    AddCabin(model, {.size = {1.9f, 1.5f, 2}, .wall = White, .roof = Red}).At(1.2f, 3.2f, 0);
    AddFunnel(model, 0.65f, 2.5f, Yellow, Red).At(-1.2f, 3.2f, 0);
    AddFlag(model, 1.7f, Blue).At(1.4f, 4.8f, 0);
    // Tyres stood on edge against the hull, three a side, at z = 2.12 where the half beam is 2.05.
    model.Torus(0.36f, 0.18f, Charcoal, 8, 4).Turn(90, 0, 0).At(-2.8f, 1.2f, 2.12f).Repeat(3, {1.6f, 0, 0}).MirrorZ();
    model.Torus(0.45f, 0.2f, Straw, 8, 4).At(-3.4f, 1.8f, 0);
    model.Lathe({{0.2f, 0}, {0.2f, 0.5f}, {0.36f, 0.6f}, {0.3f, 0.75f}}, Charcoal, 6).At(3.3f, 1.6f, 0);
    return model;
}

void AddPaddleWheels(Model& model, Vec3 hub) {
    // The joint lies on the centre line, not at either wheel. Both wheels hang on it and turn
    // about the one axle along z, so a single rotation in the motion drives the pair.
    model.Joint("Paddles", "", {hub.x, hub.y, 0});
    model
        .Group([&] {
            model.Torus(1.3f, 0.11f, Red, 10, 3).Turn(90, 0, 0).At(0, 0, 0.22f);
            // Each paddle starts at the axle and reaches 1.65, past the rim at 1.3. With the hub
            // 1.3 above the waterline, the lowest one dips 0.35 into the water.
            model.Box({0.14f, 1.65f, 0.5f}, Cream).Around(8, {0, 0, 1});
            model.Rod({0, 0, 0}, {0, 0, 0.34f}, 0.38f, Gold, 8);
        })
        .At(hub)
        .MirrorZ()
        .On("Paddles");
}

Model PaddleSteamer() {
    Model model;
    AddHull(model, {.length = 11, .beam = 3.7f, .deck = 1.4f, .bottom = LeafDark, .side = Cream, .rim = Leaf});
    AddCabin(model, {.size = {7, 1.6f, 2.7f}, .wall = White, .roof = Red, .windows = 6}).At(-1, 1.4f, 0);
    // Runs round the edge of the cabin's roof, 7 by 2.8, at the height where that roof ends: 1.4 +
    // 1.6 + 0.15 = 3.15. The points at x = -1 add a post halfway along each side.
    AddRailing(model, {{2.5f, 1.4f}, {-1, 1.4f}, {-4.5f, 1.4f}, {-4.5f, -1.4f}, {-1, -1.4f}, {2.5f, -1.4f}}, 0.6f,
               White)
        .At(0, 3.15f, 0);
    AddCabin(model, {.size = {3.4f, 1.4f, 1.9f}, .wall = Cream, .roof = Leaf, .windows = 3}).At(-2, 3.1f, 0);
    AddFunnel(model, 0.4f, 3.6f, Charcoal, Gold).At(1.3f, 3.1f, 0.7f).MirrorZ();
    AddPaddleWheels(model, {-1.2f, 1.3f, 2.1f});
    AddFlag(model, 2.3f, Red).At(4.9f, 1.4f, 0);
    AddFlag(model, 1.6f, Yellow).At(-3.2f, 4.6f, 0);
    // Strung from just under the top of the bow flag's pole, at 3.7, to a point between the two
    // funnels.
    AddBunting(model, {4.9f, 3.6f, 0}, {1.4f, 5.9f, 0}, 6);
    return model;
}

/// A deckhouse that leans back, with a ribbon of dark glass all round.
Shape AddSaloon(Model& model, float length, float beam) {
    // The three layers are stacked straight and then sheared as one group, 0.45 aft for each unit
    // of height, so they stay in line with each other. The whole is 1.32 tall, which the yacht
    // relies on for what it puts on top.
    return model
        .Group([&] {
            model.Slab(DeckPlan(length, beam), 0.45f, White);
            model.Slab(DeckPlan(length - 0.1f, beam - 0.1f), 0.65f, SeaDeep).At(0, 0.45f, 0);
            model.Slab(DeckPlan(length + 0.4f, beam + 0.3f), 0.22f, White).At(-0.2f, 1.1f, 0);
        })
        .Warp([](Vec3 corner) { return corner - Vec3(0.45f * corner.y, 0, 0); });
}

Model Yacht() {
    Model model;
    AddHull(
        model,
        {.length = 12.5f, .beam = 4.3f, .deck = 1.9f, .bottom = Navy, .side = White, .rim = Gold, .bulwark = 0.15f});
    AddRailing(model, DeckPlan(12.2f, 4.1f), 0.6f, White).At(0, 2, 0);
    AddSaloon(model, 7, 3.2f).At(-0.5f, 1.9f, 0);
    // Stands on the saloon below, whose roof is at 1.9 + 1.32 = 3.22. The blue deck above it
    // follows in the same way, at 3.2 + 1.32 = 4.52.
    AddSaloon(model, 4.2f, 2.5f).At(-0.2f, 3.2f, 0);
    model.Slab(DeckPlan(3.4f, 2), 0.05f, Sky).At(-1, 4.52f, 0);
    model.Box({0.9f, 1.1f, 1.5f}, White, 0.1f).Taper(0.5f).At(-1.3f, 4.5f, 0);
    model.Ball(0.42f, Gold).At(-1.3f, 5.9f, 0);
    model.Cylinder(0.95f, 0.3f, White, 10).At(4, 1.9f, 0);
    // Lies 0.02 above the tub's top at 2.2, so that the two surfaces do not coincide.
    model.Disc(0.76f, Sea, 10).At(4, 2.22f, 0);
    AddParasol(model, 1, Rose).At(-3.7f, 3.2f, 0);
    AddPortholes(model, 5, 1.1f, 0.24f).At(-3.8f, 1.35f, -2.16f).MirrorZ();
    AddFlag(model, 2, Rose).At(-6.1f, 1.9f, 0);
    return model;
}

/// The neck, head and tail of a gilded long-neck, whose body is the hull.
void AddFigurehead(Model& model) {
    // Placed to suit a hull 13 long, whose ends are at x = 6.5 and -6.5: neck and tail both start
    // inside it and rise out beyond it.
    model.Tube({{4.6f, 1.7f, 0}, {6, 3, 0}, {6.2f, 4.6f, 0}, {6.4f, 6, 0}}, 0.95f, 0.45f, Gold, 8);
    model.Ellipsoid({1.1f, 0.62f, 0.66f}, Gold).At(6.85f, 6.2f, 0);
    model.Ball(0.24f, White, 6).At(6.8f, 6.5f, 0.45f).MirrorZ();
    // Set further out than the whites, to z = 0.73 against 0.69, so that the pupils show.
    model.Ball(0.14f, Ink, 5).At(6.87f, 6.54f, 0.59f).MirrorZ();
    model.Spike({5.9f, 4, 0}, {5.1f, 4.4f, 0}, 0.3f, Teal).Repeat(3, {0.1f, 0.95f, 0});
    model.Tube({{-5.8f, 1.4f, 0}, {-7.1f, 2.6f, 0}, {-7.3f, 4, 0}, {-6.6f, 5.1f, 0}}, 0.8f, 0.08f, Gold, 8);
}

Model RoyalBarge() {
    Model model;
    AddHull(model, {.length = 13, .beam = 4.5f, .deck = 2.1f, .bottom = Plum, .side = Purple, .rim = Gold});
    AddFigurehead(model);
    AddCabin(model, {.size = {7, 1.7f, 3.2f}, .wall = Cream, .roof = Gold, .windows = 5}).At(-1, 2.1f, 0);
    model.Box({6.8f, 0.05f, 2.9f}, Red).At(-1, 3.95f, 0);
    const auto canopy = [](int, int side) { return side % 2 == 0 ? Purple : White; };
    model
        .Group([&] {
            // One post at a corner, copied round the middle, gives the four corners of a square
            // under the canopy.
            model.Cylinder(0.1f, 1.6f, Gold, 4).At(0.9f, 0, 0.9f).Around(4);
            model.Lathe({{1.7f, 1.45f}, {1.7f, 1.7f}, {1.1f, 2.4f}, {0.3f, 2.8f}, {0, 3.3f}}, canopy, 12);
            AddFlag(model, 1.3f, Red).At(0, 3.1f, 0);
        })
        .At(-2.8f, 3.95f, 0)
        .Repeat(2, {3.6f, 0, 0});
    // Both strings start on the canopies' flagpoles, at x = 0.8 and -2.8. One ends at the head and
    // the other exactly at the tip of the tail, so they depend on the figurehead's points.
    AddBunting(model, {0.8f, 7.6f, 0}, {6, 6.5f, 0}, 7);
    AddBunting(model, {-2.8f, 7.6f, 0}, {-6.6f, 5.1f, 0}, 6);
    AddPortholes(model, 5, 1.25f, 0.33f).At(-4.2f, 1.5f, -2.28f).MirrorZ();
    return model;
}

} // namespace

std::vector<ModelRecipe> Ships() {
    // The position in this list becomes the number in the template keys, counted from 1. A ship
    // inserted in the middle renumbers those after it.
    return {Launch, FishingBoat, Sailboat, Tug, PaddleSteamer, Yacht, RoyalBarge};
}

} // namespace Content::Figures

// The two mascot suits: a plump dinosaur with the ranger's face looking out of its mouth.
#include "content/figures/ranger/RangerModels.h"

namespace Content::Figures {

using namespace Palette;

namespace {

struct Plush {
    Color hide;
    Color belly;
    Color spikes;
};

void AddTrunk(Model& model, const Plush& plush) {
    model.Ellipsoid({0.85f, 0.85f, 0.78f}, plush.hide, 12).At(0, 1.25f, 0);
    model.Ellipsoid({0.6f, 0.64f, 0.4f}, plush.belly, 10).At(0, 1.2f, 0.45f);
    model.Spike({0, 1.7f, -0.55f}, {0, 2.0f, -1.15f}, 0.3f, plush.spikes);
}

void AddTail(Model& model, const Plush& plush) {
    model.Tube({{0, 1.05f, -0.35f}, {0, 0.72f, -1.1f}, {0, 0.62f, -1.7f}, {0, 0.85f, -2.3f}}, 0.58f, 0.06f, plush.hide,
               8);
    model.Spike({0, 1.1f, -0.9f}, {0, 1.62f, -1.25f}, 0.28f, plush.spikes);
    model.Spike({0, 0.85f, -1.4f}, {0, 1.32f, -1.62f}, 0.23f, plush.spikes);
    model.Spike({0, 0.8f, -1.9f}, {0, 1.2f, -1.98f}, 0.17f, plush.spikes);
}

// Whole legs, feet included, go on the leg joints and whole arms on the arm joints. The suit puts
// nothing on the shins or forearms, so bending those in a pose does not bend the plush.
void AddPaws(Model& model, const Plush& plush) {
    model.Lathe({{0.3f, 0.2f}, {0.38f, 0.9f}}, plush.hide).At(0.42f, 0, 0).On("LegR").Mirror();
    model
        .Group([&] {
            model.Box({0.66f, 0.34f, 0.85f}, plush.hide, 0.14f).At(0, 0, 0.14f);
            // Claws at x -0.19, 0 and 0.19, centred on the foot.
            model.Spike({-0.19f, 0.14f, 0.52f}, {-0.19f, 0.06f, 0.78f}, 0.1f, White).Repeat(3, {0.19f, 0, 0});
        })
        .At(0.42f, 0, 0)
        .On("LegR")
        .Mirror();
    model
        .Group([&] {
            model.Rod({0.55f, 1.7f, 0.05f}, {1.0f, 1.25f, 0.15f}, 0.22f, plush.hide, 8);
            model.Ball(0.25f, plush.hide).At(1.0f, 1.25f, 0.15f);
            model.Spike({1.08f, 1.1f, 0.07f}, {1.17f, 0.88f, 0.1f}, 0.08f, White).Repeat(2, {0, 0, 0.18f});
        })
        .On("ArmR")
        .Mirror();
}

// The hood is a ball behind the face, a lower jaw beneath it and a snout above, leaving the front
// open for the face between the jaws.
void AddHood(Model& model, const Plush& plush) {
    model.Ellipsoid({0.92f, 0.9f, 0.76f}, plush.hide, 12).At(0, 2.6f, -0.24f);
    model.Box({1.2f, 0.2f, 0.8f}, plush.hide, 0.09f).At(0, 1.68f, 0.32f);
    model.Cone(0.09f, 0.18f, White, 4).At(0.42f, 1.86f, 0.58f).Mirror();
    // The snout is built level and then tilted about its back end. The negative turn lifts the
    // front, about 1 unit out, by roughly 0.4, which holds the mouth open. The teeth and nostrils
    // are in the group so that they tilt too.
    model
        .Group([&] {
            model.Box({1.3f, 0.52f, 1.15f}, plush.hide, 0.2f).At(0, 0, 0.42f);
            // Four teeth at -0.39, -0.13, 0.13 and 0.39, even about the middle.
            model.Spike({-0.39f, 0.05f, 0.78f}, {-0.39f, -0.2f, 0.8f}, 0.12f, White).Repeat(4, {0.26f, 0, 0});
            model.Ball(0.08f, Shade(plush.hide, 0.6f), 5).At(0.25f, 0.44f, 0.88f).Mirror();
        })
        .Turn(-24, 0, 0)
        .At(0, 2.8f, 0);
    model.Ball(0.27f, White).At(0.48f, 3.46f, 0).Mirror();
    model.Ball(0.14f, Ink, 6).At(0.52f, 3.54f, 0.16f).Mirror();
    model.Spike({0, 3.15f, -0.7f}, {0, 3.6f, -1.15f}, 0.3f, plush.spikes);
    model.Spike({0, 2.6f, -0.9f}, {0, 2.72f, -1.45f}, 0.3f, plush.spikes);
}

// The skeleton comes first because the tail joint hangs from "Chest". Trunk, tail and hood name no
// joint themselves, so they are grouped and assigned here, while AddPaws and AddRangerFace assign
// their own parts.
Model Suit(const Plush& plush) {
    Model model;
    AddRangerSkeleton(model);
    model.Joint("Tail", "Chest", {0, 1, -0.4f});
    AddRangerFace(model);
    AddPaws(model, plush);
    model.Group([&] { AddTrunk(model, plush); }).On("Chest");
    model.Group([&] { AddTail(model, plush); }).On("Tail");
    model.Group([&] { AddHood(model, plush); }).On("Head");
    return model;
}

} // namespace

Model Costume() {
    Model model = Suit({.hide = Teal, .belly = Lemon, .spikes = Orange});
    // A further spike on top of the head, where the senior suit wears its crown instead.
    model.Spike({0, 3.4f, -0.28f}, {0, 3.98f, -0.45f}, 0.28f, Orange).On("Head");
    return model;
}

Model SeniorCostume() {
    Model model = Suit({.hide = Purple, .belly = Pink, .spikes = Gold});
    model
        .Group([&] {
            model.Lathe({{0.36f, 0}, {0.45f, 0.35f}}, Gold, 10).Top(Red);
            // Five points 72 degrees apart, with the pearls below set at the tips by the same
            // repeat.
            model.Spike({0, 0.3f, 0.35f}, {0, 0.72f, 0.48f}, 0.17f, Gold).Around(5);
            model.Ball(0.08f, White, 4).At(0, 0.74f, 0.48f).Around(5);
        })
        .Turn(-12, 0, 0)
        .At(0, 3.42f, -0.38f)
        .On("Head");
    // The hinge has the same position as the wing's At below, where the outline has its (0, 0)
    // corner. Move both together, or the wing will flap away from the back.
    model.JointPair("Wing", "Chest", {0.35f, 1.7f, -0.6f});
    model
        .Extrude({{0, 0}, {0.7f, 0.95f}, {1.75f, 0.6f}, {1.25f, 0.3f}, {1.3f, -0.2f}, {0.8f, -0.1f}, {0.55f, -0.5f}},
                 0.08f, Gold)
        .Turn(-25, 22, 0)
        .At(0.35f, 1.7f, -0.6f)
        .On("WingR")
        .Mirror();
    // Last, so that the crown and wings grow along with the suit.
    model.Resize(1.12f);
    return model;
}

} // namespace Content::Figures

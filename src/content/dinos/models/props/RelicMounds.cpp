/*
 * Models two dig sites on a common mound of earth with stones and a flag, and registers them. Each
 * adds its find to the finished mound, partly below the surface so that it seems to stick out.
 */
#include "content/dinos/models/props/Finds.h"
#include "content/dinos/models/props/Props.h"
#include "content/kit/Models.h"

namespace Content::Dinos {

using namespace Palette;

namespace {

Model Mound() {
    Model model;
    const auto painter = [](int band, int) { return band == 0 ? SandDark : band == 1 ? Clay : Earth; };
    model.Lathe({{2.1f, -0.1f}, {1.7f, 0.22f}, {1.25f, 0.75f}, {0.65f, 1.05f}, {0, 1.1f}}, painter, 9)
        .Roughen(0.1f)
        .Dapple(0.06f);
    // Turn comes after Around, so it rotates the whole ring of four stones, not each stone on its
    // spot.
    model.Ball(0.28f, Stone, 5).At(1.75f, 0.2f, 0.2f).Around(4).Roughen(0.12f).Turn(0, 25, 0);
    model.Rod({-1.2f, 0, 0.9f}, {-1.35f, 2.5f, 1}, 0.07f, WoodDark);
    model.Extrude({{0, 0}, {1, 0.35f}, {0, 0.7f}}, 0.06f, Red).At(-1.3f, 1.75f, 1);
    return model;
}

Model FossilMound() {
    Model model = Mound();
    LongBone(model, 1.9f).Turn(0, 15, 52).At(0.75f, 1.25f, -0.1f);
    model.Tube({{-1.2f, 0.4f, 0}, {-1.15f, 1.2f, 0}, {-0.8f, 1.65f, 0}, {-0.35f, 1.75f, 0}}, 0.14f, 0.04f, Cream, 4)
        .Repeat(3, {0.12f, -0.1f, -0.42f});
    return model;
}

Model EggMound() {
    Model model = Mound();
    // The egg is 2.1 tall and starts at 0.4, so the mound, which peaks at 1.1, buries about the
    // lowest third.
    model.Lathe(
             EggProfile(), [](int band, int) { return EggColor(band); }, 10)
        .Scale(2.1f)
        .Turn(-8, 0, -12)
        .At(0, 0.4f, 0);
    return model;
}

} // namespace

void RegisterRelicMounds() {
    AddModelTemplate("Props/RelicMound", FossilMound);
    AddModelTemplate("Props/RelicEggMound", EggMound);
}

} // namespace Content::Dinos

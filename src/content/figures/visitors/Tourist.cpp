/*
 * Builds a jointed animal figure part by part in one Model, which Build copies out. The
 * constructor lays the joints first, then adds the trunk, the limbs and the bare head, since parts
 * name the joints they move with. Feature methods chain on after that: muzzles, ears and hats go
 * through OnHead, which shifts them to the head's middle, while Oval places flat marks on the
 * face. Flat pieces take their depth from the eight-sided head and trunk, to lie just off the
 * surface.
 */
#include "content/figures/visitors/Tourist.h"

#include <cmath>

namespace Content::Figures {

using namespace Palette;

namespace {

constexpr Vec3 kHead{0, 2.12f, 0};
constexpr int kSides = 8;
constexpr float kHeadRadius = 0.74f;
/// The head has an edge down the middle of the face, and an upright facet for an eye on either side of it.
constexpr float kFacetYaw = 180.0f / kSides;
constexpr float kLayerGap = 0.012f;
// The facet of the trunk that faces forward. The number depends on kSides and on the trunk not
// being turned, as the head is.
constexpr int kFrontSide = 3;
constexpr float kChestRadius = 0.52f;
constexpr float kTrunkDepth = 0.86f; // of its width

// Distance from the axis to the middle of a flat side, which is nearer than a corner: a radius of
// 0.74 gives 0.68.
float Apothem(float radius) {
    return radius * std::cos(glm::radians(kFacetYaw));
}

} // namespace

Tourist::Tourist(const Look& look) : look_(look) {
    model_.Joint("Body", "", {0, 0.7f, 0});
    model_.Joint("Head", "Body", {0, 1.6f, 0});
    // Set at the height where Eyes draws, so that a squint squeezes the eyes about their middle.
    model_.Joint("Eyes", "Head", kHead + Vec3(0, 0.08f, 0));
    model_.Joint("Tail", "Body", {0, 0.8f, -0.35f});
    model_.JointPair("Leg", "", {0.24f, 0.7f, 0});
    model_.JointPair("Arm", "Body", {0.44f * look.girth, 1.45f, 0});
    AddTrunk();
    AddLimbs();
    OnHead([&](Model& head) {
        head.Lathe({{0.44f, -0.56f}, {kHeadRadius, -0.26f}, {kHeadRadius, 0.28f}, {0.46f, 0.58f}, {0, 0.66f}}, look.fur,
                   kSides)
            .Turn(0, kFacetYaw, 0);
    });
}

void Tourist::AddTrunk() {
    const auto painter = [this](int band, int side) {
        if (band == 0) {
            return look_.bottom;
        }
        // Bands count from the hem up. With stripes the hoop is band 2, from 1.06 to 1.24;
        // without, the front strip runs through bands 1 and 2 on a single side.
        return (look_.striped ? band == 2 : side == kFrontSide) ? look_.front : look_.top;
    };
    std::vector<ProfilePoint> profile{look_.skirt ? ProfilePoint{0.76f, 0.42f} : ProfilePoint{0.46f, 0.56f},
                                      {kChestRadius, 0.88f}};
    if (look_.striped) {
        profile.insert(profile.end(), {{kChestRadius, 1.06f}, {kChestRadius, 1.24f}, {0.36f, 1.64f}});
    } else {
        profile.insert(profile.end(), {{kChestRadius, 1.4f}, {0.3f, 1.64f}});
    }
    model_.Lathe(profile, painter, kSides).Scale(look_.girth, 1, look_.girth * kTrunkDepth).On("Body");
}

void Tourist::AddLimbs() {
    const Color leg = look_.skirt ? look_.fur : look_.bottom;
    model_.Lathe({{0.17f, 0.15f}, {0.25f, 0.75f}}, leg, 4).At(0.24f, 0, 0).On("LegR").Mirror();
    model_.Box({0.38f, 0.22f, 0.58f}, look_.shoes).Taper(0.78f).At(0.24f, 0, 0.08f).On("LegR").Mirror();
    const auto painter = [this](int band, int) { return band < 2 ? look_.fur : look_.top; };
    model_.Lathe({{0, -0.82f}, {0.18f, -0.68f}, {0.19f, -0.45f}, {0.17f, 0.05f}}, painter, 4)
        .Turn(0, 45, 0)
        .Turn(0, 0, 22)
        .At(model_.PivotOf("ArmR"))
        .On("ArmR")
        .Mirror();
}

Tourist& Tourist::OnHead(const std::function<void(Model&)>& build) {
    model_.Group([&] { build(model_); }).At(kHead).On("Head");
    return *this;
}

Tourist& Tourist::OnBody(const std::function<void(Model&)>& build) {
    model_.Group([&] { build(model_); }).On("Body");
    return *this;
}

Shape Tourist::Oval(Vec2 at, Vec2 radii, Color color, int layer, int sides) {
    // The disc is stood up, sized and pushed out to its layer, and only then turned onto the facet
    // beside the nose. At layer 3 that is 0.68 + 0.036 = 0.72 from the axis.
    return model_.Disc(1, color, sides)
        .Turn(90, 0, 0)
        .Scale(radii.x, radii.y, 1)
        .At(at.x, at.y, Apothem(kHeadRadius) + kLayerGap * layer)
        .Turn(0, kFacetYaw, 0)
        .At(kHead)
        .Mirror();
}

Tourist& Tourist::Eyes() {
    Oval({0.03f, 0.08f}, {0.1f, 0.15f}, Ink, 3, 6).On("Eyes");
    Oval({0.05f, 0.14f}, {0.042f, 0.048f}, White, 4, 4).On("Eyes");
    return *this;
}

Tourist& Tourist::Patch(Vec2 at, Vec2 radii, Color color, int layer, int sides) {
    Oval(at, radii, color, layer, sides).On("Head");
    return *this;
}

Tourist& Tourist::Muzzle(float width, float length, Color color, Color nose) {
    return OnHead([&](Model& head) {
        const float tip = 0.7f + length;
        head.Loft({{{0, -0.24f, 0.5f}, {1.2f * width, 0.27f}}, {{0, -0.22f, tip}, {0.6f * width, 0.15f}}}, color, 6);
        head.Spike({0, -0.06f, tip - 0.02f}, {0, -0.25f, tip + 0.04f}, 0.13f, nose, 4);
    });
}

Tourist& Tourist::Beak(float width, float length, Color color) {
    return OnHead([&](Model& head) {
        head.Loft({{{0, -0.14f, 0.62f}, {width, 0.2f}}, {{0, -0.2f, 0.72f + length}, {0, 0}}}, color, 4);
    });
}

Tourist& Tourist::PointedEars(Vec2 size, float lean, Color color, Color inside) {
    return OnHead([&](Model& head) {
        head.Group([&] {
                head.Cone(size.x, size.y, color, 3).Turn(0, 180, 0);
                // A three-sided cone has its flat side half a radius from the axis at the base.
                // That side slopes in as it rises, so the inner face stands at 0.9 of the distance
                // near the base and 0.25 near the tip.
                const float z = 0.5f * size.x + kLayerGap;
                head.Face({{-0.5f * size.x, 0.1f * size.y, 0.9f * z},
                           {0.5f * size.x, 0.1f * size.y, 0.9f * z},
                           {0, 0.78f * size.y, 0.25f * z}},
                          inside);
            })
            .Turn(0, 0, -lean)
            .At(0.4f, 0.38f, 0.05f)
            .Mirror();
    });
}

Tourist& Tourist::RoundEars(Vec3 at, Vec2 radii, float lean, Color color, Color inside) {
    return OnHead([&](Model& head) {
        head.Group([&] {
                head.Lathe({{0, -0.2f}, {1, 0}}, color, 7);
                head.Disc(0.62f, inside, 5).At(0, kLayerGap, 0);
            })
            .Turn(90, 0, 0)
            .Scale(radii.x, radii.y, 1)
            .Turn(-10, 0, -lean)
            .At(at)
            .Mirror();
    });
}

Tourist& Tourist::Hat(const std::vector<ProfilePoint>& profile, const std::vector<Color>& bands, int sides) {
    // Pushed back, so that the face shows from above.
    return OnHead([&](Model& head) {
        // Throws if there are fewer colours than bands, which number one less than the points of
        // the profile. Tilting after the lift swings the hat about the middle of the head, so it
        // also slides back by 0.5 * sin 12 = 0.10.
        head.Lathe(profile, [&](int band, int) { return bands.at(band); }, sides).At(0, 0.5f, 0).Turn(-12, 0, 0);
    });
}

Tourist& Tourist::Tail(const std::vector<Ring>& rings, Color color, Color tip) {
    // There is one band fewer than rings, counted from 0: four rings end with band 2. With just
    // two rings, the whole tail takes the tip colour.
    const int lastBand = static_cast<int>(rings.size()) - 2;
    model_.Loft(rings, [&](int band, int) { return band == lastBand ? tip : color; }, 4).On("Tail");
    return *this;
}

Tourist& Tourist::Trim(const std::vector<Vec2>& outline, Color color) {
    // Follows the front facet of the trunk as AddTrunk scales it: 0.48 * 0.86 + 0.012 = 0.425 at a
    // girth of 1.
    const float z = Apothem(kChestRadius) * look_.girth * kTrunkDepth + kLayerGap;
    std::vector<Vec3> corners;
    for (const Vec2& point : outline) {
        corners.emplace_back(point, z);
    }
    model_.Face(corners, color).Mirror().On("Body");
    return *this;
}

} // namespace Content::Figures

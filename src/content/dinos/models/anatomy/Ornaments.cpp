/*
 * Makes the horns, plates, feathers, frills and sails that are added once the body exists. The
 * small builders return a shape near the origin for the caller to place, while the Add functions
 * find their place on the animal and bind to its joints. Feathers are built up in layers: a blade
 * is one feather, a plume fans several, and the arm and tail fans turn a plume into position. Arm
 * feathers read the pivots of the front limb, so that limb has to be added before them.
 */
#include "content/dinos/models/anatomy/Ornaments.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Content::Dinos {

namespace {

constexpr int kFrillSides = 14;
constexpr float kFrillSpikeArc = 210; // degrees
constexpr float kFeatherGap = 19;     // degrees
constexpr float kFrillLean = 38;      // degrees back from upright
constexpr float kSailFan = 40;        // degrees between the first rib and the last

/// Spreads `count` things evenly from -0.5 to 0.5.
float Spread(int index, int count) {
    // Three things land at -0.5, 0 and 0.5. A single one goes to the middle, which also avoids
    // dividing by zero.
    return count > 1 ? static_cast<float>(index) / (count - 1) - 0.5f : 0;
}

} // namespace

Shape Horn(Model& model, Vec3 base, Vec3 tip, float radius, Color color, Vec3 bend) {
    return model.Loft({{base, Vec2(radius)}, {(base + tip) / 2.0f + bend, Vec2(0.68f * radius)}, {tip, Vec2(0)}}, color,
                      5);
}

Shape Blade(Model& model, float height, float width, Color color, Color tip) {
    const Vec2 section(0.13f * width, 0.5f * width);
    // The foot starts below the origin, so a blade stood on curved skin shows no gap beneath it.
    // The tip colour begins at the widest point, half way up.
    return model.Loft(
        {{{0, -0.15f * height, 0}, 0.55f * section}, {{0, 0.5f * height, 0}, section}, {{0, height, 0}, Vec2(0)}},
        [&](int band, int) { return band == 0 ? color : tip; }, 4);
}

Shape Fin(Model& model, const std::vector<Vec2>& outline, float thickness, Color color) {
    // The outline is drawn in x and y; the quarter turn sends its x forwards and its thickness
    // sideways.
    return model.Extrude(outline, thickness, color).Turn(0, -90, 0);
}

Shape Plume(Model& model, int feathers, float degrees, float length, Color color, Color tip) {
    return model.Group([&] {
        for (int i = 0; i < feathers; ++i) {
            const float spread = Spread(i, feathers);
            // Feathers shorten towards the ends of the fan: at a spread of 0.5 the length is 1 -
            // 0.8 * 0.25 = 0.8 of the middle one.
            Blade(model, length * (1 - 0.8f * spread * spread), 0.4f * length, color, tip).Turn(spread * degrees, 0, 0);
        }
    });
}

void AddArmFeathers(Animal& animal, int feathers, float length, Color color, Color tip) {
    Model& model = animal.model;
    const Vec3 forearm = glm::mix(model.PivotOf("ForearmR"), model.PivotOf("HandR"), 0.7f);
    // The fan widens with the number of feathers, so five cover 95 degrees. The first turn lays
    // them backwards, the second swings them outwards and down.
    Plume(model, feathers, kFeatherGap * feathers, length, color, tip)
        .Turn(-52, 0, 0)
        .Turn(0, 0, -128)
        .At(forearm)
        .On("ForearmR")
        .Mirror();
}

void AddTailFan(Animal& animal, int feathers, float length, float lean, Color color, Color tip) {
    animal.OnSpine(-0.85f, [&] {
        // A plume spreads from front to back, so it is turned across the tail before it leans; the
        // other order would tip it sideways.
        Plume(animal.model, feathers, kFeatherGap * feathers, length, color, tip).Turn(0, 90, 0).Turn(-lean, 0, 0);
    });
}

void AddFrill(Animal& animal, const Frill& frill) {
    Model& model = animal.model;
    const Color hide = animal.physique.coat.hide;
    const auto painter = [&](int band, int side) {
        // Colours alternate symmetrically about side 6. Side 13, opposite it, yields -1, whose
        // remainder is not 0, so it takes the inner colour.
        const bool ray = std::min(side, kFrillSides - 2 - side) % 2 == 0;
        const Color fromCenter[] = {hide, ray ? frill.rays : frill.inner, frill.rim};
        // The profile runs from the centre of one face over the rim to the centre of the other.
        // Bands 0 to 5 become 0, 1, 2, 2, 1, 0, which paints both faces alike.
        return fromCenter[std::min(band, 5 - band)];
    };
    animal.OnHead([&] {
        model
            .Group([&] {
                model
                    .Lathe({{0, -0.24f},
                            {0.45f, -0.17f},
                            {0.8f, -0.09f},
                            {1, 0.04f},
                            {0.8f, 0.1f},
                            {0.42f, 0.04f},
                            {0, 0.04f}},
                           painter, kFrillSides)
                    .Turn(90, 0, 0)
                    .Scale(frill.radius.x, frill.radius.y, frill.radius.x);
                for (int i = 0; i < frill.spikes; ++i) {
                    const float spread = Spread(i, frill.spikes);
                    // Measured from the top, so the spikes reach 105 degrees down each side and
                    // leave the part behind the neck bare.
                    const float angle = glm::radians(kFrillSpikeArc * spread);
                    const Vec3 out(std::sin(angle), std::cos(angle), 0);
                    const Vec3 base = out * Vec3(0.9f * frill.radius, 0);
                    // The first term makes up for a base set inside the rim. The end spikes keep 1
                    // - 2.4 * 0.25 = 0.4 of `spikeLength`.
                    const float length = 0.1f * frill.radius.x + frill.spikeLength * (1 - 2.4f * spread * spread);
                    model.Spike(base, base + out * length, 0.16f * frill.radius.x, frill.spike, 3);
                }
            })
            .At(0, 0.5f * frill.radius.y, 0)
            .Turn(-kFrillLean, 0, 0)
            .At(0, 0.1f, -0.3f * animal.physique.head.skull.y);
    });
}

void AddSail(Animal& animal, const Sail& sail) {
    Model& model = animal.model;
    using Rib = std::array<Model::Corner, 3>; // foot, where the rim begins, top
    const auto ribAt = [&](int index) {
        const float share = static_cast<float>(index) / sail.panels;
        const float station = animal.spine.Between(sail.from, sail.to, share);
        // Rounding can take the sine at the last rib just below zero, and a fractional power of a
        // negative number is not a number. The small exponent makes the sail rise steeply at both
        // ends.
        const float swell = std::pow(std::max(0.0f, std::sin(Engine::kPi * share)), 0.55f);
        // Even ribs are lower, which scallops the edge. With six panels, rib 3 has the full height
        // and rib 2 about 0.79 of it.
        const float height = sail.height * swell * (index % 2 == 1 ? 1 : 0.86f);
        const Vec3 foot = animal.spine.Surface(station, 0)[3];
        const Engine::Quat fanned = Engine::Euler(kSailFan * (share - 0.5f), 0, 0);
        const int joint = model.JointIndex(animal.spine.At(station).joint);
        const auto corner = [&](float x, float y) { return Model::Corner{foot + fanned * Vec3(x, y, 0), joint}; };
        // The foot is sunk by a share of the whole sail's height, so even the end ribs, whose own
        // height is near zero, start under the skin. The top lies on the midline, where the
        // mirrored half meets it.
        return Rib{corner(0.14f * height, -0.1f * sail.height), corner(0.07f * height, 0.74f * height),
                   corner(0, height)};
    };
    model
        .Group([&] {
            for (int panel = 0; panel < sail.panels; ++panel) {
                const Rib rear = ribAt(panel);
                const Rib front = ribAt(panel + 1);
                model.JointedFace({rear[0], rear[1], front[1], front[0]}, panel % 2 == 0 ? sail.color : sail.rib);
                model.JointedFace({rear[1], rear[2], front[2], front[1]}, sail.rim);
            }
        })
        .Mirror();
}

void AddRidge(Animal& animal, const Row& row, float height, Color color) {
    animal.Along(row, [&] {
        // The turn squares the four sides with the body before the squeeze in x, and the shift
        // down sinks the base into the skin.
        animal.model.Cone(0.85f * height, 1.25f * height, color, 4)
            .Turn(0, 45, 0)
            .Scale(0.55f, 1, 1)
            .At(0, -0.2f * height, 0);
    });
}

} // namespace Content::Dinos

// Every roof is drawn 1 high over a plan that reaches from -1 to 1, and then stretched over its block.
#include "content/buildings/parts/Roofs.h"

#include "content/buildings/parts/Fittings.h"
#include "content/island/Scenery.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Content::Buildings {
namespace {

using namespace Palette;

// Eaves are added to the block's half-size in world units, so the overhang does not grow with the
// building.
constexpr float kEaves = 0.38f;
constexpr float kSmallEaves = 0.2f;
constexpr float kSmallBlock = 2.8f; // narrower ones get narrower eaves and fewer facets
// In roof units, so AddRoof's rise stretches it too: a rise of 2 puts the deck 0.6 above the
// walls.
constexpr float kDeck = 0.3f;       // the height of a flat roof inside its parapet

/// Draws one roof.
class Roofer {
public:
    // Only the width decides whether a block is small; its depth is ignored. The style is held by
    // reference and must outlive the Roofer.
    Roofer(Model& model, const Block& block, const Style& style)
        : m_(model), style_(style), round_(block.round), small_(block.size.x < kSmallBlock) {}

    // The forms draw straight into the model and return nothing, so the caller has to wrap this in
    // a Group to stretch and place the result.
    void Draw() {
        switch (style_.roofForm) {
        case RoofForm::Tent:
            return Tent();
        case RoofForm::Terrace:
            return Terrace();
        case RoofForm::Tiles:
            return Tiles();
        case RoofForm::Dome:
            return Dome();
        case RoofForm::Barrel:
            return Barrel();
        case RoofForm::Gable:
            return Gable();
        case RoofForm::Thatch:
            return Thatch();
        case RoofForm::Leaves:
            return Leaves();
        case RoofForm::Pagoda:
            return Pagoda();
        case RoofForm::Mansard:
            return Mansard();
        case RoofForm::Battlements:
            return Battlements();
        }
    }

private:
    /// With as few sides as the plan allows.
    Shape Spin(const std::vector<ProfilePoint>& profile, const LoftPainter& painter) {
        // The flat sides of a four-sided lathe lie 0.707 from the axis, and the square root of 2
        // brings them out to 1. Eight sides need just 1.06.
        const float toCorner = round_ ? 1.06f : std::numbers::sqrt2_v<float>;
        return m_.Lathe(profile, painter, round_ ? 8 : 4).Scale(toCorner, 1, toCorner);
    }

    /// With enough sides for stripes, tufts and curves.
    Shape SpinFinely(const std::vector<ProfilePoint>& profile, const LoftPainter& painter) {
        // On a small block four or eight sides will do. Either way a Shape comes back, so callers
        // can go on chaining.
        if (small_)
            return Spin(profile, painter);
        return m_.Lathe(profile, painter, 12).Warp([this](Vec3 point) {
            const float reach = std::max(std::abs(point.x), std::abs(point.z));
            // Pushes a circle out to a square: a point at 45 degrees moves from (0.707, 0.707) to
            // (1, 1), while one on an axis stays put. The test for 0 avoids dividing by zero on
            // the axis itself.
            const float stretch = round_ || reach == 0 ? 1.03f : std::hypot(point.x, point.z) / reach;
            return point * Vec3(stretch, 1, stretch);
        });
    }

    void Tent() {
        SpinFinely({{1, -0.22f}, {1, 0.06f}, {0.6f, 0.45f}, {0.26f, 1}}, Striped(style_.roof, style_.stripe));
    }

    void Terrace() {
        // The parapet climbs to 0.5 and drops inside to the deck, where AddRoof tells its caller
        // to stand things.
        Spin({{0.94f, -0.15f}, {1, 0.1f}, {1, 0.5f}, {0.86f, 0.5f}, {0.86f, kDeck}, {0, kDeck}},
             Banded({style_.stripe, style_.roof, style_.stripe, style_.roof, style_.roof}));
    }

    void Tiles() {
        const Color edge = Shade(style_.roof, 0.78f);
        // Three slopes parted by short upright steps; the darker steps make each course look
        // thick.
        Spin({{1, -0.08f}, {1, 0.08f}, {0.76f, 0.33f}, {0.76f, 0.41f}, {0.52f, 0.66f}, {0.52f, 0.74f}, {0.28f, 1}},
             Banded({style_.stripe, style_.roof, edge, Shade(style_.roof, 1.08f), edge, style_.roof}));
    }

    void Dome() {
        SpinFinely({{0.94f, 0}, {0.86f, 0.42f}, {0.62f, 0.8f}, {0.25f, 1}}, Striped(style_.roof, style_.stripe));
        // A flat-sided rim under the dome, reaching past its foot at 0.94 and hiding where it
        // meets the walls.
        Spin({{1, -0.1f}, {1, 0.1f}}, Banded({style_.trim}));
    }

    void Barrel() {
        const std::vector<Vec2> arch{{-1, 0}, {-0.82f, 0.55f}, {-0.35f, 1}, {0.35f, 1}, {0.82f, 0.55f}, {1, 0}};
        // Odd, so that both ends have the roof's colour. Five hoops are 0.4 deep, with centres
        // from -0.8 to 0.8.
        const int hoops = small_ ? 3 : 5;
        const float width = 2.0f / hoops;
        for (int hoop = 0; hoop < hoops; ++hoop)
            m_.Extrude(arch, width, hoop % 2 == 0 ? style_.roof : style_.stripe).At(0, 0, (hoop + 0.5f) * width - 1);
        // Just in front of the last hoop, which ends at z = 1. It closes the front only.
        Cutout(m_, arch, style_.stripe).Scale(0.72f, 0.66f, 1).At(0, 0.12f, 1.01f);
    }

    void Gable() {
        m_.GableRoof({1.8f, 0.9f, 1.8f}, style_.wall);
        Panel(m_, {0.1f, 0.85f}, style_.trim).At(0, 0, 0.91f);
        // Set 0.005 in front of the upright trim, since the two cross.
        Panel(m_, {1.7f, 0.12f}, style_.trim).At(0, 0, 0.915f);
        const int rows = small_ ? 2 : 4;
        const float run = 1.0f / rows;
        for (int row = 0; row < rows; ++row) {
            // Each row thickens from 0.1 at its upper edge to 0.16 at its lower one, so it
            // overhangs the next row by 0.06. With four rows, each covers 0.25 of the run and
            // falls as far.
            m_.Extrude({{0, 0}, {0, 0.1f}, {run, 0.16f - run}, {run, -run}}, 1.9f,
                       Shade(style_.roof, row % 2 == 0 ? 1 : 0.88f))
                .At(run * row, 0.9f - run * row, -0.03f)
                .Mirror();
        }
        // Boards along the front slopes, from z = 0.915 to 1.005, covering the ends of the rows at
        // 0.92.
        m_.Extrude({{0, 0.84f}, {0, 1.08f}, {1.02f, 0.07f}, {1.02f, -0.15f}}, 0.09f, style_.stripe)
            .At(0, 0, 0.96f)
            .Mirror();
    }

    void Thatch() {
        const Color edge = Shade(style_.roof, 0.8f);
        // The profile widens again from 0.66 to 0.7, which makes the upper layer overhang the
        // lower. Roughen and Dapple touch only this shape, so the cap drawn next stays smooth.
        SpinFinely({{0.97f, -0.14f}, {1, 0.04f}, {0.66f, 0.36f}, {0.7f, 0.48f}, {0.28f, 0.95f}},
                   Banded({edge, style_.roof, edge, Shade(style_.roof, 1.06f)}))
            .Roughen(0.035f)
            .Dapple(0.06f);
        // Starts inside the thatch, so no gap shows where it comes out near the top.
        Spin({{0.36f, 0.8f}, {0.3f, 1}}, Banded({style_.stripe}));
    }

    void Leaves() {
        // A dark core that fills the gaps between the fronds.
        Spin({{0.9f, 0}, {0.25f, 0.75f}}, Banded({Shade(style_.roof, 0.7f)}));
        const int leaves = small_ ? 6 : 10;
        // Fewer leaves are wider, 1.33 for six against 0.8 for ten, so the ring stays full.
        const float width = 8.0f / leaves;
        Island::Frond(m_, {width, -0.3f, 1.25f}, -1.05f, style_.roof).Around(leaves).At(0, 0.9f, 0);
        // Turned by half a step, 18 degrees for ten leaves, to cover the gaps in the ring below.
        Island::Frond(m_, {width * 0.7f, -0.02f, 0.9f}, -0.4f, style_.stripe)
            .Turn(0, 180.0f / leaves, 0)
            .Around(leaves)
            .At(0, 1, 0);
    }

    void Pagoda() {
        // The warp lifts a point by 0.45 times the square of x * z: the full 0.45 at a corner (1,
        // 1), but nothing at the middle of a side, where one of them is 0. It relies on the plan
        // having been squared first.
        SpinFinely({{0.96f, -0.1f}, {1, 0.06f}, {0.66f, 0.3f}, {0.3f, 0.9f}}, [this](int band, int side) {
            return band == 0 ? style_.stripe : Shade(style_.roof, side % 2 == 0 ? 1 : 0.9f);
        }).Warp([](Vec3 point) { return point + Vec3(0, 0.45f * std::pow(std::abs(point.x * point.z), 2.0f), 0); });
        Spin({{0.34f, 0.85f}, {0.34f, 1}}, Banded({style_.stripe}));
    }

    void Mansard() {
        // Steep sides, then a kerb that steps out to 0.74 around an almost flat top.
        Spin({{1, -0.08f},
              {1, 0.1f},
              {0.93f, 0.1f},
              {0.84f, 0.5f},
              {0.68f, 0.88f},
              {0.74f, 0.88f},
              {0.74f, 1},
              {0.64f, 1},
              {0, 1.02f}},
             Banded({style_.stripe, style_.stripe, style_.roof, Shade(style_.roof, 1.1f), style_.stripe, style_.stripe,
                     style_.stripe, style_.roof}));
    }

    void Battlements() {
        Spin({{0.86f, -0.25f}, {0.97f, 0}, {0.97f, kDeck}, {0.76f, kDeck}, {0, kDeck}},
             Banded({style_.stripe, style_.stripe, style_.stripe, style_.roof}));
        // Round roofs get eight merlons and small square ones four, one to a side. Larger square
        // roofs get three a side, at -0.81, -0.27 and 0.27; the far corner is left to the next
        // side's first, which makes twelve.
        if (round_ || small_)
            m_.Box({0.4f, 0.4f, 0.24f}, style_.stripe).At(0, kDeck, 0.85f).Around(round_ ? 8 : 4);
        else
            m_.Box({0.32f, 0.4f, 0.22f}, style_.stripe).At(-0.81f, kDeck, 0.86f).Repeat(3, {0.54f, 0, 0}).Around(4);
    }

    Model& m_;
    const Style& style_;
    bool round_;
    bool small_;
};

} // namespace

// Returns the point where an ornament can stand. A block 2.8 wide and 3 deep is not small, so its
// roof reaches 1.78 and 1.88 from the middle; with a rise of 1.1 the point lies 1.1 above the
// walls, or 0.33 if the roof is flat.
Vec3 AddRoof(Model& model, const Block& block, const Style& style, float rise) {
    const float eaves = block.size.x < kSmallBlock ? kSmallEaves : kEaves;
    model.Group([&] { Roofer(model, block, style).Draw(); })
        .Scale(block.size.x / 2 + eaves, rise, block.size.z / 2 + eaves)
        .At(block.Top());
    const bool flat = style.roofForm == RoofForm::Terrace || style.roofForm == RoofForm::Battlements;
    return block.Top() + Vec3(0, flat ? rise * kDeck : rise, 0);
}

// Unlike AddRoof, works in world units and ignores the roof form. The radius comes from the width
// alone, so the plan should be as deep as it is wide: a 1.5 block gets sides 0.95 from the middle.
Vec3 AddSpire(Model& model, const Block& block, const Style& style, float rise) {
    const float radius = (block.size.x / 2 + kSmallEaves) * (block.round ? 1.08f : std::numbers::sqrt2_v<float>);
    const auto painter =
        block.round ? Striped(style.roof, style.stripe) : Banded({style.stripe, style.roof, style.roof});
    model
        .Lathe({{radius, -0.15f}, {radius, 0.1f}, {radius * 0.45f, rise * 0.45f}, {0, rise}}, painter,
               block.round ? 8 : 4)
        .At(block.Top());
    return block.Top() + Vec3(0, rise, 0);
}

} // namespace Content::Buildings

#include "content/buildings/shops/Shop.h"

#include "content/avatar/Avatar.h"
#include "content/buildings/Building.h"
#include "content/buildings/parts/Roofs.h"
#include "content/buildings/parts/SolidFit.h"
#include "content/buildings/parts/Walls.h"
#include "content/island/Scenery.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace Content::Buildings {
namespace {

using namespace Palette;

constexpr int kLevels = 3;
constexpr Vec2 kPlot{7.8f, 6.2f};
constexpr float kHallHeight = 3.1f;
/// At the top level the hall has an upper floor under a lower roof, which leaves the giant room to grow.
constexpr float kGrandHallHeight = 4.15f;
constexpr float kGrandRoofShare = 0.3f;
constexpr Vec3 kFrontCorner{3.05f, kFloor, 2.3f};
/// The room the giant is fitted to at each level: up to its top, and across. Each level's is plainly larger than the
/// last's, so that the giant grows with the shop however its shape changes.
constexpr std::array<float, kLevels> kHeights{7.0f, 8.7f, 10.1f};
constexpr std::array<float, kLevels> kGiantWidths{3.4f, 4.7f, 6.6f};
/// How far the giant's foot sinks into the roof that it stands on.
constexpr float kSunkIntoTheRoof = 0.1f;
/// Between the giant and the wall of a tower that rises beside it, clear of the eaves.
constexpr float kBesideTheTower = 0.3f;
/// How much smaller the giant is tried at each step, until it keeps clear of the tower.
constexpr float kShrinkStep = 0.98f;
constexpr float kTreeScale = 0.5f;
constexpr float kCratesScale = 0.65f;
constexpr float kShrubScale = 0.62f;
/// Of the roofs of the annexes that aren't spired.
constexpr float kAnnexRoofRise = 0.8f;

/// Builds one level of one kind of shop.
class Shopfitter {
public:
    Shopfitter(Building& building, const ShopKind& kind, int level)
        : b_(building), kind_(kind), style_(kind.style), level_(level), hall_(PlanHall()) {}

    void Build() {
        Platform(b_.yard, kPlot, kind_.region);
        AddWalls(b_, hall_, style_);
        AddShopfront();
        if (IsGrand())
            AddUpperFloor();
        AddGiant(AddRoof(b_.roof, hall_, style_, IsGrand() ? Rise() * kGrandRoofShare : Rise()));
        if (level_ > 1)
            AddExtensions();
        FurnishYard();
    }

private:
    bool IsGrand() const { return level_ == kLevels; }
    float Rise() const { return style_.roofForm == RoofForm::Gable ? 1.5f : 1.2f; }
    Color Pane() const { return kind_.region == Region::Harbour ? Glass : Lemon; }

    Block PlanHall() const {
        const bool grown = level_ > 1;
        const float x = !grown || kind_.growth != Growth::Tower ? 0 : IsGrand() ? -1.25f : -0.9f;
        const float height = IsGrand() ? kGrandHallHeight : kHallHeight;
        if (kind_.round) {
            const float across = grown ? 4.6f : 3.9f;
            return {{x, kFloor, -0.3f}, {across, height, across}, true};
        }
        const float width = !grown ? 3.9f : kind_.growth == Growth::Tiers ? 6.8f : 4.6f;
        return {{x, kFloor, -0.55f}, {width, height, grown ? 4 : 3.4f}};
    }

    /// A serving hatch with a shelf of wares, over a counter.
    void AddHatch(float width, float counterWidth) {
        Model& m = b_.body;
        Panel(m, {width + 0.24f, 1.55f}, style_.trim).At(0, 1, 0.05f);
        Panel(m, {width, 1.42f}, Shade(kind_.accent, 0.42f)).At(0, 1, 0.07f);
        const std::array wares{style_.roof, Yellow, White, kind_.accent};
        const int count = static_cast<int>(width / 0.42f);
        for (int ware = 0; ware < count; ++ware)
            Panel(m, {0.26f, 0.4f}, wares[ware % wares.size()]).At(0.42f * (ware - (count - 1) / 2.0f), 1.2f, 0.09f);
        const std::size_t counter = m.Triangles().size();
        m.Box({counterWidth, 1.05f, 0.5f}, kind_.accent)
            .Top(kind_.region == Region::Harbour ? White : WoodLight)
            .At(0, 0, 0.25f);
        counters_.push_back({counter, m.Triangles().size()});
        Panel(m, {counterWidth, 0.2f}, level_ == kLevels ? Gold : Cream).At(0, 0.5f, 0.52f);
    }

    /// The counters stand out from the walls, and stop her where they are drawn. They are found once they are turned
    /// to face the way that their walls do.
    void MakeCountersSolid() {
        for (const auto& [first, last] : counters_) {
            const std::vector<Building::Solid> solids = FitSolids(b_.body, first, last);
            b_.solids.insert(b_.solids.end(), solids.begin(), solids.end());
        }
        counters_.clear();
    }

    void AddShopfront() {
        Model& m = b_.body;
        if (hall_.round) {
            DressFront(m, hall_, [&](float wall) { AddHatch(wall - 0.55f, wall + 0.4f); });
            MakeCountersSolid();
            return;
        }
        DressFront(m, hall_, [&](float wall) {
            const float hatch = std::min(wall - 1.2f, 3.2f);
            AddHatch(hatch, hatch + 0.3f);
            const Color pale = kind_.region == Region::Harbour ? White : Cream;
            Awning(m, {hatch + 0.6f, 0.8f}, kind_.accent, pale).At(0, kHallHeight - 0.15f, 0.05f);
            if (wall > 6)
                ArchedWindow(m, {1, 1.5f}, style_.trim, Pane()).At(2.55f, 0.95f, 0).Mirror();
        });
        MakeCountersSolid();
        DressSides(m, hall_, [&](float) { Window(m, {1.2f, 1.1f}, style_.trim, Pane()).At(0, 1.2f, 0); });
    }

    /// A golden cornice over the shopfront, and a row of windows above it.
    void AddUpperFloor() {
        Model& m = b_.body;
        const Vec3 ledge = hall_.foot + Vec3(0, kHallHeight + 0.05f, 0);
        if (hall_.round)
            m.Cylinder(hall_.size.x / 2 + 0.12f, 0.2f, Gold, 8).At(ledge);
        else
            m.Box({hall_.size.x + 0.24f, 0.2f, hall_.size.z + 0.24f}, Gold).At(ledge);
        DressFront(m, hall_, [&](float wall) {
            const int windows = std::max(1, static_cast<int>(wall / 1.15f));
            ArchedWindow(m, {0.7f, 0.65f}, style_.trim, Pane())
                .At((1 - windows) * 0.55f, kHallHeight + 0.3f, 0)
                .Repeat(windows, {1.1f, 0, 0});
        });
    }

    /// Beside the hall, and taller than it. At the top level it stands farther out, and slimmer, so that the giant
    /// grows between it and the hall's west end.
    Block PlanTower() const {
        if (IsGrand())
            return {{2.8f, kFloor, 0.1f}, {1.9f, 6.6f, 1.9f}, kind_.round};
        return {{2.55f, kFloor, 0.1f}, {2.1f, 4.3f, 2.1f}, kind_.round};
    }

    /// The scale, at most `scale`, at which what the giant holds lower than a tower's roof keeps clear of the tower
    /// beside it. What rises above the roof may reach over it.
    float ClearOfTheTower(const Model& giant, Vec3 seat, float scale) const {
        if (level_ == 1 || kind_.growth != Growth::Tower)
            return scale;
        const Block tower = PlanTower();
        const float wall = tower.foot.x - tower.size.x / 2 - kBesideTheTower;
        const float roof = tower.Top().y + kAnnexRoofRise;
        const float reach = tower.size.z / 2 + kBesideTheTower; // before it and behind it
        const auto clashes = [&](float size) {
            return std::ranges::any_of(giant.Triangles(), [&](const Model::Triangle& triangle) {
                return std::ranges::any_of(triangle.corners, [&](const Model::Corner& corner) {
                    const Vec3 at = seat + size * corner.position;
                    return at.y < roof && at.x > wall && std::abs(at.z - tower.foot.z) < reach;
                });
            });
        };
        while (clashes(scale))
            scale *= kShrinkStep;
        return scale;
    }

    void AddGiant(Vec3 seat) {
        Model giant;
        kind_.giant(giant, level_);
        const auto [low, high] = giant.Extent();
        const float room =
            std::min((kHeights[level_ - 1] - seat.y) / high.y, kGiantWidths[level_ - 1] / (high.x - low.x));
        seat.y -= kSunkIntoTheRoof;
        const float scale = ClearOfTheTower(giant, seat, room);
        b_.crown.Add(giant).Scale(scale).At(seat);
    }

    void AddAnnex(const Block& block, bool spired) {
        AddWalls(b_, block, style_);
        const Vec2 window{block.round ? block.size.x * 0.37f : 0.85f, 1.1f};
        const int storeys = static_cast<int>(block.size.y / 2);
        ArchedWindow(b_.body, window, style_.trim, Pane())
            .At(block.Front() + Vec3(0, 0.9f, 0))
            .Repeat(storeys, {0, 2, 0});
        const Vec3 top =
            spired ? AddSpire(b_.roof, block, style_, 1.7f) : AddRoof(b_.roof, block, style_, kAnnexRoofRise);
        if (IsGrand())
            Pennant(b_.roof, 1.1f, kind_.accent).At(top - Vec3(0, 0.25f, 0));
    }

    void AddExtensions() {
        switch (kind_.growth) {
        case Growth::Turrets:
            for (const float x : {-2.95f, 2.95f})
                AddAnnex({{x, kFloor, 0.5f}, {1.6f, IsGrand() ? 5.2f : 3.3f, 1.6f}, true}, true);
            break;
        case Growth::Tower:
            AddAnnex(PlanTower(), false);
            break;
        case Growth::Wings:
            for (const float x : {-2.85f, 2.85f})
                AddAnnex({{x, kFloor, -0.3f}, {1.7f, IsGrand() ? 4.4f : 2.3f, 2.6f}}, false);
            break;
        case Growth::Tiers:
            if (IsGrand())
                Pennant(b_.roof, 2.2f, kind_.accent).At(3.3f, hall_.Top().y, 1.2f).Mirror();
            break;
        }
    }

    /// Fills the plot's corners, so that it looks as solid as it is. What stands there is as solid as it is drawn: she
    /// walked into the wares and shrubs up to her waist.
    void FurnishYard() {
        // A fern's fronds would stop her where nothing is drawn between them: the jungle's shops have a hibiscus too.
        constexpr std::array kShrubs{"hibiscus", "hibiscus", "juniper"};
        // The jungle's shops have a palm too: a banana plant's leaves hang out over the road as low as her body. A palm
        // this small spreads its leaves over her head and stops her at its trunk; a pine is leafy down to her knees.
        constexpr std::array kTrees{"palm", "palm", "pine"};
        constexpr std::array kLeafyToTheGround{false, false, true};
        const auto region = static_cast<std::size_t>(kind_.region);
        Model& m = b_.yard;
        // What stands in the front corners stands against the hall or leaves her room to pass: in the pocket between
        // a display and the counter she was caught by both at once, and stood still.
        AddSolidPieceAgainst(
            b_, m, [&](Model& into, Vec3 shift) { into.Group([&] { kind_.display(into); }).At(kFrontCorner + shift); });
        if (level_ == 1) {
            // Beside the hall, the tree leaves her room to pass between its trunk and the wall, and the crates stand
            // against the wall: in the narrow gaps that they left she was caught by both at once, and stood still.
            const float wall = hall_.size.x / 2;
            float trunk = 0;
            for (const Island::Post& post : Island::SceneryNamed(kTrees[region]).posts)
                trunk = std::max(trunk, (post.at.x + post.radius) * kTreeScale);
            const Vec3 tree{-(wall + kRoomToPass + trunk), kFloor, -1.6f};
            Model crates;
            Scenery(crates, "crates", kCratesScale).Turn(0, 90, 0);
            const Vec3 cratesAt{wall - crates.Extent()[0].x, kFloor, -1.5f};
            // A tree leafy down to her knees stands with its leaves against the wall, where they would leave her too
            // little room beside it.
            const Vec3 treeAt =
                kLeafyToTheGround[region]
                    ? tree + AddSolidPieceAgainst(b_, m,
                                                  [&](Model& into, Vec3 shift) {
                                                      Scenery(into, kTrees[region], kTreeScale).At(tree + shift);
                                                  })
                    : tree;
            if (!kLeafyToTheGround[region])
                Scenery(m, kTrees[region], kTreeScale).At(tree);
            AddSceneryPosts(b_, kTrees[region], kTreeScale, treeAt);
            AddSolidPiece(b_, m, [&] { Scenery(m, "crates", kCratesScale).Turn(0, 90, 0).At(cratesAt); });
        }
        if (!IsGrand()) {
            AddSolidPieceAgainst(b_, m, [&](Model& into, Vec3 shift) {
                Scenery(into, kShrubs[region], kShrubScale).At(Vec3(-kFrontCorner.x, kFloor, kFrontCorner.z) + shift);
            });
            return;
        }
        AddSolidPieceAgainst(b_, m, [&](Model& into, Vec3 shift) {
            into.Group([&] { kind_.display(into); })
                .Scale(-1, 1, 1)
                .At(Vec3(-kFrontCorner.x, kFloor, kFrontCorner.z) + shift);
        });
        m.Box({2.2f, 0.05f, 1.6f}, RedDark).At(hall_.foot.x, kFloor, kPlot.y / 2 - 0.78f);
        for (const float x : {-2.1f, 2.1f}) {
            AddSolidPieceAgainst(b_, m, [&](Model& into, Vec3 shift) {
                (kind_.region == Region::Jungle ? Torch(into) : Lantern(into, GoldDark))
                    .Scale(0.85f)
                    .At(Vec3(x, kFloor, 2.8f) + shift);
            });
        }
    }

    Building& b_;
    const ShopKind& kind_;
    const Style& style_;
    int level_;
    Block hall_;
    std::vector<std::pair<std::size_t, std::size_t>> counters_; ///< the triangles of each, first and past the last
};

} // namespace

void AddShop(const ShopKind& kind) {
    for (int level = 1; level <= kLevels; ++level) {
        AddBuilding(kind.name + "_" + std::to_string(level),
                    [kind, level](Building& building) { Shopfitter(building, kind, level).Build(); });
    }
}

} // namespace Content::Buildings

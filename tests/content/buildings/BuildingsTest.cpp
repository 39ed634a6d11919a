#include "content/buildings/Buildings.h"

#include "app/Layers.h"
#include "app/storage/StaticTable.h"
#include "content/avatar/Avatar.h"
#include "content/gates/Gates.h"
#include "content/island/IslandPlan.h"
#include "content/world/BuildingRecords.h"
#include "engine/assets/Assets.h"
#include "engine/core/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Visuals.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"
#include "world/constructions/ConstructionItemModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

using namespace Engine;
using namespace Content;

namespace {

std::optional<Rect> PlotUnder(Vec3 position) {
    for (const Island::GroundPlan& ground : Service<Island::IslandPlan>().Grounds()) {
        for (const Rect& plot : ground.plots) {
            if (plot.Contains(Island::XZ(position - ground.Origin())))
                return plot;
        }
    }
    return std::nullopt;
}

Bounds BoundsBelow(Object& root) {
    Bounds bounds;
    for (const Vec3& point : Visuals::Below(root).Points())
        bounds.Include(point);
    return bounds;
}

float Volume(const Bounds& bounds) {
    const Vec3 size = bounds.Size();
    return size.x * size.y * size.z;
}

/// The box round the largest of the separate solids drawn below `root`: those that share no corner.
Bounds LargestPieceBelow(Object& root) {
    constexpr float kWeld = 1e-3f;
    std::vector<Vec3> corners;
    std::vector<std::size_t> piece;
    std::map<std::tuple<int, int, int>, std::size_t> welded;
    const auto find = [&](std::size_t i) {
        while (piece[i] != i)
            i = piece[i] = piece[piece[i]];
        return i;
    };
    for (const PlacedMesh& placed : Visuals::Below(root).meshes) {
        const std::size_t first = corners.size();
        for (const Vec3& position : placed.mesh->positions) {
            const Vec3 corner(placed.matrix * Vec4(position, 1));
            const std::size_t at = corners.size();
            corners.push_back(corner);
            const glm::ivec3 key(glm::round(corner / kWeld));
            piece.push_back(welded.try_emplace({key.x, key.y, key.z}, at).first->second);
        }
        const std::vector<std::uint32_t>& indices = placed.mesh->indices;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            for (int side = 1; side < 3; ++side)
                piece[find(first + indices[i + side])] = find(first + indices[i]);
        }
    }
    std::map<std::size_t, Bounds> pieces;
    for (std::size_t i = 0; i < corners.size(); ++i)
        pieces[find(i)].Include(corners[i]);
    return std::ranges::max_element(pieces, {}, [](const auto& entry) { return Volume(entry.second); })->second;
}

/// What is drawn below `root`, placed in the world.
std::vector<PlacedMesh> DrawnBelow(Object& root) {
    std::vector<PlacedMesh> drawn;
    for (PlacedMesh& placed : Visuals::Below(root).meshes) {
        if (!placed.mesh->positions.empty())
            drawn.push_back(std::move(placed));
    }
    return drawn;
}

/// Whether a triangle of what is drawn crosses the line from `from` to `to`.
bool IsDrawnAcross(const std::vector<PlacedMesh>& drawn, Vec3 from, Vec3 to) {
    for (const PlacedMesh& placed : drawn) {
        const Mesh& mesh = *placed.mesh;
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            std::array<Vec3, 3> corner{};
            for (std::size_t k = 0; k < 3; ++k)
                corner[k] = Vec3(placed.matrix * Vec4(mesh.positions[mesh.indices[i + k]], 1));
            const Vec3 normal = glm::cross(corner[1] - corner[0], corner[2] - corner[0]);
            const float fromSide = glm::dot(from - corner[0], normal);
            const float toSide = glm::dot(to - corner[0], normal);
            if (fromSide * toSide >= 0)
                continue;
            const Vec3 point = glm::mix(from, to, fromSide / (fromSide - toSide));
            bool inside = true;
            for (std::size_t k = 0; k < 3; ++k)
                inside =
                    inside && glm::dot(glm::cross(corner[(k + 1) % 3] - corner[k], point - corner[k]), normal) >= 0;
            if (inside)
                return true;
        }
    }
    return false;
}

/// The models of the buildings bought on a plot: not the gates, nor the ships at the wharves.
std::set<std::string> BuildingModels() {
    std::set<std::string> models;
    for (const auto& [id, building] : TWGame::LoadTable<MetaDataBuildingModel>("Data/BuildingItems")) {
        const std::string& name = building.buildingChildren.at(0).objID;
        if (!name.starts_with("gate_") && !name.starts_with("pirate_ship_"))
            models.insert(name);
    }
    return models;
}

class BuildingsTest : public EngineTest {
protected:
    /// Sets up each building that has a yard and something solid in turn, for `feel`, and clears it away after; how
    /// many there were.
    int ForEachWithAYard(const std::function<void(Object&)>& feel) {
        RegisterBuildings();
        int felt = 0;
        for (const std::string& name : BuildingModels()) {
            Object& model = Instantiate(kBuildingModels + name);
            Step();
            if (model.FindDescendant("Yard") && model.FindDescendant("Solid")) {
                SCOPED_TRACE(name);
                ++felt;
                feel(model);
            }
            model.Destroy();
            Step();
        }
        return felt;
    }
};

TEST_F(BuildingsTest, EveryBuildingHasACheapModelThatStandsOnItsPlot) {
    constexpr float kOverhang = 1.2f;
    RegisterBuildings();
    for (const auto& [id, building] : TWGame::LoadTable<MetaDataBuildingModel>("Data/BuildingItems")) {
        const std::string& name = building.buildingChildren.at(0).objID;
        if (name.starts_with("gate_") || name.starts_with("pirate_ship_"))
            continue;
        SCOPED_TRACE(id);
        const Visuals visuals = Visuals::Below(Instantiate(kBuildingModels + name));
        std::size_t triangles = 0;
        for (const auto& part : visuals.meshes)
            triangles += part.mesh->TriangleCount();
        EXPECT_LE(triangles, 1300u);
        if (name.starts_with("wharf_"))
            continue;

        Bounds bounds;
        for (const Vec3& point : visuals.Points())
            bounds.Include(point);
        const Vec2 plot = PlotUnder(building.position).value().Size();
        EXPECT_NEAR(bounds.Size().x, plot.x, kOverhang);
        EXPECT_NEAR(bounds.Size().z, plot.y, kOverhang);
        EXPECT_NEAR(bounds.min.y, 0, 0.3f);
        EXPECT_LE(bounds.max.y, 10.1f) << "it would hide the road behind it";
    }
}

// A building that is upgraded in place is known by the giant on its roof, which must look plainly grander at each
// level: taller and wider, not the same thing in new colours, nor more of it squeezed into the old room. The building
// grows taller too, so the giant must also take more of its height: where a picture shows the whole building, as a
// sheet of them or its card does, a giant that only keeps pace with it looks the same size at every level.
TEST_F(BuildingsTest, EveryUpgradesRoofGiantIsTallerAndWiderThanTheLast) {
    constexpr float kPlainlyLarger = 1.15f;
    constexpr float kLargerShare = 1.05f;
    RegisterBuildings();
    // Its levels stand in one place and are named alike but for the number at the end, by which they sort.
    std::map<std::tuple<float, float, std::string>, std::set<std::string>> upgrades;
    for (const auto& [id, building] : TWGame::LoadTable<MetaDataBuildingModel>("Data/BuildingItems")) {
        const std::string& name = building.buildingChildren.at(0).objID;
        if (!name.starts_with("gate_") && !name.starts_with("pirate_ship_"))
            upgrades[{building.position.x, building.position.z, name.substr(0, name.find_last_of('_'))}].insert(name);
    }
    int compared = 0;
    for (const auto& [building, levels] : upgrades) {
        std::optional<Bounds> last;
        Bounds lastLargest;
        float lastShare = 0;
        for (const std::string& level : levels) {
            Object& model = Instantiate(kBuildingModels + level);
            Object* crown = model.FindDescendant("Crown");
            if (!crown)
                break;
            const Bounds giant = BoundsBelow(*crown);
            const Bounds largest = LargestPieceBelow(*crown);
            const float share = giant.Size().y / BoundsBelow(model).Size().y;
            if (last) {
                SCOPED_TRACE(level);
                EXPECT_GE(giant.Size().y, last->Size().y * kPlainlyLarger);
                EXPECT_GE(giant.Size().x, last->Size().x * kPlainlyLarger);
                EXPECT_GE(share, lastShare * kLargerShare) << "of the building's height";
                // Not only what is added beside it: the giant's own great piece grows too.
                EXPECT_GE(std::cbrt(Volume(largest)), std::cbrt(Volume(lastLargest)) * kPlainlyLarger)
                    << "its largest piece";
                ++compared;
            }
            last = giant;
            lastLargest = largest;
            lastShare = share;
        }
    }
    EXPECT_GT(compared, 0);
}

// What is drawn of a building with a yard as high as the avatar's body stops her there: she walked into a shop's
// counter and the wares and shrubs in its yard, which had nothing solid under them, and stood in them up to her waist.
TEST_F(BuildingsTest, EveryBuildingWithAYardStopsTheAvatarWhereItIsDrawnAsHighAsHerBody) {
    constexpr float kStep = 0.2f;
    constexpr float kKnee = 0.85f;     // lower, she steps onto it or brushes it with her shoes, as a planter's flowers
    constexpr float kShoulders = 2.3f; // higher, she walks under the eaves
    constexpr std::array kLifts{1.0f, 1.6f, 2.2f}; // where her body is felt for what stands upright
    constexpr float kGive = 0.3f;                  // from what is drawn to what stops her
    constexpr float kHigh = 12;
    const int felt = ForEachWithAYard([&](Object& model) {
        const std::vector<PlacedMesh> drawn = DrawnBelow(model);
        const auto drawnAcross = [&](Vec3 from, Vec3 to) { return IsDrawnAcross(drawn, from, to); };
        const Bounds bounds = BoundsBelow(model);
        int unstopped = 0;
        for (float x = bounds.min.x; x <= bounds.max.x; x += kStep) {
            for (float z = bounds.min.z; z <= bounds.max.z; z += kStep) {
                bool isDrawn = drawnAcross({x, kShoulders, z}, {x, kKnee, z});
                for (const float lift : kLifts) {
                    for (const Vec3& way : {kRight, kForward})
                        isDrawn = isDrawn || drawnAcross(Vec3(x, lift, z) - way * kStep / 2.0f,
                                                         Vec3(x, lift, z) + way * kStep / 2.0f);
                }
                if (!isDrawn)
                    continue;
                const auto solid =
                    Service<Physics>().SphereCast({{x, kHigh, z}, -kUp}, kGive, kHigh - kKnee, {.triggers = false});
                if (solid && solid->point.y > kKnee)
                    continue;
                if (++unstopped <= 3)
                    ADD_FAILURE() << "drawn but not solid at " << x << ", " << z;
            }
        }
        EXPECT_EQ(unstopped, 0) << "places drawn where nothing stops her";
    });
    EXPECT_GT(felt, 0);
}

// She walks at a building with a yard from every side, and whatever stops her is drawn where her body meets it: she
// stops no sooner than she would if what is drawn were itself solid. A player was held at the back of a shop with
// nothing to be seen in her way.
TEST_F(BuildingsTest, EveryBuildingWithAYardStopsTheAvatarNoFartherOutThanItIsDrawn) {
    constexpr std::array kLifts{0.75f, 1.5f, 2.3f}; // her body's middle, from her knees to her shoulders
    constexpr float kStep = 0.25f;
    constexpr float kSetOut = 3; // outside what is drawn, and what stops her
    // From where what is drawn would stop her to where she stops. A piece's solids stand in bands a little higher
    // than this, so that where it slants across one, as a hat's brim hung aslant, they may stand out of it by as much.
    constexpr float kGive = 0.2f;
    const std::uint32_t drawnLayer = TWGame::Layers::Mask(TWGame::Layers::kUI);
    const int felt = ForEachWithAYard([&](Object& model) {
        MeshShape skin;
        for (const PlacedMesh& placed : DrawnBelow(model)) {
            const auto first = static_cast<std::uint32_t>(skin.points.size());
            for (const Vec3& position : placed.mesh->positions)
                skin.points.emplace_back(placed.matrix * Vec4(position, 1));
            for (const std::uint32_t index : placed.mesh->indices)
                skin.indices.push_back(first + index);
        }
        Object& drawn = Object::Create("Drawn").SetLayer(TWGame::Layers::kUI);
        drawn.Add<Collider>(std::move(skin));
        Step();
        const Bounds bounds = BoundsBelow(model);
        const Vec3 size = bounds.Size();
        // How far her body goes that way before it meets one or the other, at any height of it.
        const auto reached = [&](Vec3 from, Vec3 ahead, float reach, std::uint32_t layers) {
            float nearest = reach;
            for (const float lift : kLifts) {
                const auto hit = Service<Physics>().SphereCast({from + kUp * lift, ahead}, kAvatarRadius, reach,
                                                               {.layers = layers, .triggers = false});
                if (hit)
                    nearest = std::min(nearest, hit->distance);
            }
            return nearest;
        };
        int unseen = 0;
        for (const Vec3& ahead : {kRight, -kRight, kForward, -kForward}) {
            const Vec3 across = glm::cross(kUp, ahead);
            const float reach = glm::dot(glm::abs(ahead), size) + 2 * kSetOut;
            const Vec3 start = Vec3(bounds.Center().x, 0, bounds.Center().z) - ahead * (reach / 2);
            const float wide = glm::dot(glm::abs(across), size) / 2;
            for (float side = -wide; side <= wide; side += kStep) {
                const Vec3 from = start + across * side;
                const float shortOf =
                    reached(from, ahead, reach, ~drawnLayer) - reached(from, ahead, reach, drawnLayer);
                if (shortOf >= -kGive)
                    continue;
                if (++unseen <= 3)
                    ADD_FAILURE() << "stopped " << -shortOf << " short of what is drawn, from " << from.x << ", "
                                  << from.z << " going " << ahead.x << ", " << ahead.z;
            }
        }
        EXPECT_EQ(unseen, 0) << "ways where something unseen stops her";
        drawn.Destroy();
    });
    EXPECT_GT(felt, 0);
}

/// Where a solid below a building stands on the ground: round its edge, a ring of points in turn.
std::vector<Vec2> FootprintOf(Object& solid) {
    const Collider& collider = solid.Require<Collider>();
    const Mat4& world = solid.WorldMatrix();
    std::vector<Vec2> ring;
    const auto around = [&](Vec3 middle, float radius) {
        constexpr int kPoints = 24;
        for (int point = 0; point < kPoints; ++point) {
            const float angle = glm::two_pi<float>() * static_cast<float>(point) / kPoints;
            ring.emplace_back(middle.x + radius * std::cos(angle), middle.z + radius * std::sin(angle));
        }
    };
    if (const auto* box = std::get_if<BoxShape>(&collider.Shape())) {
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
            const Vec3 at(world * Vec4(collider.Center() + Vec3(corner.x, 0, corner.y) * box->size / 2.0f, 1));
            ring.emplace_back(at.x, at.z);
        }
    } else if (const auto* capsule = std::get_if<CapsuleShape>(&collider.Shape())) {
        around(collider.WorldCenter(), capsule->radius);
    } else if (const auto* drum = std::get_if<MeshShape>(&collider.Shape())) {
        Vec3 middle(0);
        for (const Vec3& point : drum->points)
            middle += point / static_cast<float>(drum->points.size());
        // Out to its corners: it has a point on the middle of its top too.
        float corners = 0;
        for (const Vec3& point : drum->points)
            corners = std::max(corners, glm::length(Vec2(point.x - middle.x, point.z - middle.z)));
        around(Vec3(world * Vec4(middle, 1)), corners);
    }
    return ring;
}

float HeightOf(const ColliderShape& shape) {
    if (const auto* box = std::get_if<BoxShape>(&shape))
        return box->size.y;
    if (const auto* capsule = std::get_if<CapsuleShape>(&shape))
        return capsule->height;
    Bounds bounds;
    for (const Vec3& point : std::get<MeshShape>(shape).points)
        bounds.Include(point);
    return bounds.Size().y;
}

/// Whether `point` lies within the convex footprint `ring`, or on its edge.
bool IsWithin(const std::vector<Vec2>& ring, Vec2 point) {
    const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
    bool left = true;
    bool right = true;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const float side = cross(ring[(i + 1) % ring.size()] - ring[i], point - ring[i]);
        left = left && side >= 0;
        right = right && side <= 0;
    }
    return ring.size() > 2 && (left || right);
}

/// The point of the edge from `from` to `to` nearest to `point`.
Vec2 NearestOnEdge(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return from + along * std::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.0f, 1.0f);
}

/// How far apart two footprints are, none where they meet.
float Apart(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    float nearest = std::numeric_limits<float>::max();
    for (const auto& [one, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        for (const Vec2& point : *one) {
            if (IsWithin(*other, point))
                return 0;
            for (std::size_t i = 0; i < other->size(); ++i) {
                const Vec2 foot = NearestOnEdge(point, (*other)[i], (*other)[(i + 1) % other->size()]);
                nearest = std::min(nearest, glm::distance(point, foot));
            }
        }
    }
    return nearest;
}

/// The middle of the narrowest place between two footprints that stand apart.
Vec2 MiddleBetween(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    float nearest = std::numeric_limits<float>::max();
    Vec2 middle(0);
    for (const auto& [one, other] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
        for (const Vec2& point : *one) {
            for (std::size_t i = 0; i < other->size(); ++i) {
                const Vec2 foot = NearestOnEdge(point, (*other)[i], (*other)[(i + 1) % other->size()]);
                if (glm::distance(point, foot) < nearest) {
                    nearest = glm::distance(point, foot);
                    middle = (point + foot) / 2.0f;
                }
            }
        }
    }
    return middle;
}

// What stands in a building's yard stands against the building or leaves her room to pass between the two: she was
// caught in the pocket between a shop's display or shrub and its counter, and between a bank's torch and its porch,
// and stood still where the way looked open.
TEST_F(BuildingsTest, WhatStandsInAYardStandsAgainstTheBuildingOrLeavesHerRoomToPass) {
    constexpr float kWallHigh = 2.5f; // what stands as high as this is the building: a wall, a porch, a turret
    // Into a gap this narrow she sinks by a hair at most: what stands so near the building stands against it.
    constexpr float kAgainst = 0.3f;
    const int felt = ForEachWithAYard([&](Object& model) {
        std::vector<std::vector<Vec2>> solids;
        std::vector<bool> building;
        for (Collider* collider : model.GetAllInChildren<Collider>()) {
            Object& solid = collider->GetObject();
            if (solid.Name() != "Solid")
                continue;
            solids.push_back(FootprintOf(solid));
            building.push_back(HeightOf(collider->Shape()) >= kWallHigh);
        }
        // The building is its tall solids and whatever stands against them, as its counters and what stands against
        // those in turn; what stands apart from it is the yard's.
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t i = 0; i < solids.size(); ++i) {
                for (std::size_t j = 0; j < solids.size() && !building[i]; ++j) {
                    if (building[j] && Apart(solids[i], solids[j]) <= kAgainst)
                        grew = building[i] = true;
                }
            }
        }
        for (std::size_t i = 0; i < solids.size(); ++i) {
            for (std::size_t j = 0; j < solids.size() && !building[i]; ++j) {
                const float gap = building[j] ? Apart(solids[i], solids[j]) : kRoomToPass;
                EXPECT_GE(gap, kRoomToPass - 0.02f)
                    << "from the building at " << solids[i][0].x << ", " << solids[i][0].y;
            }
        }
    });
    EXPECT_GT(felt, 0);
}

// The three gates stand side by side across the entrance. What stops her at one stands against what stops her at the
// next, or leaves her room to pass between them: between the west gate's east rock and the main gate's west statue
// was a gap narrower than her, and she was caught in the pockets each side of it by both at once.
TEST_F(BuildingsTest, WhatStopsHerAtOneGateStandsAgainstTheNextOrLeavesHerRoomToPass) {
    constexpr float kAgainst = 0.02f;
    RegisterGates(Service<Assets>());
    const auto positions = TWGame::LoadTable<TWGame::PositionInfo>("Data/ConstructionPositionItems");
    struct Gate {
        const char* name;
        std::vector<std::vector<Vec2>> solids;
    };
    std::vector<Gate> gates{{"gate_1", {}}, {"gate_2", {}}, {"gate_3", {}}};
    const std::map<std::string, std::string> ids{
        {"gate_1", "Constructions_1_damen1"}, {"gate_2", "Constructions_gate_2"}, {"gate_3", "Constructions_gate_3"}};
    for (Gate& gate : gates) {
        Object& model = Instantiate(kBuildingModels + std::string(gate.name));
        model.SetPosition(positions.at(ids.at(gate.name)).Position());
        Step();
        // As each is bought: what a level adds is not standing yet.
        for (Collider* collider : model.GetAllInChildren<Collider>()) {
            if (!collider->IsTrigger() && collider->GetObject().IsActive())
                gate.solids.push_back(FootprintOf(collider->GetObject()));
        }
        ASSERT_FALSE(gate.solids.empty()) << gate.name;
    }
    std::vector<std::vector<Vec2>> all;
    for (const Gate& gate : gates)
        all.insert(all.end(), gate.solids.begin(), gate.solids.end());
    // A gap that something else fills is closed.
    const auto isClosed = [&](const std::vector<Vec2>& one, const std::vector<Vec2>& other) {
        const Vec2 middle = MiddleBetween(one, other);
        return std::ranges::any_of(all, [&](const std::vector<Vec2>& solid) { return IsWithin(solid, middle); });
    };
    for (std::size_t i = 0; i < gates.size(); ++i) {
        for (std::size_t j = i + 1; j < gates.size(); ++j) {
            for (const std::vector<Vec2>& one : gates[i].solids) {
                for (const std::vector<Vec2>& other : gates[j].solids) {
                    const float gap = Apart(one, other);
                    EXPECT_TRUE(gap <= kAgainst || gap >= kRoomToPass - kAgainst || isClosed(one, other))
                        << gates[i].name << " at " << one[0].x << ", " << one[0].y << " and " << gates[j].name << " at "
                        << other[0].x << ", " << other[0].y << ": " << gap << " apart";
                }
            }
        }
    }
}

// The side gates open in turn, east and then west, and the last is the grandest: as wide and as tall as the one before
// it at least, however its outline differs.
TEST_F(BuildingsTest, EachSideGateIsAsWideAndAsTallAsTheOneBoughtBeforeIt) {
    RegisterGates(Service<Assets>());
    std::optional<Bounds> last;
    for (const char* gate : {"gate_2", "gate_3"}) {
        SCOPED_TRACE(gate);
        const Bounds bounds = BoundsBelow(Instantiate(kBuildingModels + std::string(gate)));
        if (last) {
            EXPECT_GE(bounds.Size().x, last->Size().x);
            EXPECT_GE(bounds.Size().y, last->Size().y);
        }
        last = bounds;
    }
}

} // namespace

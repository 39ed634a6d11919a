// Builds the shipped island and walks it.
#include "content/island/Land.h"

#include "app/Layers.h"
#include "app/storage/StaticTable.h"
#include "content/avatar/Avatar.h"
#include "content/island/IslandPlan.h"
#include "content/island/Scenery.h"
#include "content/island/Seascape.h"
#include "content/scene/Solids.h"
#include "economy/props/SingleTypePropsModel.h"
#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>

namespace Content::Island {
namespace {

using Engine::Json;
using Engine::Object;
using Engine::Service;

constexpr float kOnMesh = 0.45F;
constexpr float kLongestWalk = 280; ///< a visitor gives up after about 300
const Vec3 kMainWharf{0, 3.5F, -16};
const Vec3 kWayOut{-3.4F, 3.09F, 17};
constexpr float kSeenNorthPerHeight = 1.19F; ///< the camera looks north and 40 degrees down
constexpr float kTallerThanTheAvatar = 2.5F;
constexpr float kCrownHeight = 0.8F;    ///< as a share of the height
constexpr float kSeenOfTheCrown = 0.6F; ///< a crown's rim may hang over a pad's rim
constexpr float kSlender = 1;           ///< at most the ground that a lamp or a flag takes up

Json Table(const std::string& name) {
    return Json::parse(Service<Engine::Assets>().Text("Data/" + name));
}

Vec3 PointOf(const Json& record) {
    return {record.at("x").get<float>(), record.at("y").get<float>(), record.at("z").get<float>()};
}

class LandTest : public EngineTest {
protected:
    LandTest() { TWGame::SetUpLayersAndAgentTypes(); }

    static void Open(const GroundPlan& ground) {
        Object::Create(ground.id, nullptr, [&](Object& object) {
            object.SetPosition(ground.Origin());
            AddLand(object, ground);
            AddLevel2(object, ground);
        });
    }

    static const Engine::NavMesh& Bake(std::string_view agentType) {
        auto& navigation = Service<Engine::Navigation>();
        navigation.Build(navigation.AgentTypeId(agentType));
        return navigation.Mesh(navigation.AgentTypeId(agentType));
    }

    /// The ends of every visit path, by the ground they lie on.
    static std::multimap<std::string, Vec3> Stops() {
        std::multimap<std::string, Vec3> stops;
        const Json visits = Table("VisitMetaData");
        for (const auto& [id, visit] : visits.items()) {
            for (const Json& position : visit.at("positions")) {
                const Vec3 at = PointOf(position) + Vec3(0, id.starts_with("nest") ? 0 : kWalkHeight, 0);
                stops.emplace(fmt::format("Ground_{}_{}", std::lround(at.z / kTileSize), std::lround(at.x / kTileSize)),
                              at);
            }
        }
        for (const GroundPlan& ground : Service<IslandPlan>().Grounds()) {
            for (const Vec3& point : ground.roadPoints)
                stops.emplace(ground.id, ground.Origin() + point);
        }
        return stops;
    }

    static void ExpectWalk(const Engine::NavMesh& mesh, Vec3 from, Vec3 to) {
        SCOPED_TRACE(fmt::format("from ({}, {}) to ({}, {})", from.x, from.z, to.x, to.z));
        EXPECT_TRUE(mesh.Sample(to, kOnMesh));
        const Engine::NavPath path = mesh.FindPath(from, to);
        EXPECT_TRUE(path.complete);
        EXPECT_LT(path.Length(), kLongestWalk);
    }
};

TEST_F(LandTest, EveryStopIsWithinAVisitorsReachAsTheGroundsOpenOneByOne) {
    const auto stops = Stops();
    std::vector<Vec3> open{kMainWharf};
    for (const GroundPlan& ground : Service<IslandPlan>().Grounds()) {
        Open(ground);
        const Engine::NavMesh& roads = Bake(TWGame::AgentTypes::kHumanoid);
        for (auto [stop, end] = stops.equal_range(ground.id); stop != end; ++stop) {
            for (const Vec3& earlier : open)
                ExpectWalk(roads, earlier, stop->second);
            open.push_back(stop->second);
        }
    }
    EXPECT_EQ(open.size(), stops.size() + 1);
}

TEST_F(LandTest, ThePlacesThatTheRulesFixLieOnTheRoads) {
    std::ranges::for_each(Service<IslandPlan>().Grounds(), Open);
    const Engine::NavMesh& roads = Bake(TWGame::AgentTypes::kHumanoid);
    for (const Vec3& place : {kMainWharf, Vec3(16, 3.5F, -16), Vec3(-16, 3.5F, -16), Vec3(-21, 3, 28.7F),
                              Vec3(-33.3F, 3, 41.5F), Vec3(39.92F, 3, 33.72F)})
        ExpectWalk(roads, kWayOut, place);
    for (const float lane : {-23.9F, -13.7F, -5.6F, -1.2F, 1.25F, 6.1F, 13.7F, 24.0F}) {
        for (const float z : {8.0F, 11.0F, 15.0F, 17.0F})
            ExpectWalk(roads, kMainWharf, {lane, 3.09F, z});
    }
}

TEST_F(LandTest, LostPropertyAndVehiclesAreLeftOnTheRoads) {
    std::ranges::for_each(Service<IslandPlan>().Grounds(), Open);
    const Engine::NavMesh& roads = Bake(TWGame::AgentTypes::kHumanoid);
    for (auto [id, type] : TWGame::LoadTable<ZOLM::TWGame::Model::SingleTypePropsModel>("Data/DropPropsTypeItems")) {
        type.ParsePositions();
        for (const Vec3& spot : type.CreatePositions)
            ExpectWalk(roads, kWayOut, spot);
    }
}

TEST_F(LandTest, DinosaursReachAllOfTheirOwnNestAndNoOther) {
    const std::vector<GroundPlan>& grounds = Service<IslandPlan>().Grounds();
    std::ranges::for_each(grounds, Open);
    const Engine::NavMesh& pens = Bake(TWGame::AgentTypes::kDinosaur);
    std::map<std::string, Vec3> homes;
    for (const GroundPlan& ground : grounds) {
        if (!ground.nest)
            continue;
        homes.emplace(ground.nest->id, ground.Origin() + ground.nest->dinoPoints.front());
        for (const Vec3& point : ground.nest->dinoPoints)
            ExpectWalk(pens, homes[ground.nest->id], ground.Origin() + point);
    }
    for (const auto& [nest, home] : homes) {
        for (const auto& [other, away] : homes)
            EXPECT_EQ(pens.FindPath(home, away).complete, nest == other) << nest << " to " << other;
    }
}

TEST_F(LandTest, EachGroundHasItsBoardsAndNoTwoPadsOverlap) {
    const IslandPlan& plan = Service<IslandPlan>();
    const Json items = Table("GroundItems");
    for (const GroundPlan& ground : plan.Grounds()) {
        SCOPED_TRACE(ground.id);
        std::vector<Vec3> pads = ground.clearings;
        for (const Side side : kSides) {
            const GroundPlan* neighbour = plan.Neighbour(ground, side);
            const bool opens = neighbour && items[neighbour->id]["source_trigger_direction"].get<std::string>() ==
                                                TWGame::SideName(Turned(side, 2));
            EXPECT_EQ(ground.boards.contains(side), opens) << SideName(side);
            // A nest's decorations are offered only when all its grounds are open.
            if (opens && !ground.nest)
                pads.push_back(ground.boards.at(side));
        }
        if (ground.nest)
            pads.push_back(ground.nest->upgradeBoard);
        std::vector<Rect> taken = ground.plots;
        for (const Vec3& at : pads) {
            const Rect pad = Rect::FromCenter(XZ(at), Vec2(kPadSize - 0.1F));
            for (const Rect& other : taken)
                EXPECT_TRUE(pad.Intersection(other).IsEmpty()) << at.x << ", " << at.z;
            taken.push_back(pad);
        }
    }
}

// A dig reaches south of its mound as far as the avatar's shoulders are drawn, but not while a pad that takes coins
// lies within an avatar's width of that reach: then one who stands on the pad's rim could dig and pay at once. The
// board that raises a nest stands beside the egg or the fossil on its ground while the nest waits, so it keeps that far
// off, or one whose body is drawn over the ring round the mound digs nothing until the nest is built.
TEST_F(LandTest, TheBoardThatRaisesANestKeepsClearOfTheDigsReach) {
    for (const GroundPlan& ground : Service<IslandPlan>().Grounds()) {
        if (!ground.nest)
            continue;
        const Vec2 board = XZ(ground.nest->upgradeBoard);
        const Rect paying = Rect::FromCenter(board - Vec2(0, kHatReach / 2), Vec2(kPadWidth, kPadWidth + kHatReach));
        for (const RelicPlan& relic : ground.relics) {
            const Rect reach = Rect::FromCenter(XZ(relic.at) - Vec2(0, kShoulderReach / 2),
                                                Vec2(kDigVolume.x, kDigVolume.z + kShoulderReach));
            EXPECT_TRUE(reach.Expanded(2 * kAvatarRadius).Intersection(paying).IsEmpty()) << relic.id;
        }
    }
}

TEST_F(LandTest, NoSceneryPlacedByHandStandsOnOrHidesAPricePad) {
    const std::vector<GroundPlan>& grounds = Service<IslandPlan>().Grounds();
    std::vector<Rect> pads;
    for (const GroundPlan& ground : grounds) {
        std::vector<Vec3> spots = ground.clearings;
        for (const auto& [side, board] : ground.boards)
            spots.push_back(board);
        if (ground.nest)
            spots.push_back(ground.nest->upgradeBoard);
        for (const Vec3& spot : spots)
            pads.push_back(Rect::FromCenter(XZ(ground.Origin() + spot), Vec2(kPadSize)));
    }
    const auto clear = [&](Vec2 at, float radius) {
        return std::ranges::none_of(
            pads, [&](const Rect& pad) { return glm::distance(at, glm::clamp(at, pad.min, pad.max)) < radius; });
    };
    const auto onAPad = [&](Vec2 at) {
        return std::ranges::any_of(pads, [&](const Rect& pad) { return pad.Contains(at); });
    };
    for (const GroundPlan& ground : grounds) {
        for (const Placement& prop : ground.props) {
            SCOPED_TRACE(fmt::format("{} {} at ({}, {})", ground.id, prop.kind, prop.at.x, prop.at.y));
            const Scenery& scenery = SceneryNamed(prop.kind);
            const Vec2 foot = XZ(ground.Origin()) + prop.at;
            EXPECT_TRUE(clear(foot, scenery.radius * prop.scale));
            // Whatever stands above the avatar's head is drawn over the ground north of its foot.
            if (scenery.radius <= kSlender) {
                // A lamp's globe or a flag's cloth is small, and not one corner of it may lie over a pad.
                Model placed;
                Place(placed, prop, 0);
                int over = 0;
                for (const Model::Triangle& triangle : placed.Triangles()) {
                    for (const Model::Corner& corner : triangle.corners) {
                        const Vec3 at = corner.position;
                        if (at.y > kTallerThanTheAvatar &&
                            onAPad(XZ(ground.Origin() + at) + Vec2(0, at.y * kSeenNorthPerHeight)))
                            ++over;
                    }
                }
                EXPECT_EQ(over, 0) << "corners of its head drawn over a pad";
                continue;
            }
            // A canopy or a crown is wide and open, and its rim may hang over a pad's rim.
            const float crown = scenery.height * prop.scale * kCrownHeight;
            const float reach = scenery.reach * prop.scale;
            if (crown > kTallerThanTheAvatar)
                EXPECT_TRUE(clear(foot + Vec2(0, crown * kSeenNorthPerHeight), reach * kSeenOfTheCrown));
        }
    }
}

TEST_F(LandTest, SandbanksAreBuriedByTheGroundsThatRiseOverThem) {
    Object& sea = Object::Create("Seascape", nullptr, AddSeascape);
    for (Object* shoal : sea.Children()) {
        if (shoal->Name() != "Shoal")
            continue;
        const Engine::Bounds bounds = shoal->Require<Engine::MeshRenderer>().mesh->ComputeBounds();
        EXPECT_LT(bounds.max.y, kTurfHeight);
    }
}

// Walking along the coast, she was caught between the wall and a trunk that stood too near it to pass, and stood still
// where she expected to slip on past the tree.
TEST_F(LandTest, WhatStopsTheAvatarStandsAgainstWhatElseDoesOrLeavesHerRoomToPass) {
    const float wallInside = kHalfTile - kColliderWallThickness / 2;
    const auto catches = [](float gap) { return gap > 0.01F && gap < kRoomToPass - 0.01F; };
    for (const GroundPlan& ground : Service<IslandPlan>().Grounds()) {
        Object& land = Object::Create(ground.id, nullptr, [&](Object& object) {
            AddLand(object, ground);
            AddLevel2(object, ground);
        });
        struct Trunk {
            std::string kind;
            Vec2 at;
            float radius;
        };
        std::vector<Trunk> trunks;
        for (const Engine::Collider* collider : land.GetAllInChildren<Engine::Collider>()) {
            if (const auto* capsule = std::get_if<Engine::CapsuleShape>(&collider->Shape()))
                trunks.push_back({collider->GetObject().Name(), XZ(collider->GetObject().Position()), capsule->radius});
        }
        for (std::size_t i = 0; i < trunks.size(); ++i) {
            const Trunk& trunk = trunks[i];
            SCOPED_TRACE(fmt::format("{}: {} at ({:.2f}, {:.2f})", ground.id, trunk.kind, trunk.at.x, trunk.at.y));
            for (const Side side : kSides) {
                if (HasEdgeWall(ground, side))
                    EXPECT_FALSE(catches(wallInside - glm::dot(trunk.at, Outward(side)) - trunk.radius)) << "by a wall";
            }
            for (std::size_t j = i + 1; j < trunks.size(); ++j) {
                const Trunk& other = trunks[j];
                const float apart = glm::distance(trunk.at, other.at);
                // The canes of one clump of bamboo, the posts of one pile of crates or one leaning tree.
                if (other.kind == trunk.kind && apart < 2 * SceneryNamed(trunk.kind).radius)
                    continue;
                EXPECT_FALSE(catches(apart - trunk.radius - other.radius))
                    << "and " << other.kind << " at " << other.at.x << ", " << other.at.y;
            }
        }
        land.Destroy();
    }
}

TEST_F(LandTest, ShoalsKeepOffTheMiddleLinesOfTheirGround) {
    // The price boards stand on a ground's middle lines and the guide's arrow points along them.
    Object& sea = Object::Create("Seascape", nullptr, AddSeascape);
    int shoals = 0;
    for (Object* shoal : sea.Children()) {
        if (shoal->Name() != "Shoal")
            continue;
        ++shoals;
        const Vec2 at = XZ(shoal->Position());
        const Vec2 within = at - kTileSize * glm::round(at / kTileSize);
        EXPECT_GT(std::abs(within.x), 1.0F) << "at " << at.x << ", " << at.y;
        EXPECT_GT(std::abs(within.y), 1.0F) << "at " << at.x << ", " << at.y;
    }
    EXPECT_GT(shoals, 0);
}

} // namespace
} // namespace Content::Island

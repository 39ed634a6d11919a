#include "app/Tags.h"
#include "app/storage/Saved.h"
#include "content/scene/KeepInSight.h"
#include "dinos/nests/NestTriggerPresenter.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/LevelManager.h"
#include "engine/core/Rect.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "playtest/FinishedPark.h"
#include "support/ParkTest.h"
#include "world/constructions/ConstructionManager.h"
#include "world/constructions/ConstructionManagerHelper.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

using namespace TWGame;

namespace {

constexpr char kGate[] = "Constructions_1_damen1";
constexpr char kFeeder[] = "Constructions_nest_1_feeder";
constexpr Vec3 kOffTheBoards{0, 3, -6};

class PayingTest : public ParkTest {
protected:
    static Vec3 FirstBoard() { return ViewPart("Ground_0_0", "PriceBoards/Up").Position(); }

    static std::vector<std::vector<MaterialPtr>> MaterialsUnder(const Object& root) {
        std::vector<std::vector<MaterialPtr>> materials;
        for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>())
            materials.push_back(renderer->materials);
        return materials;
    }

    /// The box, square to the world, that a volume fills: a capsule lying north to south fills its length that way.
    static Vec2 FloorSize(const Collider& collider) {
        const Vec3 size = std::visit(
            [](const auto& shape) -> Vec3 {
                using Shape = std::decay_t<decltype(shape)>;
                if constexpr (std::is_same_v<Shape, Engine::BoxShape>)
                    return shape.size;
                else if constexpr (std::is_same_v<Shape, Engine::CapsuleShape>)
                    return {2 * shape.radius, shape.height, 2 * shape.radius};
                else
                    return Vec3(0);
            },
            collider.Shape());
        const Quat turn = collider.GetObject().Rotation();
        const Vec3 filled =
            glm::abs(turn * kRight) * size.x + glm::abs(turn * kUp) * size.y + glm::abs(turn * kForward) * size.z;
        return {filled.x, filled.z};
    }

    /// Price pads' paying volumes, and the doorsteps of nests and buildings: what does something to an avatar that
    /// stands still in it.
    static bool IsStoodOn(const Object& volume) {
        const std::string& tag = volume.Tag();
        if (tag == TWConstant::UNLOCK_GROUND_TRIGGER_TAG || tag == TWConstant::GROUND_TO_LV2_TRIGGER_TAG ||
            tag == TWConstant::UNLOCK_CONSTRUCTION_TRIGGER) {
            // A stage that waits for the one before it keeps its board, unseen, where that one's is on offer.
            return std::ranges::any_of(Content::PadOnOffer::Shown(), [&](const auto& pad) {
                return pad->GetObject().Parent()->Parent() == volume.Parent();
            });
        }
        return IsDoorstep(volume);
    }

    static bool IsDoorstep(const Object& volume) {
        return volume.Tag() == TWConstant::CONS_INTERACTION_TRIGGER ||
               volume.Get<NestSmallTriggerPresenter>() != nullptr;
    }

    /// With the avatar's width for `room`, it never stands in two of them at once; with none, no spot lies in two.
    static void ExpectApartReaches(float room = 1.4f, bool doorstepsOnly = false) {
        struct Reach {
            std::string path;
            Engine::Rect area;
            bool doorstep = false;
        };
        std::vector<Reach> reaches;
        for (const Collider* collider : Engine::Service<Engine::World>().FindAll<Collider>()) {
            const Object& volume = collider->GetObject();
            if (!collider->IsRunning() || !collider->IsTrigger() || !IsStoodOn(volume))
                continue;
            const Vec3 middle = collider->WorldCenter();
            reaches.push_back({volume.Path(),
                               Engine::Rect::FromCenter({middle.x, middle.z}, FloorSize(*collider) + room),
                               IsDoorstep(volume)});
        }
        EXPECT_GE(reaches.size(), 3U);
        for (std::size_t i = 0; i < reaches.size(); ++i)
            for (std::size_t j = i + 1; j < reaches.size(); ++j)
                if (!doorstepsOnly || reaches[i].doorstep || reaches[j].doorstep)
                    EXPECT_TRUE(reaches[i].area.Intersection(reaches[j].area).IsEmpty())
                        << reaches[i].path << " and " << reaches[j].path;
    }

    std::int64_t PaidIn(double seconds) {
        const std::int64_t before = Coins();
        Run(seconds);
        return before - Coins();
    }
};

TEST_F(PayingTest, CoinsFlowFasterTheLongerTheAvatarStandsAndSlowlyAgainAfterABreak) {
    EnterPark([] {
        SaveLedger(2000);
        PatchTable("Data/GroundItems", R"({"Ground_1_0": {"unlock_price": 9000}})");
    });

    StandAt(FirstBoard());
    EXPECT_EQ(PaidIn(0.2), 10 * 2);
    Run(0.3);
    EXPECT_EQ(PaidIn(0.2), 10 * 20);
    StandAt(kOffTheBoards);
    EXPECT_EQ(PaidIn(0.2), 0);
    StandAt(FirstBoard());
    EXPECT_EQ(PaidIn(0.2), 10 * 2);

    Run(2);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Ground("Ground_1_0").RemainingUnlockPrice(), 7000);
    Park().coinManage->IncreaseCoin(1000);
    EXPECT_EQ(PaidIn(0.2), 10 * 2);
}

TEST_F(PayingTest, ALockedBoardTakesNothing) {
    EnterPark([] { PatchTable("Data/GroundItems", R"({"Ground_1_0": {"unlock_level": 2}})"); });
    StandAt(FirstBoard());
    EXPECT_EQ(PaidIn(1), 0);
}

TEST_F(PayingTest, AGroundIsAnnouncedAndItsWallComesDownOnlyOnceItHasRisen) {
    EnterPark([] { PatchTable("Data/Level", R"({"1": {"exp": 1}})"); });
    const int& unlocked = CountPosts(Notification::GroundUnlocked);
    const int& loaded = CountPosts(Notification::InitGroundLoaded);
    const Object& wall = ViewPart("Ground_0_0", "Walls/Up/Collider");

    StandAt(FirstBoard());
    ASSERT_TRUE(RunUntil([] { return Ground("Ground_1_0").IsUnlocked(); }));
    Run(0.2);
    EXPECT_EQ(Park().levelManager->Level(), 2);
    EXPECT_TRUE(wall.IsActive());
    EXPECT_EQ(unlocked, 0);
    Run(0.5);

    EXPECT_FALSE(wall.IsActive());
    EXPECT_EQ(std::pair(unlocked, loaded), std::pair(1, 1));
    EXPECT_EQ(ViewPart("Ground_1_0", "Land").Position(), Ground("Ground_1_0").GridPosition());
    EXPECT_EQ(log.Count("ground_lv1,label: unlock"), 1);
}

TEST_F(PayingTest, APreviewIsAGhostWithoutCollidersThatLeavesNoTrace) {
    EnterPark([] {
        SaveGrounds({"Ground_1_0"});
        PatchTable("Data/GroundItems", R"({"Ground_2_0": {"unlock_price": 0}})");
    });
    const std::pair<const Object&, const Object&> offers[] = {
        {ViewPart("Ground_2_0", "Surface/Level1/UnlockToLv2"), ViewPart("Ground_2_0", "Surface/Level2")},
        {ViewPart(kGate, "ConstructionTriggerContainer"), ViewPart(kGate, "BuildingContainer")},
    };
    for (const auto& [board, goods] : offers) {
        SCOPED_TRACE(goods.Path());
        const auto ownMaterials = MaterialsUnder(goods);
        const auto colliders = goods.GetAllInChildren<Collider>();

        StandAt(board.Position() + Vec3(0, 0, 3.5f));
        EXPECT_TRUE(goods.IsActive());
        EXPECT_TRUE(std::ranges::all_of(MaterialsUnder(goods), [](const auto& list) { return list[0]->translucent; }));
        EXPECT_TRUE(std::ranges::none_of(colliders, &Collider::IsEnabled));
        StandAt(kOffTheBoards);
        EXPECT_FALSE(goods.IsActive());

        StandAt(board.Position());
        ASSERT_TRUE(RunUntil([&board] { return !board.IsActive(); }));
        Run(2);
        EXPECT_TRUE(goods.IsActive());
        EXPECT_EQ(MaterialsUnder(goods), ownMaterials);
        EXPECT_TRUE(std::ranges::all_of(colliders, &Collider::IsEnabled));
    }
}

// The camera looks north and down, so an avatar standing south of a pad is drawn with its body over the pad's near
// rim: it pays there, and where its body is drawn over a side rim. Further off, it is drawn off the pad and pays
// nothing.
TEST_F(PayingTest, AnAvatarDrawnOnThePadsRimPays) {
    EnterPark([] {
        SaveLedger(100'000);
        PatchTable("Data/GroundItems", R"({"Ground_1_0": {"unlock_price": 90000}})");
    });
    const struct {
        Vec3 offset;
        bool pays;
    } places[] = {
        {{0, 0, -1.6f - 1.8f}, true},     {{0.2f, 0, -1.6f - 4.1f}, true}, {{0, 0, -1.6f - 4.8f}, false},
        {{1.6f + 0.8f, 0, -2.5f}, true},  {{-1.6f - 1.0f, 0, 0}, true},    {{-1.6f - 1.4f, 0, 0}, false},
        {{1.6f + 1.4f, 0, -1.6f}, false}, {{0, 0, 1.6f + 1.0f}, false},
    };
    for (const auto& [offset, pays] : places) {
        SCOPED_TRACE(testing::Message() << offset.x << ", " << offset.z);
        StandAt(kOffTheBoards);
        StandAt(FirstBoard() + offset);
        EXPECT_EQ(PaidIn(0.5) > 0, pays);
    }
}

// In a new game, by the first nest and in the finished park. Boards' volumes may overlap, where only the nearest board
// takes coins, but an avatar on a doorstep is never in a board's volume too. In a park of open land whose buildings
// stand at their first stage, some shops' next stage is on offer so near the door that the avatar can touch both, as
// it always could; the doorsteps keep from reaching any nearer there.
TEST_F(PayingTest, NoDoorstepReachesWhereABoardOrAnotherDoorstepDoes) {
    EnterPark([] {
        SaveLedger(0, 3);
        SaveGrounds({"Ground_1_0", "Ground_2_0"});
    });
    ExpectApartReaches(1.4f, true);
    Relaunch(0, [] {
        SaveGrounds({"Ground_1_0", "Ground_2_0", "Ground_2_1"});
        SaveBuildings({kGate});
    });
    ExpectApartReaches(1.4f, true);
    Relaunch(0, [] {
        SaveLedger(0, 30);
        Playtest::SaveFullNests();
        Table<ConstructionItemModel::RestrictionModel> records;
        for (const auto& [id, building] : ConstructionManagerHelper::ObtainConstructionMetaModels()) {
            if (id != ConstructionManager::kFirstWharfID)
                records[id].IsUnlocked = building.MetaData.PREConstructionIDs.empty();
        }
        Saved::Write(ConstructionManager::Keys::PLAYER_PREFS_KEY, records);
    });
    Run(0.1);
    ExpectApartReaches(0, true);
    Relaunch(0, [] { Playtest::SaveFinishedPark(GroundPartType::Part3); });
    ExpectApartReaches(1.4f, true);
}

TEST_F(PayingTest, TheFirstNestsFeederTakesCoinsAtTheSecondLevel) {
    EnterPark([] {
        SaveLedger(2225, 2);
        SaveGrounds({"Ground_1_0", "Ground_2_0", "Ground_2_1"});
        SaveBuildings({kGate});
    });
    const Object& board = ViewPart(kFeeder, "ConstructionTriggerContainer");
    ASSERT_TRUE(board.IsActive());
    StandAt(board.Position());
    EXPECT_GT(PaidIn(0.5), 0);
}

} // namespace

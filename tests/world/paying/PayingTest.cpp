#include "app/Layers.h"
#include "app/Tags.h"
#include "app/storage/Saved.h"
#include "app/ui/DialogManager.h"
#include "content/scene/KeepInSight.h"
#include "content/world/PriceBoards.h"
#include "dinos/nests/NestTriggerPresenter.h"
#include "dinos/relics/RelicManager.h"
#include "dinos/relics/RelicTrigger.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/LevelManager.h"
#include "engine/assets/Assets.h"
#include "engine/audio/NullSpeaker.h"
#include "engine/core/Rect.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/nav/NavFloor.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "hud/offers/HaveNoMoneyDialog.h"
#include "hud/rewards/LevelUpDialog.h"
#include "playtest/FinishedPark.h"
#include "support/ParkTest.h"
#include "visitors/guide/ArrowGuiderPresenter.h"
#include "world/constructions/ConstructionManager.h"
#include "world/constructions/ConstructionManagerHelper.h"
#include "world/grounds/GroundManager.h"
#include "world/grounds/GroundManagerHelper.h"
#include "world/minimap/MinimapPresenter.h"
#include "world/paying/PayingPresenter.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

using namespace TWGame;
using ZOLM::TWGame::PlayRoom::MinimapPresenter;

namespace {

constexpr char kGate[] = "Constructions_1_damen1";
constexpr char kFeeder[] = "Constructions_nest_1_feeder";
constexpr Vec3 kOffTheBoards{0, 3, -6};
constexpr float kAvatarWidth = 1.4f;
// Out of a turnstile, the avatar's whole body and a stride on, where a player stops to look about. Off a doorstep, its
// body and half a stride: a doorstep faces the road it is walked off along.
constexpr float kOutOfTheLanes = 2 * kAvatarWidth;
constexpr float kOffTheDoorstep = 2;
constexpr float kMoundReach = 2.2f; // of a dig, round its relic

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

    /// What does something to an avatar that stands still in it: price pads' paying volumes, the doorsteps of nests and
    /// buildings and digs. The guide's arrow leads to the places where it arrives. The lanes of a gate are where
    /// everyone walks in.
    enum class Use { None, Pad, Doorstep, Dig, Arrival, Lanes };

    static Use UseOf(const Object& volume) {
        const std::string& tag = volume.Tag();
        if (tag == TWConstant::UNLOCK_GROUND_TRIGGER_TAG || tag == TWConstant::GROUND_TO_LV2_TRIGGER_TAG ||
            tag == TWConstant::UNLOCK_CONSTRUCTION_TRIGGER) {
            // A stage that waits for the one before it keeps its board, unseen, where that one's is on offer.
            const bool shown = std::ranges::any_of(Content::PadOnOffer::Shown(), [&](const auto& pad) {
                return pad->GetObject().Parent()->Parent() == volume.Parent();
            });
            return shown ? Use::Pad : Use::None;
        }
        if (tag == TWConstant::CONS_INTERACTION_TRIGGER || volume.Get<NestSmallTriggerPresenter>() != nullptr)
            return Use::Doorstep;
        if (volume.Get<RelicTrigger>() != nullptr)
            return Use::Dig;
        return tag == TWConstant::ARROW_NAVIGATION_POINT_TAG ? Use::Arrival : Use::None;
    }

    /// The room between two of them: with the avatar's width, it never stands in both; with none, no spot lies in both.
    /// Two pads may meet, as only the nearer takes coins, and the arrow leads to a nest's doorstep. No spot lies in a
    /// dig and anything else, where the avatar would dig while it pays or waits. A player who walks out of a gate's
    /// lanes, or off a doorstep, and stops a stride on, pays into no board.
    static std::optional<float> RoomBetween(Use a, Use b, float doorstepRoom) {
        if (a == Use::Dig || b == Use::Dig)
            return 0.0f;
        const auto either = [&](Use one, Use other) { return (a == one && b == other) || (a == other && b == one); };
        if (either(Use::Lanes, Use::Pad))
            return kOutOfTheLanes;
        if (doorstepRoom > 0 && either(Use::Doorstep, Use::Pad))
            return kOffTheDoorstep;
        if (a == Use::Lanes || b == Use::Lanes)
            return std::nullopt;
        if ((a == Use::Doorstep || b == Use::Doorstep) && a != Use::Arrival && b != Use::Arrival)
            return doorstepRoom;
        return std::nullopt;
    }

    /// With the avatar's width for `doorstepRoom`, it never stands on a doorstep and in another volume at once; with
    /// none, no spot lies in both.
    static void ExpectApartReaches(float doorstepRoom = kAvatarWidth) {
        struct Reach {
            std::string path;
            Engine::Rect area;
            Use use;
        };
        std::vector<Reach> reaches;
        for (const Collider* collider : Engine::Service<Engine::World>().FindAll<Collider>()) {
            const Object& volume = collider->GetObject();
            const Use use = UseOf(volume);
            if (!collider->IsRunning() || !collider->IsTrigger() || use == Use::None)
                continue;
            const Vec3 middle = collider->WorldCenter();
            Engine::Rect area = Engine::Rect::FromCenter({middle.x, middle.z}, FloorSize(*collider));
            // Of a dig, what it reaches south of its mound. Where a pad's own reach meets a mound, the layout is at
            // fault.
            if (use == Use::Dig)
                area.max.y = std::min(area.max.y, volume.Parent()->Position().z - kMoundReach);
            reaches.push_back({volume.Path(), area, use});
        }
        for (const Engine::NavFloor* lanes : Engine::Service<Engine::World>().FindAll<Engine::NavFloor>()) {
            if (lanes->AgentType() != AgentTypes::kNpcEnter || !lanes->IsRunning())
                continue;
            std::vector<Vec3> corners;
            lanes->AppendWorldTriangles(corners);
            Engine::Rect area{{corners[0].x, corners[0].z}, {corners[0].x, corners[0].z}};
            for (const Vec3& corner : corners) {
                area.min = glm::min(area.min, Vec2(corner.x, corner.z));
                area.max = glm::max(area.max, Vec2(corner.x, corner.z));
            }
            reaches.push_back({lanes->GetObject().Path(), area, Use::Lanes});
        }
        EXPECT_GE(reaches.size(), 3U);
        for (std::size_t i = 0; i < reaches.size(); ++i)
            for (std::size_t j = i + 1; j < reaches.size(); ++j)
                if (const auto room = RoomBetween(reaches[i].use, reaches[j].use, doorstepRoom))
                    EXPECT_GE(Gap(reaches[i].area, reaches[j].area), *room)
                        << reaches[i].path << " and " << reaches[j].path;
    }

    /// How far apart two areas lie, as the avatar's round body feels it at their corners too; below 0 where they meet.
    static float Gap(const Engine::Rect& a, const Engine::Rect& b) {
        if (!a.Intersection(b).IsEmpty())
            return -1;
        const Vec2 apart = glm::max(glm::max(a.min - b.max, b.min - a.max), Vec2(0));
        return glm::length(apart);
    }

    std::int64_t PaidIn(double seconds) {
        const std::int64_t before = Coins();
        Run(seconds);
        return before - Coins();
    }

    static constexpr char kNorth[] = "Ground_2_0";
    static constexpr char kEast[] = "Ground_1_1";
    static constexpr float kApart = 3.6f;

    /// Two boards whose volumes overlap: the first land's north board, and its east board brought beside it, its pad's
    /// middle kApart east of the north one's. Gives the north pad's middle.
    Vec3 EnterWithBoardsSideBySide(std::int64_t northPrice, int eastLevel = 1) {
        EnterPark([northPrice, eastLevel] {
            SaveLedger(100'000);
            SaveGrounds({"Ground_1_0"});
            PatchTable("Data/GroundItems", fmt::format(R"({{"Ground_2_0": {{"unlock_price": {}}},
                                       "Ground_1_1": {{"unlock_price": 90000, "unlock_level": {}, "unlock_ground_count": 0}}}})",
                                                       northPrice, eastLevel));
        });
        const Object& north = ViewPart("Ground_1_0", "PriceBoards/Up");
        ViewPart("Ground_1_0", "PriceBoards/Right").SetPosition(north.Position() + kRight * kApart);
        Step(2);
        EXPECT_TRUE(ViewPart("Ground_1_0", "PriceBoards/Right/Trigger").IsActive());
        return north.Position() - kForward;
    }

    /// What each of the two boards takes in that time.
    std::pair<std::int64_t, std::int64_t> PaidSideBySide(double seconds) {
        const std::int64_t north = Ground(kNorth).RemainingUnlockPrice();
        const std::int64_t east = Ground(kEast).RemainingUnlockPrice();
        Run(seconds);
        return {north - Ground(kNorth).RemainingUnlockPrice(), east - Ground(kEast).RemainingUnlockPrice()};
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
// rim: it pays there, where its body is drawn over a side rim, and where only its hat and head are drawn over a near
// corner or the top of its hat over the near rim. Further off, it is drawn off the pad and pays nothing.
TEST_F(PayingTest, AnAvatarDrawnOnThePadsRimPays) {
    EnterPark([] {
        SaveLedger(100'000);
        PatchTable("Data/GroundItems", R"({"Ground_1_0": {"unlock_price": 90000}})");
    });
    const struct {
        Vec3 offset;
        bool pays;
    } places[] = {
        {{0, 0, -1.6f - 1.8f}, true},
        {{0.2f, 0, -1.6f - 4.1f}, true},
        {{0, 0, -1.6f - 5.3f}, true},
        {{0, 0, -1.6f - 6.0f}, false},
        {{-1.6f - 1.3f, 0, -1.6f - 3.2f}, true},
        {{1.6f + 1.3f, 0, -1.6f - 3.2f}, true},
        {{-1.6f - 0.8f, 0, -1.6f - 5.0f}, true},
        {{-1.6f - 1.2f, 0, -1.6f - 6.0f}, false},
        {{1.6f + 0.8f, 0, -2.5f}, true},
        {{-1.6f - 1.0f, 0, 0}, true},
        {{-1.6f - 1.6f, 0, 0}, false},
        {{1.6f + 1.6f, 0, -1.6f - 3.0f}, false},
        {{0, 0, 1.6f + 1.0f}, false},
    };
    // The guide's pointer makes way for an avatar just where the pad takes its coins.
    const Object& pad = ViewPart("Ground_0_0", "PriceBoards/Up/PriceBoard/OpeningPad");
    for (const auto& [offset, pays] : places) {
        SCOPED_TRACE(testing::Message() << offset.x << ", " << offset.z);
        StandAt(kOffTheBoards);
        StandAt(FirstBoard() + offset);
        EXPECT_EQ(PaidIn(0.5) > 0, pays);
        EXPECT_EQ(Content::InPayingReach(pad, FirstBoard() + offset), pays);
    }
}

// The guide's ring round the pad that it leads to is drawn on the pad, at every swell and wherever the avatar stands:
// an avatar drawn over the ring is drawn over the pad, and pays. Through each corner of the ring, the camera sees the
// pad's rim or what lies inside it.
TEST_F(PayingTest, TheGuidesRingIsDrawnOnItsPad) {
    EnterPark([] { SaveLedger(0); });
    const Object& pad = ViewPart("Ground_0_0", "PriceBoards/Up/PriceBoard/OpeningPad");
    ASSERT_TRUE(RunUntil([&pad] {
        const auto target = ArrowGuiderPresenter::Find()->Target();
        return target && glm::distance(*target, pad.Position()) < 0.01f;
    }));
    const MeshRenderer& ring = ArrowGuiderPresenter::Find()->arrow->Child("Ring").Require<MeshRenderer>();
    const std::vector<Vec2> outline = Content::PadOutline();
    const float rim = pad.ToWorld(kUp * 0.2f).y;
    const auto isOnThePad = [&](Vec3 point) {
        const Vec3 eye = Camera::Main()->GetObject().Position();
        const Vec3 seen =
            glm::inverse(pad.WorldMatrix()) * Vec4(eye + (point - eye) * ((eye.y - rim) / (eye.y - point.y)), 1);
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i];
            const Vec2 to = Vec2(seen.x, seen.z) - outline[i];
            if (edge.x * to.y - edge.y * to.x < 0)
                return false;
        }
        return true;
    };
    for (const Vec3& offset :
         {Vec3(-1.6f - 1.65f, 0, -3.2f), Vec3(1.6f + 1.3f, 0, -1.6f), Vec3(0, 0, -1.6f - 5.0f), Vec3(0)}) {
        SCOPED_TRACE(testing::Message() << offset.x << ", " << offset.z);
        StandAt(pad.Position() + offset);
        int outside = 0;
        for (int frame = 0; frame < 20; ++frame) {
            Run(0.04);
            ASSERT_TRUE(ring.GetObject().IsActive());
            for (const Vec3& corner : ring.mesh->positions)
                outside += isOnThePad(ring.GetObject().ToWorld(corner)) ? 0 : 1;
        }
        EXPECT_EQ(outside, 0);
    }
}

// A pad crossed on the way, either way, takes only what the avatar's steps over the pad itself take, little more than
// the smallest steps, with the coins seen flying; the reach beyond, walked through, takes nothing. Where the avatar
// stops just past it, its figure still drawn over the rim, the pad pays on.
TEST_F(PayingTest, APadCrossedOnTheWayTakesLittleAndPaysOnWhereTheAvatarStops) {
    Engine::NullSpeaker* speaker = nullptr;
    EnterPark([&speaker] {
        speaker = &Engine::Runtime::Current().Provide<Engine::Speaker>(std::make_unique<Engine::NullSpeaker>());
        SaveLedger(100'000);
        PatchTable("Data/GroundItems", R"({"Ground_1_0": {"unlock_price": 9000}})");
    });
    constexpr float kStart = 6;
    constexpr float kStop = 1.6f + 1.2f; // from the middle of the pad
    constexpr std::int64_t kLittle = 25 * 2 + 5 * 20;
    Engine::Input& input = Engine::Service<Engine::Input>();
    const Vec2 down{270, 600};
    for (const float way : {1.0f, -1.0f}) {
        SCOPED_TRACE(way);
        StandAt(kOffTheBoards);
        StandAt(FirstBoard() + Vec3(-way * kStart, 0, -0.4f));
        const std::int64_t before = Coins();
        input.Press(0, down);
        Step(2);
        input.Move(0, down + Vec2(way * 60, 0));
        const Object& avatar = *Park().PlayerObject();
        // Walking on past the pad, where nothing is taken, the paying sound is silent.
        bool soundWhileNothingTaken = false;
        EXPECT_TRUE(RunUntil(
            [&] {
                const float past = way * (avatar.Position().x - FirstBoard().x);
                soundWhileNothingTaken |= past > 2.4f && past < kStop - 0.2f && speaker->LoopGain("SpendMoney") > 0;
                return past >= kStop;
            },
            3));
        EXPECT_FALSE(soundWhileNothingTaken);
        input.Release(0);
        Step(2);
        EXPECT_LE(before - Coins(), kLittle);
        EXPECT_NEAR(way * (avatar.Position().x - FirstBoard().x), kStop, 0.3f);
        EXPECT_GT(PaidIn(0.5), 0);
    }
}

// In a new game, by the first nest and in the finished park. Boards' volumes may overlap, where only the nearest board
// takes coins, but an avatar on a doorstep is never in a board's volume too. In a park of open land whose buildings
// stand at their first stage, some shops' next stage is on offer so near the door that the avatar can touch both, as
// it always could; the doorsteps keep from reaching any nearer there. No dig reaches south of its mound into another
// volume: the first relic is met as soon as its land is open, and in the other parks every relic is still buried, by
// every board of its land, by the buildings' pads on offer and by every doorstep.
TEST_F(PayingTest, NoDoorstepOrDigReachesWhereABoardOrAnotherDoorstepDoes) {
    EnterPark([] {
        SaveGrounds({"Ground_1_0", "Ground_2_0"});
        auto progress = GroundManagerHelper::SavedPoint();
        progress["Ground_2_0"].level = GroundLevel::Level1;
        Saved::Write(GroundManager::Keys::RESTRICTION_MODELS_KEY, progress);
    });
    ExpectApartReaches();
    Relaunch(0, [] {
        SaveLedger(0, 3);
        SaveGrounds({"Ground_1_0", "Ground_2_0"});
    });
    ExpectApartReaches();
    Relaunch(0, [] {
        SaveGrounds({"Ground_1_0", "Ground_2_0", "Ground_2_1"});
        SaveBuildings({kGate});
    });
    ExpectApartReaches();
    // The research centre open, with the land east of it still to buy.
    Relaunch(0, [] {
        SaveLedger(0, 5);
        SaveGrounds({"Ground_1_0", "Ground_2_0", "Ground_3_0"});
        SaveBuildings({kGate, "Constructions_research_centre"});
    });
    ExpectApartReaches();
    const auto buryRelics = [] { Saved::SetText(RelicManager::Keys::RELIC_SAVED_KEY, ""); };
    // Every other ground open, at its first level, and each of its boards on offer.
    for (const int parity : {0, 1}) {
        EnterPark([parity] {
            SaveLedger(0, 30);
            Table<GroundItemModel::RestrictionModel> progress;
            for (const auto& [id, ground] : GroundManagerHelper::ObtainGroundItemModels()) {
                if (ground.Part <= GroundPartType::Part3 && ((ground.Row + ground.Column) & 1) == parity)
                    progress[id].level = GroundLevel::Level1;
            }
            Saved::Write(GroundManager::Keys::RESTRICTION_MODELS_KEY, progress);
        });
        ExpectApartReaches();
    }
    Relaunch(0, [&] {
        SaveLedger(0, 30);
        Playtest::SaveFullNests();
        buryRelics();
        Table<ConstructionItemModel::RestrictionModel> records;
        for (const auto& [id, building] : ConstructionManagerHelper::ObtainConstructionMetaModels()) {
            if (id != ConstructionManager::kFirstWharfID)
                records[id].IsUnlocked = building.MetaData.PREConstructionIDs.empty();
        }
        Saved::Write(ConstructionManager::Keys::PLAYER_PREFS_KEY, records);
    });
    Run(0.1);
    ExpectApartReaches(0);
    Relaunch(0, [&] {
        Playtest::SaveFinishedPark(GroundPartType::Part3);
        buryRelics();
    });
    ExpectApartReaches();
}

// The orange feeder by the first nest, on offer from level 2, at the middle of its pad and with the avatar's body drawn
// over its near rim.
TEST_F(PayingTest, TheFirstNestsFeederTakesCoinsFromTheSecondLevelOn) {
    for (const int level : {2, 3}) {
        EnterPark([level] {
            SaveLedger(3775, level);
            SaveGrounds({"Ground_1_0", "Ground_2_0", "Ground_2_1"});
            SaveBuildings({kGate});
        });
        const Object& board = ViewPart(kFeeder, "ConstructionTriggerContainer");
        ASSERT_TRUE(board.IsActive());
        for (const float south : {0.0f, 1.6f + 2.6f}) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", " << south << " south");
            StandAt(kOffTheBoards);
            StandAt(board.Position() - kForward * south);
            EXPECT_GT(PaidIn(0.5), 0);
        }
    }
}

// Buying the ice cream cart brings its next stage's board, where the cart's was, under the avatar that paid for the
// cart. It shows its price at once, and takes nothing at first: a player who took a short step on it bought the parlour
// before she knew what it cost. One who stays on it means to pay, and it takes her coins once she has stood on it a
// second in sight of it; but not behind the level-up that the cart brings, where a player lost 320 coins to the parlour
// while she read it: a dialog starts the second again once it has gone. Without coins enough it makes the offer that a
// board makes on entry, once the second is out. A step onto it pays at once.
TEST_F(PayingTest, ABoardThatAppearsUnderTheAvatarTakesCoinsOnceSheHasStoodOnItInSightOrSteppedOn) {
    constexpr char kCart[] = "Constructions_ice_cream_1";
    constexpr char kParlour[] = "Constructions_ice_cream_2";
    constexpr std::int64_t kCartPrice = 280;
    constexpr double kSettle = PayingPresenter::kSettleSeconds;
    std::int64_t price = 0;
    std::vector<Engine::CanvasGroup*> tag;
    Vec3 pad;
    const auto offersCoins = [] {
        const auto* dialog = Dialogs().Loaded<HaveNoMoneyDialog>();
        return dialog && dialog->IsShowing();
    };
    // Until the parlour's board has come under the avatar that bought the cart.
    const auto buyTheCart = [&](std::int64_t coins, std::int64_t exp) {
        EnterPark([coins, exp] {
            SaveLedger(coins, 3);
            Saved::SetInt64(LevelManager::Keys::EXP_KEY, exp);
            SaveGrounds({"Ground_1_0", "Ground_2_0", "Ground_2_1", "Ground_1_1", "Ground_1_2"});
            SaveBuildings({kGate});
        });
        pad = ViewPart(kCart, "ConstructionTriggerContainer").Position();
        StandAt(pad - kForward * 9.0f);
        StandAt(pad);
        ASSERT_TRUE(RunUntil([&] { return Building(kCart).IsUnlocked(); }));
        ASSERT_TRUE(RunUntil([&] {
            return Park().constructionManager->ObjManager->ConsTransformForConstructionID(kParlour) &&
                   ViewPart(kParlour, "ConstructionTriggerContainer/ConstructionPriceBoard").IsActive();
        }));
        ASSERT_LT(glm::distance(ViewPart(kParlour, "ConstructionTriggerContainer").Position(), pad), 0.1f);
        price = Building(kParlour).RemainingPrice();
        tag = ViewPart(kParlour, "ConstructionTriggerContainer").GetAllInChildren<Engine::CanvasGroup>();
        ASSERT_EQ(tag.size(), 2u) << "the bubble's, and its price's within it";
    };

    constexpr std::int64_t kAny = -1;
    enum class Cover { Nothing, LevelUp, Map };
    const struct {
        const char* what;
        std::int64_t coins; // before the cart
        std::int64_t exp;   // of the 45 that level 3 needs; the cart gives 11
        Cover cover;        // over the park from when the parlour's board comes up, for longer than the while
        std::int64_t paid;  // into the parlour once she has stood on it a while
    } cases[] = {
        {"with coins enough", 100'000, 0, Cover::Nothing, kAny},
        {"behind the level-up", 100'000, 40, Cover::LevelUp, kAny},
        {"behind the map", 100'000, 0, Cover::Map, kAny},
        {"with no coins", kCartPrice, 0, Cover::Nothing, 0},
        {"with too few coins", kCartPrice + 20, 0, Cover::Nothing, 20},
    };
    for (const auto& [what, coins, exp, cover, paid] : cases) {
        SCOPED_TRACE(what);
        buyTheCart(coins, exp);
        if (HasFatalFailure())
            return;
        auto& levelUp = Dialogs().GetLevelUpDialog();
        ASSERT_EQ(levelUp.IsShowing(), cover == Cover::LevelUp);
        if (cover == Cover::Nothing)
            EXPECT_TRUE(Dialogs().Shown().empty());
        Ref<MinimapPresenter> map;
        if (cover == Cover::Map)
            map = Instantiate(MinimapPresenter::kTemplate).Require<MinimapPresenter>();
        if (cover != Cover::Nothing) {
            Run(2 * kSettle);
            EXPECT_EQ(Building(kParlour).RemainingPrice(), price) << "behind it";
        }
        if (cover == Cover::LevelUp) {
            ASSERT_TRUE(RunUntil([&] { return levelUp.closeButton->GetObject().IsActive(); }));
            EXPECT_EQ(Building(kParlour).RemainingPrice(), price) << "behind it";
            Tap(*levelUp.closeButton);
        }
        if (cover == Cover::Map)
            Tap(*map->closeButton);
        Run(kSettle * 0.7);
        EXPECT_EQ(Building(kParlour).RemainingPrice(), price);
        EXPECT_FALSE(offersCoins());
        EXPECT_GT(tag[0]->alpha, 0.5f) << "the price that it will take";
        Run(kSettle * 0.3 + 0.5);
        if (paid == kAny)
            EXPECT_LT(Building(kParlour).RemainingPrice(), price) << "once she has stood on it a while";
        else
            EXPECT_EQ(Building(kParlour).RemainingPrice(), price - paid);
        EXPECT_EQ(offersCoins(), coins - kCartPrice < price);
    }

    // A short walk along the board and a stop on it is stepping on, and pays before the while is out.
    buyTheCart(100'000, 0);
    if (HasFatalFailure())
        return;
    Run(kSettle * 0.4);
    ASSERT_EQ(Building(kParlour).RemainingPrice(), price);
    Engine::Input& input = Engine::Service<Engine::Input>();
    input.Press(0, {270, 600});
    Step(2);
    input.Move(0, {270, 640});
    Run(0.15);
    input.Release(0);
    Run(kSettle * 0.4);
    const std::int64_t walkedOn = Building(kParlour).RemainingPrice();
    EXPECT_LT(walkedOn, price);
    EXPECT_GT(tag[0]->alpha, 0.5f);

    // As does a step off and on again, within the few frames that it takes the volumes to notice.
    StandAt(pad - kForward * 9.0f);
    StandAt(pad);
    EXPECT_LT(Building(kParlour).RemainingPrice(), walkedOn);
}

// Where two boards' volumes overlap, only the one whose pad lies nearer the feet takes coins, and a board that cannot
// take coins, though nearer, keeps no other from taking them.
TEST_F(PayingTest, WhereTwoBoardsReachOnlyTheNearerTakesCoins) {
    const struct {
        int eastLevel;
        float east; // of the north pad's middle
        bool northPays;
    } cases[] = {{1, 1.2f, true}, {1, kApart - 1.2f, false}, {2, kApart - 1.2f, true}};
    for (const auto& [eastLevel, east, northPays] : cases) {
        SCOPED_TRACE(testing::Message() << "east board for level " << eastLevel << ", " << east << " east");
        const Vec3 place = EnterWithBoardsSideBySide(90'000, eastLevel) + kRight * east;
        StandAt(kOffTheBoards);
        StandAt(place);
        const auto [north, eastPaid] = PaidSideBySide(0.5);
        EXPECT_EQ(north > 0, northPays);
        EXPECT_EQ(eastPaid > 0, !northPays && eastLevel == 1);
    }
}

// A player stood between two pads, and both took her coins: the nearer one until it was paid off, and then at once
// the other, into which she had not meant to pay; and jostled while she stood, now one and now the other. One board
// takes coins at a time: the one she stood on keeps them while she stands, and once it is paid off the other shows its
// price and waits, as a board that comes under her does: until she steps on, or has stood a second in sight of it. By
// the harbour a player who stayed on the bank's pad once the land beside it was paid off waited eight seconds for it.
TEST_F(PayingTest, AnAvatarThatStandsPaysOneBoardAtATime) {
    constexpr double kSettle = PayingPresenter::kSettleSeconds;
    const Vec3 between = EnterWithBoardsSideBySide(60) + kRight * 1.2f;
    StandAt(kOffTheBoards);
    StandAt(between);
    ASSERT_TRUE(RunUntil([] { return Ground(kNorth).IsUnlocked(); }, 2));
    EXPECT_EQ(PaidSideBySide(kSettle * 0.4).second, 0) << "once the north board is paid off";
    Engine::Input& input = Engine::Service<Engine::Input>();
    input.Press(0, {270, 600});
    Step(2);
    input.Move(0, {330, 600});
    Run(0.1);
    input.Release(0);
    EXPECT_GT(PaidSideBySide(0.3).second, 0) << "once she has stepped on, before the second is out";

    EnterWithBoardsSideBySide(60);
    StandAt(kOffTheBoards);
    StandAt(between);
    ASSERT_TRUE(RunUntil([] { return Ground(kNorth).IsUnlocked(); }, 2));
    EXPECT_EQ(PaidSideBySide(kSettle * 0.7).second, 0) << "while she reads its price";
    EXPECT_GT(PaidSideBySide(kSettle * 0.3 + 0.3).second, 0) << "once she has stood a second in sight of it";

    // Nudged slowly on, nearer the east pad's middle than the north one's, as a dinosaur pushes her, before the north
    // board is paid off.
    const Vec3 start = EnterWithBoardsSideBySide(9'999) + kRight * (kApart / 2 - 0.2f);
    StandAt(kOffTheBoards);
    StandAt(start);
    ASSERT_GT(PaidSideBySide(0.2).first, 0);
    Object& avatar = *Park().PlayerObject();
    for (float nudged = 0; nudged < 0.4f; nudged += 0.01f) {
        avatar.SetPosition(start + kRight * nudged);
        Step();
    }
    const auto [north, east] = PaidSideBySide(0.3);
    EXPECT_GT(north, 0);
    EXPECT_EQ(east, 0);
}

// By the harbour the bank's pad lies just north of the board that opens the land east of it. A player whose feet were
// between the two, with her body drawn over the bank's pad, paid off the land and then stood there: the bank took
// nothing for as long as she stood. It takes her coins once she has stood a second in sight of its price.
TEST_F(PayingTest, TheBankTakesCoinsFromWhereSheStoodToOpenTheLandBesideIt) {
    constexpr char kBank[] = "Constructions_4_bank";
    EnterPark([] {
        SaveLedger(100'000, 4);
        SaveGrounds({"Ground_1_0", "Ground_2_0", "Ground_2_1", "Ground_1_-1", "Ground_2_-1", "Ground_3_-1"});
        PatchTable("Data/GroundItems", R"({"Ground_3_0": {"unlock_price": 60}})");
    });
    const Object& land = ViewPart("Ground_3_-1", "PriceBoards/Right/PriceBoard/OpeningPad");
    const Object& bank = ViewPart(kBank, "ConstructionTriggerContainer/ConstructionPriceBoard/BuildingPad");
    // Just north of the land's pad, where her body is drawn over the bank's.
    const Vec3 feet = land.Position() + kForward * 1.9f;
    ASSERT_TRUE(Content::InPayingReach(land, feet));
    ASSERT_TRUE(Content::InPayingReach(bank, feet));
    StandAt(kOffTheBoards);
    StandAt(feet);
    ASSERT_TRUE(RunUntil([] { return Ground("Ground_3_0").IsUnlocked(); }, 2));
    const std::int64_t price = Building(kBank).RemainingPrice();
    EXPECT_TRUE(
        RunUntil([&] { return Building(kBank).RemainingPrice() < price; }, PayingPresenter::kSettleSeconds + 0.5));
}

} // namespace

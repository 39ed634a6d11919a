/*
 * Follows visitors through a running park, from the making of a route to the ship that takes them
 * away. The shared NPCManager holds the live visitors by ID; the tests either let it send them or
 * put their own down with a fixed list of steps. Frames are then played, and the outcome is read
 * from the manager's visitors, the counts of posted notifications and the objects in the scene. A
 * Ref to a visitor turns empty once that visitor is gone, which is how leaving is noticed.
 */
#include "economy/boosts/BuffManager.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "engine/assets/Assets.h"
#include "engine/render/Drawable.h"
#include "engine/render/Visuals.h"
#include "engine/scene/World.h"
#include "support/ParkTest.h"
#include "visitors/npc/GiveWay.h"
#include "visitors/npc/NPCManager.h"
#include "visitors/npc/NPCPresenter.h"
#include "visitors/npc/NPCUIPresenter.h"

#include <algorithm>

namespace TWGame {
namespace {

using Purpose = NPCModel::Purpose;

constexpr char kCat[] = "Cat_B_Casual_C";
constexpr char kShop[] = "Constructions_ice_cream_1";

class VisitorsTest : public ParkTest {
protected:
    static NPCManager& Spawner() { return NPCManager::Instance(); }

    // Without the gate the shop's ID takes its place in the list. Such a park has a stop to visit
    // but gets no visitors of its own, so a test can put down its own and know the exact count.
    void EnterSmallPark(bool hasGate = true) {
        EnterPark([hasGate] {
            SaveGrounds({"Ground_1_0", "Ground_1_1", "Ground_1_2"});
            SaveBuildings({hasGate ? "Constructions_1_damen1" : kShop, kShop});
        });
        Run(1);
    }

    /// Runs in long frames.
    void Pass(double seconds) {
        // A quarter adds up exactly in binary, so Pass(5) is just 20 frames. A time that is no
        // multiple of it is rounded up to the next frame.
        for (double passed = 0; passed < seconds; passed += 0.25)
            game->Step(0.25);
    }

    /// Puts a visitor down in the park with these steps to go.
    static Ref<NPCPresenter> Place(const char* kind, Vec3 start, std::vector<NPCModel::PurposeModel> steps) {
        NPCModel model(Spawner().BaseNpcDataDict.at(kind), NPCModel::Level::Important);
        // Replaces whatever route the model had, so the visitor does just these steps.
        model.purposes = std::move(steps);
        Spawner().TryGenerateSeniorNPC(model, start);
        // Looks the visitor up under the model's ID, so it must have been added at once; at fails
        // if it was not.
        return Spawner().ActiveNPCPresenters.at(model.ID);
    }

    // The flag sets apart the visitors who come on top of the regular flow, from the boost or the
    // liner, from those who count towards the cap.
    static int CountVisitors(bool extra) {
        return static_cast<int>(std::ranges::count_if(Spawner().ActiveNPCPresenters, [extra](const auto& entry) {
            return entry.second->NpcModel->isDoubleTmpNPC == extra;
        }));
    }
};

TEST_F(VisitorsTest, ARouteLeadsFromTheGatePastTheStopsToAPier) {
    EnterSmallPark();
    const auto model = Spawner().GenSingleNPCModel(kCat);
    ASSERT_TRUE(model);
    std::vector<Purpose> purposes;
    for (const auto& step : model->purposes)
        purposes.push_back(step.Purpose);
    ASSERT_EQ(purposes, (std::vector{Purpose::CheckIn, Purpose::Construction, Purpose::RoadPoint, Purpose::Leave,
                                     Purpose::Over}));
    // Index 1 is the stop at the shop, which must lie at the height of the ground, and index 4 is
    // the end of the route out on the pier.
    EXPECT_EQ(model->purposes[1].Destination.Position.y, 3);
    EXPECT_EQ(model->purposes[4].Destination.Name, "Wharf1End");
    EXPECT_FALSE(Spawner().GenSingleNPCModel("Unicorn"));
}

TEST_F(VisitorsTest, NobodyComesWithoutAGate) {
    EnterSmallPark(false);
    Bus().PostNotification(Notification::ConstructionUnlockFinished);
    // Seventy seconds outlast a whole minute's plan of arrivals, so a flow started by the
    // notification would show.
    Pass(70);
    EXPECT_EQ(Spawner().TotalNPCCount(), 0);
}

TEST_F(VisitorsTest, TheBoostDoublesEachArrivalAndTheCapHoldsOnlyRegularVisitors) {
    EnterSmallPark();
    constexpr int kCap = 12;
    // Eleven regular visitors leave one place under the cap of 12. They are held so that none
    // sails off and frees another.
    for (int i = 0; i < kCap - 1; ++i)
        Place(kCat, {0, 3, 0}, {NPCManager::WharfStep(WharfTag::Wharf1)})->SetIsInterrupted(true);
    Park().buffManager->IncreaseDoubleNPCTime();
    // A reference to a running count, read afresh at each check below; a copy would stay at its
    // first value.
    const int& announced = CountPosts(Notification::NewGenerateNPC);
    ASSERT_TRUE(RunUntil([&] { return announced > 0; }, 60));
    Pass(30);
    // One arrival fills the last place and brings its double. Had the cap let more in, the further
    // 30 seconds would have announced them; the double itself is not announced.
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(CountVisitors(false), kCap);
    EXPECT_EQ(CountVisitors(true), 1);
}

TEST_F(VisitorsTest, ASeniorTipsAtTheShopAndSailsAway) {
    EnterSmallPark(false);
    const auto stop = Spawner().GenerateBasicRouteNPCModel(kCat, NPCModel::Level::normal)->purposes.front();
    const int& left = CountPosts(Notification::NPCLeft);
    // Placed right at the stop, so there is no walk to wait for. Both visitors here are placed at
    // the same level, so the difference in tips comes from their kinds.
    Place(kCat, stop.Destination.Position, {stop});
    Pass(5);
    EXPECT_EQ(Revenue().GoodsStoredModel(kShop)->Diamond, 0);
    // It ran out of steps, and must not keep its place under the cap.
    EXPECT_EQ(log.Count("CurrentAtomModel is Null"), 1);
    EXPECT_EQ(Spawner().TotalNPCCount(), 0);

    const Ref<NPCPresenter> senior =
        Place("Lion_King", stop.Destination.Position, {stop, NPCManager::WharfStep(WharfTag::Wharf1)});
    ASSERT_TRUE(RunUntil([&] { return !senior; }, 40));
    EXPECT_GE(Revenue().GoodsStoredModel(kShop)->Diamond, 5);
    // The first visitor counts as well, although it left without a ship.
    EXPECT_EQ(left, 2);
    EXPECT_EQ(Spawner().GetObject().Children().size(), 1U) << "its ship";
    // The ship outlives its passenger and has to clear itself away once it has sailed off.
    Pass(5);
    EXPECT_TRUE(Spawner().GetObject().Children().empty());
}

TEST_F(VisitorsTest, AVisitorThatCannotArriveGivesUpAfterNinetySecondsButNotWhileItIsHeld) {
    EnterSmallPark(false);
    // The first point lies out at sea, where no visitor can walk, so neither of the two ever gets
    // to the second step.
    const std::vector<NPCModel::PurposeModel> route{{Purpose::RoadPoint, {"the sea", {0, 0, -60}}},
                                                    {Purpose::Leave, {"Leave", {-3, 3, 17}}}};
    const Ref<NPCPresenter> lost = Place(kCat, {0, 3, 0}, route);
    const Ref<NPCPresenter> held = Place(kCat, {3, 3, 0}, route);
    const int& left = CountPosts(Notification::NPCLeft);
    Step(2);
    held->SetIsInterrupted(true);
    // This stops just short of the ninety seconds, and the 3 that follow go past them. The held
    // visitor has been there as long, yet must stay.
    Pass(89);
    EXPECT_TRUE(lost);
    Pass(3);
    EXPECT_FALSE(lost);
    EXPECT_TRUE(held);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(Spawner().TotalNPCCount(), 1);
}

TEST_F(VisitorsTest, OnlyAWaitingLinerComesAndItLandsOneParty) {
    EnterSmallPark();
    Pass(5);
    const auto call = [this] {
        Spawner().ManyTouristsNeedComing();
        Step(2);
    };
    call();
    // A second call must not leave a spare liner behind: after a single leave, there is none for
    // ManyTouristsComing to bring in.
    call();
    Spawner().ManyTouristsLeave();
    Spawner().ManyTouristsComing();
    Step();
    EXPECT_EQ(Spawner().GetObject().Find("Liner"), nullptr);

    call();
    Spawner().ManyTouristsComing();
    // Once the liner is on its way in, it can no longer be sent off, and its party must still
    // land.
    Spawner().ManyTouristsLeave();
    Pass(15);
    EXPECT_GE(CountVisitors(true), 10);
    // Two parties would make at least 20, so the upper bound shows that one landed.
    EXPECT_LE(CountVisitors(true), 15);
    EXPECT_EQ(Spawner().GetObject().Find("Liner"), nullptr);
}

TEST_F(VisitorsTest, ShipsKeepToSeawardOfTheLinerAndStillLandTheirVisitors) {
    EnterSmallPark();
    Spawner().ManyTouristsNeedComing();
    Step(2);
    Spawner().ManyTouristsComing();
    Run(2);
    const auto northings = [](Object& vessel) {
        return std::ranges::minmax(Visuals::Below(vessel).Points(), {}, [](Vec3 point) { return point.z; });
    };
    // The sea lies towards negative z, so the liner's lowest z is its seaward side. Each ship's
    // highest z must stay below it, and comparing the drawn points rather than the middles takes
    // in the whole hulls.
    const float linersSide = northings(Spawner().GetObject().Child("Liner")).min.z;

    const Vec3 pier = NPCManager::NpcStartPosition(WharfTag::Wharf1);
    const NPCModel passenger = Spawner().GenSingleNPCModel(kCat).value();
    Spawner().TryGenerateRewardedWharfNPC(passenger, pier);
    // Twenty ships called to one pier crowd the water, so that some would be pushed towards the
    // liner if they did not keep clear of it.
    for (int ship = 0; ship < 20; ++ship)
        Spawner().NPCLeaveWithShip(pier);
    // Looks every quarter of a second for 5.25 seconds, since a ship might cross the line on its
    // way and be clear again at the end.
    for (int look = 0; look < 21; ++look) {
        Run(0.25);
        for (const GiveWay* ship : Service<World>().FindAll<GiveWay>())
            ASSERT_LT(northings(ship->GetObject()).max.z, linersSide) << ship->GetObject().Name();
    }
    EXPECT_TRUE(Spawner().ActiveNPCPresenters.contains(passenger.ID));
}

TEST_F(VisitorsTest, ShipsLieAtABerthOneAtATime) {
    constexpr float kApart = 16; // the longest ship with its foam, from its middle to its end, twice
    EnterSmallPark();
    const Vec3 pier = NPCManager::NpcStartPosition(WharfTag::Wharf1);
    // Ships lie 4 to seaward of the point where visitors step ashore.
    const Vec2 berth(pier.x, pier.z - 4);
    std::vector<NPCModel> passengers;
    // Two brought at once, as double visitors are, and two fetched while they come in.
    for (int ship = 0; ship < 2; ++ship) {
        passengers.push_back(Spawner().GenSingleNPCModel(kCat).value());
        Spawner().TryGenerateRewardedWharfNPC(passengers.back(), pier);
    }
    Step(1);
    Spawner().NPCLeaveWithShip(pier);
    Step(2);
    Spawner().NPCLeaveWithShip(pier);
    const auto ships = [] { return Service<World>().FindAll<GiveWay>(); };
    const auto place = [](const GiveWay* ship) {
        const Vec3 at = ship->GetObject().Position();
        return Vec2(at.x, at.z);
    };
    int most = 0;
    for (double passed = 0; passed < 30; passed += 0.05) {
        // Frames of a twentieth of a second, finer than those of Pass, so that a short overlap is
        // not stepped over.
        game->Step(0.05);
        const auto sailing = ships();
        most = std::max(most, static_cast<int>(sailing.size()));
        for (const GiveWay* docked : sailing) {
            // Ships away from the berth may pass close to each other; the distance is checked just
            // for one that lies at it.
            if (glm::distance(place(docked), berth) >= kApart)
                continue;
            for (const GiveWay* other : sailing)
                ASSERT_TRUE(other == docked || glm::distance(place(docked), place(other)) >= kApart) << passed << " s";
        }
    }
    // Without two ships at once the loop above would have compared nothing and passed.
    EXPECT_GE(most, 2) << "one comes in while the last sails off";
    for (const NPCModel& passenger : passengers)
        EXPECT_TRUE(Spawner().ActiveNPCPresenters.contains(passenger.ID));
}

// A visitor walking by behind the avatar held the ring over its head, and a sparkle of its faces, over her face on the
// screen, faint but drawn over her. What floats over a visitor's head is drawn under the figures: she stands over it.
TEST_F(VisitorsTest, WhatFloatsOverAVisitorsHeadPassesBehindTheAvatar) {
    EnterSmallPark();
    Object& visitor = Instantiate("Prefabs/NPC/NPCPlayer");
    const std::vector<Drawable*> floating =
        visitor.Require<NPCPresenter>().NpcUIPresenter->GetObject().GetAllInChildren<Drawable>();
    // The loop below would pass on an empty list, so the parts must be shown to be there first.
    ASSERT_GE(floating.size(), 4U); // the ring and three faces
    for (const Drawable* each : floating)
        EXPECT_TRUE(each->liesUnderFigures) << each->GetObject().Name();
    // Nor do the twinkles over land or a building that she has just bought from its pad beside it.
    for (const char* effect : {"Effects/GroundOpened", "Effects/GroundUpgraded", "Effects/BuildingUnlocked"}) {
        for (const Drawable* each : Instantiate(effect).GetAllInChildren<Drawable>())
            EXPECT_TRUE(each->liesUnderFigures) << effect;
    }
}

} // namespace
} // namespace TWGame

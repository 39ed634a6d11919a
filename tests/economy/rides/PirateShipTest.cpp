/*
 * Follows visitors through the pirate ship's cycle of boarding, getting ready, playing, finishing
 * and setting down. The tests spawn visitors at the foot of the ramp, let time run and read the
 * phase, the riders aboard and the seats from the manager, and the animation and sound from the
 * presenter. A second, much faster ride built on the same base class puts the overlap of two
 * cycles to the test. The rest covers the number of seats and the fading of the park's music near
 * the ship.
 */
#include "app/audio/SoundPresenter.h"
#include "economy/ledger/DiamondManager.h"
#include "economy/management/ManagementCenterManager.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "economy/rides/PirateShipManager.h"
#include "economy/rides/PirateShipPresenter.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "support/ParkTest.h"
#include "visitors/npc/NPCManager.h"
#include "visitors/npc/NPCPresenter.h"

#include <algorithm>

namespace TWGame {
namespace {

using Phase = PirateShipManager::EntertainmentStatus;
using Visitors = std::vector<Ref<NPCPresenter>>;

constexpr char kDinghy[] = "Constructions_3_haidaochuan1";
constexpr char kCat[] = "Cat_B_Casual_C";
constexpr Vec3 kRoadside{-21, 3, 28.7f}; // where the way to the ship leaves the road

/// A ride that can be over before the riders of the cycle before are all set down.
class HastyRide : public BaseEntertainmentManager {
public:
    // Can be changed while the ride runs, which lets a test make the next cycle fill up sooner
    // than the one before.
    int seats = 6;

    Vec3 ExitPosition() const override { return PirateShipManager::kExit; }
    int BasicsNPCCount() const override { return seats; }
    float PlayingBeforeTime() const override { return 2.5f; }
    float PlayDuration() const override { return 0; }
};

// There is no gate, so nobody comes but those whom a test brings.
class PirateShipTest : public ParkTest {
protected:
    void EnterWith(std::initializer_list<const char*> stages) {
        // The copied initializer_list still points to the caller's array, so this function has to
        // run before EnterWith returns.
        EnterPark([stages] {
            SaveGrounds({"Ground_1_0", "Ground_1_-1", "Ground_2_-1", "Ground_2_-2"});
            SaveBuildings(stages);
        });
        Run(2);
    }

    static PirateShipManager& Ship() { return *Revenue().PirateShipManager; }
    static PirateShipPresenter& View() {
        return ViewPart(kDinghy, "BuildingContainer").Parent()->Require<PirateShipPresenter>();
    }

    /// Visitors at the foot of the ramp, whose first step is the ride and whose second is far away.
    static Visitors Bring(int count, const char* kind = kCat, Vec3 stop = kRoadside) {
        NPCManager& spawner = NPCManager::Instance();
        Visitors visitors;
        for (int i = 0; i < count; ++i) {
            NPCModel model(spawner.BaseNpcDataDict.at(kind), NPCModel::Level::Important);
            // The order matters: the ride is step 0, which CountRidden relies on, and the distant
            // wharf keeps the visitor in the park for a while after the ride.
            model.Append({NPCModel::Purpose::Construction, {kDinghy, stop}});
            model.Append(NPCManager::WharfStep(WharfTag::Wharf1));
            spawner.TryGenerateSeniorNPC(model, kRoadside);
            visitors.push_back(spawner.ActiveNPCPresenters.at(model.ID));
        }
        return visitors;
    }

    static auto CountRidden(const Visitors& visitors) {
        // An empty reference means the visitor has already left and been destroyed, which counts
        // as having ridden; for the others, a doneIndex of 0 or more means the ride step is
        // complete.
        return std::ranges::count_if(visitors, [](const auto& one) { return !one || one->NpcModel->doneIndex >= 0; });
    }

    /// The seconds until the ride is in that phase.
    double SecondsUntil(Phase phase) {
        const double start = Time::Now();
        // Gives up after 60 seconds and then returns about 60, which falls outside the ranges the
        // callers expect.
        RunUntil([phase] { return Ship().CurrentEntertainmentStatus() == phase; }, 60);
        return Time::Now() - start;
    }
};

TEST_F(PirateShipTest, TheSecondRiderStartsTheClockAndEachPhaseTakesItsTime) {
    EnterWith({kDinghy});
    const Visitors first = Bring(1, "Lion_King");
    // Longer than the 40 seconds of the countdown, so a clock started by a lone rider would have
    // run out by now.
    Run(55);
    EXPECT_EQ(Ship().CurrentEntertainmentStatus(), Phase::Preparing);
    EXPECT_FALSE(first[0]->GetObject().IsActive());
    EXPECT_EQ(View().seats[0].place->Children().size(), 1);
    // The division drops fractions and may yield 0, which is why the next check asks for more than
    // nothing.
    EXPECT_GE(Revenue().GoodsStoredModel(kDinghy)->Diamond, first[0]->NpcModel->MetaData->MinDiamond / 10);
    EXPECT_GT(Revenue().GoodsStoredModel(kDinghy)->Diamond, 0);

    Bring(1);
    ASSERT_TRUE(RunUntil([] { return Ship().VisitorsAboard().size() == 2; }, 20));
    // The waits from here on are measured one after another, each from the moment the phase before
    // was seen, so a late change in one also shifts the next.
    EXPECT_NEAR(SecondsUntil(Phase::PlayingPreparing), 38.5, 0.6) << "boarding took 2 of the 40 seconds";
    EXPECT_NEAR(SecondsUntil(Phase::Playing), 3.25, 0.3);
    EXPECT_TRUE(View().entertainmentAnimation->IsPlaying());
    EXPECT_NEAR(SecondsUntil(Phase::PlayingFinished), 19.25, 0.3);
    EXPECT_FALSE(View().entertainmentAnimation->IsPlaying());
    EXPECT_NEAR(SecondsUntil(Phase::Preparing), 2.25, 0.3);

    // With two riders and one set down per tick, the second is still aboard when boarding opens
    // again.
    EXPECT_EQ(Ship().VisitorsAboard().size(), 1) << "one is set down in each tick";
    EXPECT_LT(glm::distance(first[0]->GetObject().Position(), PirateShipManager::kExit), 0.5f);
    Run(1);
    EXPECT_TRUE(View().seats[0].place->Children().empty());
    // The reference turns empty once the visitor is destroyed at the end of its way.
    EXPECT_TRUE(RunUntil([&] { return !first[0]; }, 40)) << "it walks home";
}

TEST_F(PirateShipTest, AFullShipLeavesAtOnceAndThoseLeftOverRideNext) {
    EnterWith({kDinghy});
    const Visitors crowd = Bring(16);
    // Below the 40 second countdown, so the ship must have left because its 10 seats were taken.
    EXPECT_LT(SecondsUntil(Phase::Playing), 30);
    EXPECT_EQ(Ship().VisitorsAboard().size(), 10);
    SecondsUntil(Phase::Preparing);
    // Time for the ten riders to get off one by one and for the remaining six of the 16 to board.
    Run(8);
    EXPECT_EQ(CountRidden(crowd), 10);
    EXPECT_EQ(Ship().VisitorsAboard().size(), 6);
}

TEST_F(PirateShipTest, RidersNotYetSetDownAreNotLostToTheNextCycle) {
    EnterWith({kDinghy});
    // Their stop is out of reach, so they never hand themselves to the pirate ship.
    const Visitors crowd = Bring(7, kCat, {0, 50, 0});
    Step(2);
    HastyRide ride;
    ride.Awake();
    for (const Ref<NPCPresenter>& visitor : crowd)
        ride.OnCheckInNpcEnter(*visitor);
    Run(2);
    // The one left over now fills the ride alone, so the next cycle can start while riders of the
    // first are still waiting to be set down. Losing them would leave the count below 7.
    ride.seats = 1;
    Run(15);
    EXPECT_EQ(CountRidden(crowd), 7);
}

TEST_F(PirateShipTest, TheSeatsAreThoseOfTheStageThatStandsAndTheAbility) {
    EnterWith({kDinghy, "Constructions_5_haidaochuan2", "Constructions_6_haidaochuan3"});
    // The three stages do not add up: the furthest one sets the number, while the first alone
    // seats 10.
    EXPECT_EQ(Ship().AccommodateNPCTotalCount(), 25);
    ManagementCenterManager& abilities = *Park().managementCenterManager;
    Park().diamondManager->IncreaseDiamond(1000);
    abilities.UpgradeForNextLevel(abilities.CurrentBonus(AbilityType::EntertainmentMaxNPC));
    EXPECT_EQ(Ship().AccommodateNPCTotalCount(), 25 + abilities.CurrentBonus(AbilityType::EntertainmentMaxNPC).Bonus);
    // Guards the check above, which would also pass if the ability's bonus were 0.
    EXPECT_GT(Ship().AccommodateNPCTotalCount(), 25);
}

TEST_F(PirateShipTest, TheMusicGivesWayToTheShanty) {
    EnterWith({kDinghy});
    const AudioSource& shanty = *View().entertainmentAudioSource;
    EXPECT_TRUE(shanty.IsPlaying());
    const Vec3 ship = shanty.GetObject().Position();
    const Vec3 alongThePromenade = glm::normalize(Vec3(0.9f, 0, -0.44f));
    // The middle distance comes first, then near, then far, so the music has to fall from half
    // volume to silence and come back to full.
    for (const auto& [distance, volume] : {std::pair(30.0f, 0.5f), std::pair(15.0f, 0.0f), std::pair(50.0f, 1.0f)}) {
        StandAt(ship + alongThePromenade * distance + kUp * 20.0f);
        // Gives the volume a moment to follow the new position.
        Run(0.3);
        EXPECT_NEAR(SoundPresenter::Instance().MainBGMAudioSource().volume, volume, 0.01f);
    }
}

} // namespace
} // namespace TWGame

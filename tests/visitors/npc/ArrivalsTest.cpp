/*
 * Checks the sums and the random draws behind the flow of visitors without entering a park.
 * Counts, arrival plans, stops and tips are worked out from plain arguments, and time is handed in
 * as seconds, so no frames need to run. Random results are judged by their share or by the set of
 * values seen over many draws.
 */
#include "support/EngineTest.h"
#include "visitors/npc/ArrivalPlan.h"
#include "visitors/npc/NPCMetaData.h"
#include "visitors/npc/VisitorCounts.h"
#include "visitors/npc/VisitorStops.h"

#include <algorithm>
#include <set>

namespace TWGame {
namespace {

using ArrivalsTest = EngineTest;
using Kinds = std::vector<std::string>;

TEST_F(ArrivalsTest, CountsGrowWithTheParkUntilLongVisitsHoldThemBack) {
    struct Case {
        int buildings, stops, perMin, cap;
        float seconds;
        int limit, reality;
    };
    // A visit takes 40.0001 seconds and 35 more for each stop, so 12 stops make 460.0001. Ten and
    // eleven buildings stand on either side of a step in the flow. The real flow is the smaller of
    // the wanted and the limit: in the last row 8 are wanted but 5 may come.
    for (const Case& expected :
         {Case{0, 0, 4, 10, 40.0001f, 15, 4}, Case{1, 0, 5, 11, 40.0001f, 16, 5}, Case{10, 3, 5, 16, 145.0001f, 7, 5},
          Case{11, 3, 6, 17, 145.0001f, 7, 6}, Case{40, 12, 8, 32, 460.0001f, 5, 5}}) {
        SCOPED_TRACE(expected.buildings);
        const auto counts = VisitorCounts::For(expected.buildings, expected.stops);
        EXPECT_EQ(counts.genNPCCountPerMin, expected.perMin);
        EXPECT_EQ(counts.maxNPCCount, expected.cap);
        EXPECT_FLOAT_EQ(counts.visitSeconds, expected.seconds);
        EXPECT_EQ(counts.genNPCCountLimitPerMin, expected.limit);
        EXPECT_EQ(counts.RealityPerMin(), expected.reality);
    }
}

TEST_F(ArrivalsTest, BetterKindsComeMoreOften) {
    constexpr int kDraws = 20000;
    const Kinds kinds{"a", "b", "c", "d", "e"};
    constexpr double kWeights[] = {30, 25, 20, 15, 10};
    // A shorter list uses the first weights and shares out their sum: with three kinds the first
    // gets 30 of 75, or 0.4.
    for (const auto& [size, total] : {std::pair(1, 30), std::pair(3, 75), std::pair(5, 100)}) {
        const Kinds drawn = ArrivalPlan::DrawKinds(std::span(kinds).first(size), kDraws);
        for (int k = 0; k < size; ++k)
            EXPECT_NEAR(static_cast<double>(std::ranges::count(drawn, kinds[k])) / kDraws, kWeights[k] / total, 0.01);
    }
    EXPECT_TRUE(ArrivalPlan::DrawKinds({}, 4).empty());
}

TEST_F(ArrivalsTest, AMinuteSendsItsKindsInOrderAndEndsASecondLate) {
    const Kinds kinds{"a", "b", "c", "d", "e", "f"};
    ArrivalPlan plan = ArrivalPlan::ForMinute(kinds, 100);
    EXPECT_TRUE(plan.TakeDue(100).empty());
    // TakeDue hands out what has come due since the last call, so after the empty first call the
    // whole minute arrives here.
    EXPECT_EQ(plan.TakeDue(160), kinds);
    EXPECT_FALSE(plan.IsOver(161));
    EXPECT_TRUE(plan.IsOver(161.5));
}

TEST_F(ArrivalsTest, TheLinersPartyLandsEvenlyOverNineSeconds) {
    ArrivalPlan plan = ArrivalPlan::ForLiner(Kinds(10, "a"), 100, 10);
    EXPECT_EQ(plan.TakeDue(101).size(), 1U);
    // Ten visitors over nine seconds come a second apart. The sizes count new ones each time: 1,
    // then 8, then the last just after 109.
    EXPECT_EQ(plan.TakeDue(109).size(), 8U);
    EXPECT_EQ(plan.TakeDue(109.1).size(), 1U);
    EXPECT_FALSE(plan.IsOver(112));
    EXPECT_TRUE(plan.IsOver(112.5));
}

TEST_F(ArrivalsTest, ALargeParkOffersTenDifferentStopsByWeight) {
    std::vector<VisitorStops::Attraction> park;
    for (int i = 0; i < 30; ++i)
        park.push_back({NPCModel::Purpose::Construction, std::to_string(i), 1});
    park.push_back({NPCModel::Purpose::Nest, "favourite", 1000});

    for (int route = 0; route < 50; ++route) {
        std::set<std::string> ids;
        for (const auto& attraction : VisitorStops::Choose(park))
            ids.insert(attraction.id);
        // The set drops repeats, so a size of 10 means ten different stops.
        EXPECT_EQ(ids.size(), 10U);
        // With 1000 against 30 for the rest together, a route without the favourite is all but
        // impossible.
        EXPECT_TRUE(ids.contains("favourite"));
    }
}

TEST_F(ArrivalsTest, OnlySeniorKindsTipAndInTenthsOfTheirRange) {
    const auto tips = [](std::int64_t least, std::int64_t most) {
        std::set<std::int64_t> seen;
        for (int i = 0; i < 500; ++i)
            seen.insert(NPCMetaData{.MinDiamond = least, .MaxDiamond = most}.DrawDiamondTip());
        return std::vector(seen.begin(), seen.end());
    };
    using Tips = std::vector<std::int64_t>;
    EXPECT_EQ(tips(10, 50), (Tips{1, 2, 3, 4, 5}));
    // A tenth of 25 is 2.5 and gives 2, while 35 gives 4: halves go to the even number.
    EXPECT_EQ(tips(25, 25), Tips{2});
    EXPECT_EQ(tips(35, 35), Tips{4});
    // A least tip of 0, or a range that runs backwards, means no tip at all.
    EXPECT_EQ(tips(0, 50), Tips{0});
    EXPECT_EQ(tips(50, 10), Tips{0});
}

} // namespace
} // namespace TWGame

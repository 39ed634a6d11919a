/*
 * Builds navigation meshes from simple floors and sends agents over them, checking paths, arrival,
 * rebuilding, agent types, crowds and costly ground. Most tests go the same way: place floors,
 * call Build for an agent type, set a destination, then step the scene and compare positions. The
 * floors must exist before Build, since an agent has no mesh to walk on until its type is built.
 * The last test uses a NavMesh directly, without scene or agents.
 */
#include "engine/nav/Navigation.h"

#include "engine/core/Rect.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavFloor.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class NavigationTest : public EngineTest {
protected:
    // A level floor at height 3.
    static Object& Floor(Vec2 low, Vec2 high, std::string type = "Walker") {
        // The corners are given as x and z; the second number of each Vec2 becomes world z.
        Object& floor = Object::Create("Floor");
        floor.Add<NavFloor>(
            std::move(type),
            std::vector<Vec3>{{low.x, 3, low.y}, {high.x, 3, low.y}, {high.x, 3, high.y}, {low.x, 3, high.y}},
            std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
        return floor;
    }

    static NavAgent& Agent(float x, float z) { return Object::Create("Agent").SetPosition({x, 3, z}).Add<NavAgent>(); }
    static float Distance(const NavAgent& agent, Vec3 point) {
        return glm::distance(agent.GetObject().Position(), point);
    }

    // Must stay above the two type ids, whose initializers call it.
    Navigation& navigation = Service<Navigation>();
    int walker = navigation.AddAgentType({.name = "Walker"});
    int guest = navigation.AddAgentType({.name = "Guest"});
};

TEST_F(NavigationTest, ADestinationIsPlannedAtOnceAndSetsAStoppedAgentMoving) {
    Floor({-2, -2}, {2, 22});
    Floor({-2, 18}, {22, 22});
    navigation.Build(walker);
    NavAgent& agent = Agent(0, 0);
    agent.SetStopped(true);
    agent.SetDestination({20, 3, 20});
    // No frame has passed, so the path is already planned. Round the inner corner at (2, 18) it is
    // at least 18.1 + 18.1 = 36.2, and keeping clear of the edge adds the rest; a straight line
    // would be 28.3.
    EXPECT_NEAR(agent.RemainingDistance(), 37.2f, 1);

    // The agent was stopped before it got its destination, and nothing but SetDestination sets it
    // moving here.
    Run(2);
    agent.SetStopped(true);
    // Gives the agent a moment to brake before its resting place is noted.
    Run(0.1);
    const Vec3 halt = agent.GetObject().Position();
    EXPECT_NEAR(halt.z, 7, 0.5f);
    Run(2);
    EXPECT_LT(Distance(agent, halt), 0.01f);

    agent.SetStopped(false);
    EXPECT_TRUE(RunUntil([&] { return agent.RemainingDistance() <= 0.02f; }, 10));
    Run(0.1);
    EXPECT_LT(Distance(agent, {20, 3, 20}), 0.15f);
    EXPECT_GT(agent.GetObject().Forward().x, 0.9f);
}

TEST_F(NavigationTest, APointOffTheMeshOrOutOfReachMeansTheNearestOneThatCanBeReached) {
    Floor({-5, -5}, {5, 5});
    Floor({20, -5}, {30, 5});
    navigation.Build(walker);
    const NavMesh& mesh = navigation.Mesh(walker);
    EXPECT_FALSE(mesh.Sample({10, 3, 0}, 2));
    // The floor lies 3 above the point, within the reach of 4. The sample before it has 5 units to
    // the nearest floor and a reach of only 2.
    EXPECT_NEAR(mesh.Sample({1, 0, 1}, 4)->y, 3, 0.06f);
    // A goal off the mesh stands for the nearest point on it, and a path to that point counts as
    // complete. A goal on an island that cannot be reached does not.
    EXPECT_TRUE(mesh.FindPath({0, 3, 0}, {0, 0, 90}).complete);
    EXPECT_FALSE(mesh.FindPath({0, 3, 0}, {25, 3, 0}).complete);

    NavAgent& agent = Agent(0, 0);
    // Both ends lie half a unit inside the floor's edge at 5, where the agent's centre has to
    // stop.
    for (const auto& [wanted, reached] :
         {std::pair<Vec3, Vec3>{{0, 0, 90}, {0, 3, 4.5f}}, {{25, 3, 0}, {4.5f, 3, 0}}}) {
        agent.SetDestination(wanted);
        Run(4);
        EXPECT_LT(Distance(agent, reached), 0.4f);
        // Arriving at the nearest point counts as arriving, so no distance to the wanted point may
        // remain.
        EXPECT_EQ(agent.RemainingDistance(), 0);
    }
}

TEST_F(NavigationTest, ARebuildRedoesOnlyWhatChangedAndAgentsWalkOnThroughIt) {
    Floor({2, 2}, {8, 40});
    Floor({2, 50}, {8, 150});
    // Spans the gap between z 40 and 50, but is left out of the first builds because it is
    // inactive.
    Object& bridge = Floor({2, 40}, {8, 50}).SetActive(false);
    EXPECT_GE(navigation.Build(walker), 10);
    // Build returns how much it redid, which is nothing when no floor has changed.
    EXPECT_EQ(navigation.Build(walker), 0);

    NavAgent& agent = Agent(5, 30);
    // The goal lies beyond the gap, so the agent sets out for the near side until the bridge is
    // built.
    agent.SetDestination({5, 3, 60});
    Run(1);
    bridge.SetActive(true);
    EXPECT_EQ(navigation.Build(walker), 2);
    for (int frame = 0; frame < 300; ++frame) {
        const Vec3 before = agent.GetObject().Position();
        Step();
        // Every frame must cover a full step, so neither the rebuild nor the new plan may make the
        // agent pause. The frames counted here have to end before it arrives and slows down.
        ASSERT_NEAR(Distance(agent, before), agent.speed * kFrame, 0.01f) << frame;
    }
    Run(3);
    EXPECT_LT(Distance(agent, {5, 3, 60}), 0.15f);

    bridge.Destroy();
    // Lets the destruction take effect before the mesh is built without the bridge.
    Step();
    navigation.Build(walker);
    EXPECT_FALSE(navigation.Mesh(walker).FindPath({5, 3, 30}, {5, 3, 60}).complete);
}

TEST_F(NavigationTest, AnAgentChangesMeshWithItsTypeAndWaitsForOneThatIsNotBuiltYet) {
    Floor({-3, -3}, {3, 3});
    // Counts for the Guest mesh alone. It overlaps the walker floor between z 0 and 3, so the
    // agent at z 2 stands on both.
    Floor({-3, 0}, {3, 20}, "Guest");
    navigation.Build(walker);
    EXPECT_EQ(navigation.AgentTypeId("Guest"), guest);
    EXPECT_EQ(navigation.AgentTypeId("Nobody"), 0);

    NavAgent& agent = Agent(0, 2);
    EXPECT_TRUE(agent.IsOnMesh());
    agent.SetAgentType(guest);
    // There is no Guest mesh yet. The destination has to be kept, because it is not set again
    // after the build.
    agent.SetDestination({0, 3, 15});
    Run(1);
    EXPECT_FALSE(agent.IsOnMesh());
    navigation.Build(guest);
    Run(5);
    EXPECT_LT(Distance(agent, {0, 3, 15}), 0.15f);

    // Hidden, moved and shown again, as a rider is.
    agent.GetObject().SetActive(false);
    agent.SetAgentType(walker);
    // This spot is outside the Guest floor and one unit above the walker floor, so the agent must
    // find its new mesh from there.
    agent.GetObject().SetPosition({0, 4, -2}).SetActive(true);
    agent.SetDestination({2, 3, 0});
    Run(2);
    EXPECT_LT(Distance(agent, {2, 3, 0}), 0.15f);
}

TEST_F(NavigationTest, AgentsThatMeetHeadOnGiveWay) {
    Floor({-3, -12}, {3, 12});
    navigation.Build(walker);
    NavAgent& north = Agent(0, -10);
    NavAgent& south = Agent(0, 10);
    north.SetDestination({0, 3, 10});
    south.SetDestination({0, 3, -10});
    for (int frame = 0; frame < 450; ++frame) {
        Step();
        // Their courses lie on the same line, so without giving way the two would run into each
        // other.
        ASSERT_GT(Distance(north, south.GetObject().Position()), 0.8f);
    }
    // Neither distance can be negative, so a sum of zero means that both have arrived.
    EXPECT_EQ(north.RemainingDistance() + south.RemainingDistance(), 0);
}

TEST_F(NavigationTest, EveryoneInACrowdReachesAPointWhereTheOthersStayStanding) {
    constexpr Vec3 kGate{0, 3, 30};
    Floor({-12, -12}, {12, 12});
    Floor({-1.5f, 12}, {1.5f, 25});
    Floor({-4, 25}, {4, 34});
    navigation.Build(walker);
    std::vector<NavAgent*> coming;
    for (int i = 0; i < 100; ++i) {
        // A grid of ten by ten, 2 units apart, from (-9, -9) to (9, 9). All of them have to pass a
        // corridor 3 wide to reach the gate.
        coming.push_back(&Agent(static_cast<float>(i % 10) * 2 - 9, static_cast<float>(i / 10) * 2 - 9));
        coming.back()->SetDestination(kGate);
    }
    // Allows 120 checks of half a second, which is 60 s in all.
    for (int check = 0; check < 120 && !coming.empty(); ++check) {
        Run(0.5);
        std::erase_if(coming, [&](NavAgent* agent) {
            // Whoever comes within 0.89 is stopped and leaves the list but stays in the scene, so
            // the ones behind must still get as close past those who stand there.
            agent->SetStopped(Distance(*agent, kGate) < 0.89f);
            return agent->IsStopped();
        });
    }
    EXPECT_EQ(coming.size(), 0U);
}

// Ground under a fence that a walker hops: a way goes round it where it can, and over as little of it as it must.
TEST_F(NavigationTest, AWayCrossesCostlyGroundOnlyWhereThereIsNoWayRoundAndThenAsLittleOfItAsItCan) {
    // The tops of these rails over the floor.
    const auto tops = [](const std::vector<Rect>& rails) {
        std::vector<Vec3> triangles;
        for (const Rect& area : rails) {
            const Vec3 a(area.min.x, 4.7f, area.min.y);
            const Vec3 b(area.max.x, 4.7f, area.min.y);
            const Vec3 c(area.max.x, 4.7f, area.max.y);
            const Vec3 d(area.min.x, 4.7f, area.max.y);
            // Two triangles for each rail, 1.7 above the floor at height 3.
            triangles.insert(triangles.end(), {a, b, c, a, c, d});
        }
        return triangles;
    };
    const std::vector<Vec3> floor{{-20, 3, -20}, {20, 3, -20}, {20, 3, 40}, {-20, 3, -20}, {20, 3, 40}, {-20, 3, 40}};
    // A pen across the floor, with a gate at its west end, and another rail across it further north.
    const Rect penRail{{-14, 9.7f}, {20, 10.3f}};
    // Reaches from edge to edge, as the north rail does, while the pen rail starts at x -14 and
    // leaves 6 units free.
    const Rect wholeRail{{-20, 19.7f}, {20, 20.3f}};
    const Rect northRail{{-20, 29.7f}, {20, 30.3f}};
    const struct {
        const char* name;
        std::vector<Rect> rails;
        std::vector<Rect> crossed; ///< in this order
        Vec3 to;
    } cases[] = {
        {"round by the gate", {penRail}, {}, {10, 3, 15}},
        {"over the one rail that has no gate", {wholeRail}, {wholeRail}, {10, 3, 25}},
        {"by the gate, and over the rail beyond", {penRail, northRail}, {northRail}, {10, 3, 35}},
    };
    for (const auto& [name, rails, crossed, to] : cases) {
        SCOPED_TRACE(name);
        NavMesh mesh({.name = "Walker", .clearance = 0.7f});
        // The floor comes first and the costly ground second; the rails do not cut holes in the
        // floor.
        mesh.Rebuild(floor, tops(rails));
        const NavPath path = mesh.FindPath({10, 3, 0}, to);
        ASSERT_TRUE(path.complete);
        EXPECT_LT(glm::distance(path.corners.back(), to), 0.1f);
        // The rails that the way runs over, in the order it meets them.
        std::vector<Rect> met;
        for (std::size_t i = 1; i < path.corners.size(); ++i) {
            const Vec3 leg = path.corners[i] - path.corners[i - 1];
            // Steps of a hundredth of a leg. Even 35 units from south to north give steps of 0.35,
            // too short to skip a rail 0.6 deep.
            for (float along = 0; along <= 1; along += 0.01f) {
                const Vec3 at = path.corners[i - 1] + leg * along;
                for (const Rect& area : rails) {
                    // Samples in a row on the same rail count once. The rails differ in their low
                    // corner, so comparing that is enough.
                    if (area.Contains({at.x, at.z}) && (met.empty() || met.back().min != area.min))
                        met.push_back(area);
                }
            }
        }
        ASSERT_EQ(met.size(), crossed.size());
        for (std::size_t i = 0; i < met.size(); ++i)
            EXPECT_EQ(met[i].min, crossed[i].min);
    }
}

} // namespace
} // namespace Engine

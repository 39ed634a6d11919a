/*
 * Instantiates visitors, the ranger, ships and the helicopter by asset key and checks budgets,
 * poses and sizes. The fixture registers the props and figures before a test body runs. Animation
 * tests set a parameter or trigger, let time run, then read the animator's state or the box that
 * Measure draws round the posed figure.
 */
#include "content/figures/Figures.h"

#include "content/dinos/models/props/Props.h"
#include "content/figures/visitors/VisitorModels.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Bounds.h"
#include "engine/render/Sprite.h"
#include "engine/render/Visuals.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <string>

using namespace Engine;
using namespace Content::Figures;

namespace {

class EventCounter : public Component {
public:
    // The comparison adds 1 for a matching event and 0 for any other.
    void OnAnimationEvent(std::string_view name) override { spadefuls += name == "PlayShoveParticle"; }

    int spadefuls = 0;
};

class FiguresTest : public EngineTest {
protected:
    FiguresTest() {
        Content::Dinos::RegisterKeeperProps();
        Content::RegisterFigures(assets);
    }

    static Bounds Measure(Object& figure) {
        // The pose is applied before the points are gathered, so the box fits the animation's
        // present moment.
        figure.GetInChildren<Animator>()->ApplyPose();
        Bounds bounds;
        for (const Vec3& point : Visuals::Below(figure).Points()) {
            bounds.Include(point);
        }
        return bounds;
    }

    // Its initializer runs before the constructor body, which already passes it on.
    Assets& assets = Service<Assets>();
};

TEST_F(FiguresTest, EveryVisitorIsCheapEnoughForACrowdAndHasAnIconAndAName) {
    const auto english = nlohmann::json::parse(assets.Text("Localization/en"));
    for (const auto& kinds : {DayTrippers(), SeniorGuests()}) {
        for (const VisitorKind& kind : kinds) {
            SCOPED_TRACE(kind.id);
            const Visuals visuals = Visuals::Below(Instantiate(kind.id));
            // Stops the test unless there is exactly one mesh, since front() on an empty list is
            // undefined.
            ASSERT_EQ(visuals.meshes.size(), 1u);
            EXPECT_LE(visuals.meshes.front().mesh->TriangleCount(), 370u);
            EXPECT_TRUE(assets.Has<const Sprite>("Icons/NPC/npc/" + kind.id));
            EXPECT_TRUE(english.contains("visitor_" + kind.id));
        }
    }
}

TEST_F(FiguresTest, TheRangerHopsOverAFenceAndStandsAgainAfterEveryAction) {
    Object& ranger = Instantiate("Models/Avatar");
    const auto& counter = ranger.Add<EventCounter>();
    auto& animator = ranger.Require<Animator>();
    animator.SetBool("OnGround", true);
    animator.SetBool("OnAcross", true);
    Run(0.3);
    EXPECT_GT(Measure(ranger).min.y, 1.5f);
    // Cleared before the actions, each of which has to end in Grounded within 3.5 seconds.
    animator.SetBool("OnAcross", false);
    for (const char* action : {"TouchDino", "FeedDino", "DigRelics"}) {
        animator.SetTrigger(action);
        EXPECT_TRUE(animator.IsInState(action));
        EXPECT_TRUE(RunUntil([&] { return animator.IsInState("Grounded"); }, 3.5)) << action;
    }
    // The counter listens from before the hop, so four is the total over the hop and all three
    // actions.
    EXPECT_EQ(counter.spadefuls, 4);
}

TEST_F(FiguresTest, DockedShipsFloatUprightAndClearOfThePier) {
    for (int number = 1; number <= 7; ++number) {
        SCOPED_TRACE(number);
        const Bounds ship =
            Measure(Instantiate("Prefabs/Vehicle/ship" + std::to_string(number)).SetLocalEuler({-90, 0, 0}));
        // Measured after the turn about x: the lowest point may lie less than 1 below zero.
        EXPECT_GT(ship.min.y, -1);
        EXPECT_GT(ship.max.y, 3);
        EXPECT_LT(ship.max.z, 3);
    }
}

TEST_F(FiguresTest, TheHelicopterComesDownAndGoesUpAgainOnEveryVisit) {
    Object& helicopter = Instantiate("Models/Helicopter");
    const auto after = [&](const char* trigger, double seconds) {
        helicopter.Require<Animator>().SetTrigger(trigger);
        Run(seconds);
        return Measure(helicopter);
    };
    // The second round starts from whatever Stop left, so a state that cannot fly again fails
    // there.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_GT(after("Fly", 3).min.y, 5);
        EXPECT_NEAR(after("Landing", 3).min.y, 0, 0.1f);
        EXPECT_GT(after("TakeOff", 4).min.y, 5);
        // Height alone is tested here: the box must be nearly flat 0.1 seconds after the trigger.
        EXPECT_LT(after("Stop", 0.1).Size().y, 0.1f);
    }
}

} // namespace

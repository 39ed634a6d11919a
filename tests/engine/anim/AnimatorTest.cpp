/*
 * Tests the state machine that poses a jointed figure and the player that moves objects along key
 * frames. A small figure with one head is built for each test, and the height of that head shows
 * which pose, or which mixture of poses, is in force. Controllers are described by a function that
 * adds states, blends, actions and transitions; the test then sets parameters, lets frames pass
 * and reads the height, the state name or the recorded events. Steps run at 60 frames a second, so
 * the expected heights can be worked out by hand.
 */
#include "engine/anim/Animator.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/render/JointedRenderer.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

constexpr float kClose = 1e-3f;

// Sits on the same object as the animator and records what it is told: event names in order, and
// one move per frame.
struct Witness : Component {
    void OnAnimationEvent(std::string_view name) override { events.emplace_back(name); }
    void OnAnimatorMove() override { ++moves; }

    std::vector<std::string> events;
    int moves = 0;
};

// The pose ignores the phase, so the head's height tells how much weight a state has and not how
// far its clip has run.
PoseClip Lifted(float height) {
    return {.pose = [height](float, Pose& pose) { pose["Head"].offset.y = height; }};
}

class AnimatorTest : public EngineTest {
protected:
    Animator& Animate(const std::function<void(AnimatorController&)>& build) {
        return figure.Add<Animator>(AnimatorController::Shared("figure", build));
    }
    // The head rests at height 1, so an unposed figure has a lift of 0.
    float Lift() const { return head.LocalPosition().y - 1; }

    // Has to stay the first of these members, because the initializers of the other two use it.
    Object& figure = Object::Create("Figure");
    Object& head = figure.AddChild("Body").AddChild("Head", {0, 1, 0});
    Witness& witness = figure.Add<Witness>();
};

TEST_F(AnimatorTest, FadesBetweenStatesWithoutAJumpEvenWhenInterrupted) {
    Animator& animator = Animate([](AnimatorController& controller) {
        controller.State("Idle", {}).State("Walk", Lifted(2)).State("Run", Lifted(-2));
        // The last argument makes a fade last one second, so half a second into Walk the head is
        // halfway to 2.
        controller.Select("state", {{0, "Idle"}, {1, "Walk"}, {2, "Run"}}, 1);
    });
    Step();
    animator.SetInteger("state", 1);
    Run(0.5);
    EXPECT_TRUE(animator.IsInState("Walk"));
    EXPECT_NEAR(Lift(), 1, kClose);
    animator.SetInteger("state", 2);
    Step();
    // The new fade starts from the mixed pose on show, at 1; starting from Walk's full pose would
    // make the head jump to 2.
    EXPECT_NEAR(Lift(), 1, 0.01f);
    Run(1.1);
    EXPECT_NEAR(Lift(), -2, kClose);
    animator.SetInteger("state", 0);
    Run(1.1);
    EXPECT_NEAR(Lift(), 0, kClose);
}

TEST_F(AnimatorTest, AnActionPlaysOutAndReturnsToTheSelectedState) {
    Animator& animator = Animate([](AnimatorController& controller) {
        controller.State("Idle", {}).State("Walk", {}).Select("state", {{0, "Idle"}, {1, "Walk"}}).Action("growl", {});
    });
    animator.SetTrigger("growl");
    EXPECT_EQ(animator.StateName(), "growl");
    // Selecting a state during an action does not cut it short; the choice takes effect when the
    // action ends.
    animator.SetInteger("state", 1);
    Run(0.9);
    animator.SetTrigger("growl");
    EXPECT_EQ(animator.StateName(), "growl");
    // The action is over 1.1 seconds after its first trigger, so the second one at 0.9 did not
    // start it afresh.
    Run(0.2);
    EXPECT_EQ(animator.StateName(), "Walk");
}

TEST_F(AnimatorTest, AnUnwantedTriggerDoesNotCancelALaterAction) {
    Animator& animator = Animate([](AnimatorController& controller) {
        controller.State("Grounded", {}).Action("Dig", {});
        controller.Transition("Dig", "Grounded", {Condition::Trigger("Back")});
    });
    // Nothing in Grounded waits for this trigger. If it were kept, it would end the later Dig at
    // once.
    animator.SetTrigger("Back");
    Step();
    animator.SetTrigger("Dig");
    Step(5);
    EXPECT_EQ(animator.StateName(), "Dig");
    animator.SetTrigger("Back");
    // A trigger that fits a transition changes the state immediately, with no step in between.
    EXPECT_EQ(animator.StateName(), "Grounded");
}

TEST_F(AnimatorTest, BlendsByAParameter) {
    Animator& animator = Animate([](AnimatorController& controller) {
        controller.Blend("Grounded", "Forward", {{0, Lifted(1)}, {0.5f, Lifted(2)}, {1, Lifted(6)}});
    });
    // Values outside the range stick to the nearest end. Between two points the lift is mixed:
    // 0.75 lies midway between 0.5 and 1, which gives (2 + 6) / 2 = 4.
    for (const auto [forward, lift] : {std::pair(-1.0f, 1.0f), {0.25f, 1.5f}, {0.75f, 4.0f}, {3.0f, 6.0f}}) {
        animator.SetFloat("Forward", forward);
        Step();
        EXPECT_NEAR(Lift(), lift, kClose) << forward;
    }
}

TEST_F(AnimatorTest, AFigureOutOfSightKeepsTimeButIsPosedOnlyWhenDrawn) {
    auto& renderer = figure.Add<JointedRenderer>();
    Animator& animator = Animate([](AnimatorController& controller) {
        controller.State("Walk", {.pose = [](float phase, Pose& pose) { pose["Head"].offset.y = phase; },
                                  .events = {{0, "left"}, {0.5f, "right"}}});
    });
    animator.speed = 2;
    // At double speed 0.7 seconds cover 1.4 rounds, which pass the marks at 0, 0.5 and the next
    // round's 0. The move count follows the 42 frames and not the speed.
    Run(0.7);
    EXPECT_THAT(witness.events, ElementsAre("left", "right", "left"));
    EXPECT_EQ(witness.moves, 42);
    EXPECT_NEAR(animator.NormalizedTime(), 1.4f, kClose);
    EXPECT_EQ(Lift(), 0);

    // Calling the renderer's hook poses the figure as drawing would, at phase 0.4 of the second
    // round.
    renderer.beforePose();
    EXPECT_NEAR(Lift(), 0.4f, kClose);
}

TEST_F(AnimatorTest, KeyFramesEaseAndTheirEventMayDestroyThePlayer) {
    const Ref<ClipPlayer> player = figure.Add<ClipPlayer>();
    int ends = 0;
    KeyframeClip clip;
    // The delay moves the keys to 1 and 2 seconds, but the first key's height of -7 applies from
    // the start, a lift of -8.
    clip.Position(head, Curve<Vec3>{{0, {0, -7, 0}}, {1, {0, 1, 0}}}.Delayed(1)).Event(2.5f, [&] {
        ++ends;
        // Destroys the player from inside its own playback, which must neither crash nor let the
        // event fire again.
        player->DestroyComponent();
    });
    player->Play(clip);
    EXPECT_EQ(Lift(), -8);
    Run(1.25);
    // A quarter of the way in time is 3/16 - 2/64 = 0.15625 of the 8 units, or 1.25, because the
    // curve eases in; a straight line would have covered 2.
    EXPECT_NEAR(Lift(), -6.75f, kClose);
    Run(2);
    EXPECT_EQ(Lift(), 0);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player);
}

TEST_F(AnimatorTest, AClipInPlayShowsWhereItLeavesItsTargetsForAMomentOnly) {
    auto& player = figure.Add<ClipPlayer>();
    player.Play(KeyframeClip().Position(head, {{0, {0, -7, 0}}, {1, {0, 3, 0}}}));
    Run(0.5);
    const float midway = Lift();
    float seen = 0;
    // The head is put at the clip's last key, height 3, while the function runs, and then returned
    // to where it was midway.
    player.LookAtTheEnd([&] { seen = Lift(); });
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(Lift(), midway);
    Run(1);
    head.SetLocalPosition({0, 5, 0}); // moved by another hand once the clip is done
    // A finished clip no longer owns its target, so the later move to 5 must be seen and kept.
    player.LookAtTheEnd([&] { seen = Lift(); });
    EXPECT_EQ(seen, 4);
    EXPECT_EQ(Lift(), 4);
}

TEST_F(AnimatorTest, ALoopingClipPlaysUntilStopped) {
    int rounds = 0;
    KeyframeClip clip;
    // Event hands back the clip itself, so the flag lands on the clip that is played. Its one
    // event at 0.5 seconds also sets the length of a round, giving rounds at 0.5, 1 and 1.5.
    clip.Event(0.5f, [&] { ++rounds; }).loops = true;
    auto& player = figure.Add<ClipPlayer>(clip);
    player.Play();
    Run(1.7);
    player.Stop();
    Run(1);
    EXPECT_EQ(rounds, 3);
}

} // namespace

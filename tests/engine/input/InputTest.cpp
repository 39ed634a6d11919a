/*
 * Feeds raw presses, moves and releases to Input and checks what the world sees frame by frame.
 * Events are queued between frames and Watch steps the scene to collect the phases, while a
 * counter on fingerTap shows which presses counted as taps.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

using namespace Engine;

namespace {

class InputTest : public EngineTest {
protected:
    InputTest() {
        // The input member is declared further down but is initialized before this body runs.
        input.fingerTap.Add([this](const Touch&) { ++taps; });
    }

    /// The phases that the world sees over the next frames.
    std::vector<TouchPhase> Watch(int frames) {
        std::vector<TouchPhase> phases;
        for (int i = 0; i < frames; ++i) {
            Step();
            for (const Touch& touch : input.Touches())
                phases.push_back(touch.phase);
        }
        return phases;
    }

    Input& input = Service<Input>();
    int taps = 0;
};

using enum TouchPhase;

TEST_F(InputTest, TwoClicksWithinOneFrameAreBothSeen) {
    for (int i = 0; i < 2; ++i) {
        input.Press(0, {10, 10});
        input.Release(0);
    }
    // Each phase gets a frame of its own even though all four events came at once; the two spare
    // frames show that nothing follows.
    EXPECT_EQ(Watch(6), (std::vector{Began, Ended, Began, Ended}));
    EXPECT_EQ(taps, 2);
}

TEST_F(InputTest, ADragAddsUpItsMovesAndIsNoTap) {
    Vec2 dragged{0};
    input.dragged.Add([&](Vec2 delta) { dragged += delta; });
    input.Press(0, {10, 10});
    input.Move(0, {30, 10});
    input.Move(0, {40, 50});
    // Both moves fall into one frame and are seen as a single Moved, with a sum of (40, 50) - (10,
    // 10) = (30, 40).
    EXPECT_EQ(Watch(3), (std::vector{Began, Moved, Stationary}));
    EXPECT_EQ(dragged, Vec2(30, 40));
    input.Release(0);
    EXPECT_EQ(Watch(2), std::vector{Ended});
    EXPECT_EQ(taps, 0);
}

// Seen moved for a frame, a quick drag can steer before it ends; a finger that has moved before ends at once.
TEST_F(InputTest, AFingerThatLiftsAsItMovesIsSeenMovedFirstOnlyOnItsFirstMove) {
    for (const bool movedBefore : {false, true}) {
        SCOPED_TRACE(movedBefore ? "moved before" : "first move");
        input.Press(0, {10, 10});
        Step();
        if (movedBefore) {
            input.Move(0, {20, 10});
            Step();
        }
        input.Move(0, {40, 10});
        input.Release(0);
        EXPECT_EQ(Watch(3), (movedBefore ? std::vector{Ended} : std::vector{Moved, Ended}));
    }
}

TEST_F(InputTest, AClaimedFingerNeverReachesTheWorldButItsNextPressDoes) {
    // The claim is made before the world looks at the touches, so it does not even see Began.
    input.beforeWorld.Add([&] { input.Claim(0); });
    input.Press(0, {10, 10});
    input.Release(0);
    EXPECT_TRUE(Watch(3).empty());
    EXPECT_EQ(taps, 0);

    input.beforeWorld.Clear();
    input.Press(0, {10, 10});
    EXPECT_EQ(Watch(1), std::vector{Began});
    // This time the world has seen the finger begin, so it must be told of the end, and as
    // Canceled rather than Ended.
    input.Claim(0);
    EXPECT_EQ(Watch(3), std::vector{Canceled});
    // The finger is still down and stays listed here, although the world no longer sees it.
    EXPECT_EQ(input.AllTouches().size(), 1U);
}

TEST_F(InputTest, CancellingLetsGoOfEverythingWithoutATap) {
    input.Press(0, {10, 10});
    input.SetKey(Key::C, true);
    Step();
    input.CancelAll();
    // The real release arrives after the cancel and must add neither an Ended nor a tap.
    input.Release(0);
    EXPECT_EQ(Watch(3), std::vector{Canceled});
    EXPECT_FALSE(input.IsHeld(Key::C));
    EXPECT_EQ(taps, 0);
}

} // namespace

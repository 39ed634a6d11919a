/*
 * Checks how tweens and sequences move an object through time and when they call back. Each test
 * starts them on a box, lets the runtime run for a set time, and compares the position or scale
 * with a value worked out by hand. Callbacks leave notes in a shared list, so their order and
 * number can be checked as well.
 */
#include "engine/tween/Tweens.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

constexpr float kClose = 1e-3f;

class TweenTest : public EngineTest {
protected:
    float X() const { return box.Position().x; }
    // The returned callback refers to the fixture and holds its own copy of the text.
    std::function<void()> Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }

    Object& box = Object::Create("Box");
    std::vector<std::string> notes;
};

TEST_F(TweenTest, PlaysAtOnceEasingOutAndCompletesOnce) {
    const Tween tween = Tweens::MoveX(box, 8, 1).OnComplete(Note("done"));
    Run(0.5);
    // The default easing is fast at first: halfway through the time, 1 - 0.5 * 0.5 = 0.75 of the
    // way is done, which is 6 of 8.
    EXPECT_NEAR(X(), 6, kClose);
    Run(0.5);
    EXPECT_EQ(X(), 8);
    EXPECT_FALSE(tween.IsActive());
    Run(1);
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, ReadsItsStartValueWhenItsTurnComes) {
    Tweens::MoveX(box, 20, 1).Eased(Ease::Linear).Delay(1);
    Run(0.5);
    box.SetPosition({10, 0, 0});
    Run(1);
    // The box was moved to 10 during the delay. The tween starts there after 1 second, and half a
    // second later it is midway between 10 and 20.
    EXPECT_NEAR(X(), 15, kClose);
}

TEST_F(TweenTest, FromJumpsAtOnceEvenAsALaterStep) {
    // The scale jumps to 0 when the step is built, a second before its turn, and the step then
    // leads back to the scale of 1 that it found.
    Sequence(box).Wait(1).Append(Tweens::Scale(box, 0, 1).From());
    EXPECT_EQ(box.LocalScale(), Vec3(0));
    Run(2);
    EXPECT_EQ(box.LocalScale(), Vec3(1));
}

TEST_F(TweenTest, LoopsRestartOrTurnBack) {
    Object& other = Object::Create("Other");
    // An endless tween has no end to jump to, so Complete changes nothing: at 1.25 seconds the box
    // is a quarter into its second loop. The other is a quarter of its way back then, at 3.
    Tweens::MoveX(box, 4, 1).Eased(Ease::Linear).Loops(kForever).Complete();
    Tweens::MoveX(other, 4, 1).Eased(Ease::Linear).Yoyo(2).OnComplete(Note("back"));
    Run(1.25);
    EXPECT_NEAR(X(), 1, kClose);
    EXPECT_NEAR(other.Position().x, 3, kClose);
    Run(1);
    EXPECT_EQ(other.Position().x, 0);
    EXPECT_THAT(notes, ElementsAre("back"));
}

TEST_F(TweenTest, PausesKillsAndCompletes) {
    Tween tween = Tweens::MoveX(box, 10, 1).Eased(Ease::Linear).OnComplete(Note("killed"));
    tween.Pause();
    Run(1);
    tween.Play();
    Run(0.5);
    tween.Kill();
    // Completing a killed tween has no effect: the box stays at 5 and no "killed" is noted.
    tween.Complete();
    Run(1);
    EXPECT_NEAR(X(), 5, kClose);

    Sequence(box).Call(Note("first")).Append(Tweens::MoveX(box, 7, 5)).OnComplete(Note("last")).Complete();
    EXPECT_EQ(X(), 7);
    EXPECT_THAT(notes, ElementsAre("first", "last"));
}

TEST_F(TweenTest, RunsWhileItsObjectIsOffAndDiesWithIt) {
    Object& part = Object::Create("Part");
    box.SetActive(false);
    Tweens::MoveX(part, 1, 1).OnComplete(Note("part"));
    // The sequence belongs to the box, which is off but alive. It passes over the step whose
    // object is gone and still reaches its call, while the tween on the destroyed part ends
    // without one.
    Sequence(box).Append(Tweens::MoveY(part, 1, 1)).Call(Note("sequence"));
    part.Destroy();
    Run(1.1);
    EXPECT_THAT(notes, ElementsAre("sequence"));
}

TEST_F(TweenTest, ASequenceKeepsItsOrderWithinOneLongFrame) {
    Sequence(box)
        .Append(Tweens::MoveX(box, 1, 0.05f))
        .Join(Tweens::MoveY(box, 2, 0.1f))
        .Call([this] { notes.push_back(box.Position() == Vec3(1, 2, 0) ? "arrived" : "early"); })
        .Append(Tweens::MoveX(box, 3, 0.4f).Eased(Ease::Linear))
        .CallAt(0.01f, Note("inserted"));
    // A single frame of 0.3 seconds covers several steps. The first group ends at 0.1 with its
    // longer member, so the last move has had 0.2 of its 0.4 seconds and stands midway from 1 to
    // 3.
    runtime->Step(0.3);
    EXPECT_THAT(notes, ElementsAre("inserted", "arrived"));
    EXPECT_NEAR(X(), 2, kClose);
}

TEST_F(TweenTest, ALoopingSequenceRewindsAndCallsBackEachTime) {
    Sequence(box).Wait(0.5f).Append(Tweens::MoveX(box, 9, 0.5f)).Call(Note("end")).Loops(kForever);
    // One loop takes a second, so this ends in the wait of the third, with the box back at its
    // start.
    Run(2.25);
    EXPECT_EQ(X(), 0);
    EXPECT_THAT(notes, ElementsAre("end", "end"));
}

TEST_F(TweenTest, ACallbackMayReplaceItsOwnSequenceOrThrow) {
    Sequence sequence(box);
    sequence
        .Call([&] {
            // The sequence is killed and its handle reassigned while its own callback is still
            // running; the call after it must not happen.
            sequence.Kill();
            sequence = Sequence(box).Call(Note("replacement"));
        })
        .Call(Note("never"));
    Tweens::After(box, 0, [] { throw std::runtime_error("oops"); });
    Tweens::After(box, 0, Note("neighbour"));
    Step(3);
    EXPECT_THAT(notes, ElementsAre("neighbour", "replacement"));
    EXPECT_EQ(exceptions.Count("Box"), 1);
    exceptions.Clear();
}

TEST_F(TweenTest, SpinsAWholeTurnAndJumpsAnArc) {
    Tweens::Spin(box, {0, 360, 0}, 1).Eased(Ease::Linear);
    Tweens::Jump(box, {4, 2, 0}, 5, 1).Eased(Ease::Linear);
    Run(0.5);
    EXPECT_NEAR(box.Forward().z, -1, kClose);
    // Half of the way to (4, 2) is (2, 1), and the arc adds its full height of 5 there.
    EXPECT_NEAR(glm::distance(box.Position(), Vec3(2, 6, 0)), 0, kClose);
}

} // namespace

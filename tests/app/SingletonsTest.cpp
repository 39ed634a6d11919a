/*
 * Checks how a component singleton is found or made, and when delayed and repeated calls run.
 */
#include "app/DelayToInvoke.h"
#include "app/SingletonMono.h"
#include "support/EngineTest.h"

using namespace TWGame;

namespace TWGame {
// Stands outside any unnamed namespace because the name of the object made for it spells out the
// qualified type.
class Lonely : public ZOLT::Utility::SingletonMono<Lonely> {};
} // namespace TWGame

using SingletonsTest = EngineTest;

TEST_F(SingletonsTest, AComponentSingletonIsFoundInTheSceneOrElseMade) {
    Lonely& placed = Object::Create("Scene").Add<Lonely>();
    EXPECT_EQ(&Lonely::Instance(), &placed);

    placed.GetObject().Destroy();
    Step();
    EXPECT_EQ(Lonely::Instance().GetObject().Name(), "(singleton) TWGame::Lonely");
}

TEST_F(SingletonsTest, DelayedCallsWaitAtLeastAFrameAndLoopsRunAsOftenAsAsked) {
    std::string calls;
    // A negative delay still waits for a frame instead of calling at once.
    DelayToInvoke::DelayToInvokeBySecond([&] { calls += "s"; }, -1);
    DelayToInvoke::DelayToInvokeByFrame([&] { calls += "f"; }, 3);
    EXPECT_EQ(calls, "");
    Step(2);
    EXPECT_EQ(calls, "s");
    Step();
    EXPECT_EQ(std::exchange(calls, ""), "sf");

    DelayToInvoke::ActionLoopByCount(3, 0.1f, [&] { calls += "c"; });
    // Calls come at 0.5 and 1.0 s, and 1.5 s would be past the limit of 1.2 s. The three counted
    // calls, 0.1 s apart, are over before the first of them.
    DelayToInvoke::ActionLoopByTime(1.2f, 0.5f, [&] { calls += "t"; });
    Run(3);
    EXPECT_EQ(calls, "ccctt");
}

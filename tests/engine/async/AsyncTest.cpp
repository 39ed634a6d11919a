/*
 * Checks how timers, routines, tasks, asynchronous loads and posted work behave across frames and
 * how the life of their owner ends them. Worker supplies coroutines that belong to a component,
 * while FailSoon and Outcome belong to none, so a test can destroy the Worker and still read what
 * its awaiter got.
 */
#include "engine/assets/Assets.h"
#include "engine/async/MainThread.h"
#include "engine/async/Task.h"
#include "engine/async/Timers.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"

#include <thread>

using namespace Engine;

namespace {

class Worker : public Component {
public:
    Routine CountAsRoutine(int* count) {
        for (;; ++*count)
            co_await NextFrame();
    }

    Task<> CountAsTask(int* count) {
        for (;; ++*count)
            co_await NextFrame();
    }

    Task<int> Doubled(Task<int> source) { co_return 2 * co_await source; }
};

Task<int> FailSoon() {
    co_await Seconds(0.1);
    throw std::runtime_error("late failure");
}

// Turns a value, a failure or a cancellation into text, so that one comparison covers all three.
Task<std::string> Outcome(Task<int> task) {
    try {
        co_return std::to_string(co_await task);
    } catch (const std::exception& error) {
        co_return error.what();
    }
}

class AsyncTest : public EngineTest {
protected:
    Object& object = Object::Create("Worker");
    Worker& worker = object.Add<Worker>();
};

} // namespace

TEST_F(AsyncTest, ATimerKeepsItsBeatWhileItsOwnerIsInactiveAndEndsWithIt) {
    int ticks = 0;
    Every(worker, 1, 0.25, [&] { ++ticks; });
    object.SetActive(false);
    Run(100);
    // The first tick comes at 1 s and the other 99 s hold 396 beats of 0.25 s, which makes 397.
    EXPECT_EQ(ticks, 397);

    object.Destroy();
    Run(1);
    EXPECT_EQ(ticks, 397);
    EXPECT_EQ(RunningTimerCount(), 0);
}

TEST_F(AsyncTest, ATimerSurvivesItsExceptionAndCanCancelItself) {
    int ticks = 0;
    Timer timer;
    // The handler captures the variable by reference, so by the time it runs it finds the handle
    // assigned here.
    timer = EveryFrame(worker, [&] {
        if (++ticks == 1)
            throw std::runtime_error("once");
        timer.Cancel();
    });
    Step(5);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(exceptions.Count("once"), 1);
    exceptions.Clear();
}

TEST_F(AsyncTest, ARoutineEndsOnDeactivationAndATaskOnlyOnDestruction) {
    int routineFrames = 0;
    int taskFrames = 0;
    worker.CountAsRoutine(&routineFrames);
    worker.CountAsTask(&taskFrames);
    Step(2);
    object.SetActive(false).SetActive(true);
    Step(2);
    object.Destroy();
    Step(3);
    // The routine ended at the switch off and on, though no frame passed between the two, and it
    // does not start again.
    EXPECT_EQ(routineFrames, 2);
    // Two frames, two more after the reactivation, and one after Destroy, which lets the task see
    // one last frame.
    EXPECT_EQ(taskFrames, 5);
}

TEST_F(AsyncTest, AnAwaiterGetsTheResultTheFailureOrACancellation) {
    const Promise<int> answered;
    const Promise<int> tooLate;
    const auto result = Outcome(worker.Doubled(answered.GetTask()));
    const auto failure = Outcome(worker.Doubled(FailSoon()));
    const auto orphan = Outcome(worker.Doubled(tooLate.GetTask()));
    answered.Resolve(21);
    Run(0.2);
    object.Destroy();
    Step();
    // The owner is gone by now, so this late answer must not replace the cancellation that the
    // awaiter already has.
    tooLate.Resolve(1);

    EXPECT_EQ(result.Result(), "42");
    EXPECT_EQ(failure.Result(), "late failure");
    EXPECT_EQ(orphan.Result(), CancelledError().what());
}

TEST_F(AsyncTest, AFailureThatNobodyAwaitsIsLogged) {
    FailSoon();
    Run(0.2);
    EXPECT_EQ(exceptions.Count("late failure"), 1);
    exceptions.Clear();
}

TEST_F(AsyncTest, AnAsynchronousLoadEndsInALaterFrameAndNotUnderADeadParent) {
    Service<Assets>().AddTemplate("Thing", [](Object&) {});
    Object& doomed = Object::Create("Doomed");
    // Starting the loads from a timer puts them inside a frame. The first Step starts them, and
    // the second is the earliest that may show the object.
    After(0, [&] {
        InstantiateAsync("Thing", &object);
        InstantiateAsync("Thing", &doomed);
        doomed.Destroy();
    });
    Step();
    EXPECT_EQ(object.Find("Thing"), nullptr);
    Step();
    EXPECT_NE(object.Find("Thing"), nullptr);
}

TEST_F(AsyncTest, WorkFromAnotherThreadRunsOnTheMainOne) {
    std::thread::id ranOn;
    // The inbox is fetched while the lambda is made, on the main thread; the other thread only
    // posts to it. The join makes sure that the post is there before Step.
    std::thread([&, inbox = Service<MainThread>().Inbox()] {
        inbox->Post([&] { ranOn = std::this_thread::get_id(); });
    }).join();
    Step();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

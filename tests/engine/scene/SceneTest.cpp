/*
 * Drives the engine's scene layer through whole frames and checks what its objects, components,
 * handles and clock do. Components that log their callbacks write into one list owned by the
 * fixture, and the tests compare that list with the expected order or count. Most effects, such as
 * destruction, scene activation and timers, show only once a frame has been stepped, so the checks
 * before and after a step differ on purpose.
 */
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Assets.h"
#include "engine/async/Task.h"
#include "engine/async/Timers.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

namespace {

using Calls = std::vector<std::string>;

class Recorder : public Component {
public:
    explicit Recorder(Calls& calls) : calls_(calls) {}

    // Awake reads this handle, so the log shows whether it was set before the component woke.
    Ref<Object> wired;

private:
    void Awake() override { calls_.emplace_back(wired ? "awake, wired" : "awake"); }
    void OnEnable() override { calls_.emplace_back("enable"); }
    void Start() override { calls_.emplace_back("start"); }
    void FixedUpdate() override { calls_.emplace_back("fixed"); }
    void Update() override { calls_.emplace_back("update"); }
    void LateUpdate() override { calls_.emplace_back("late"); }
    void OnDisable() override { calls_.emplace_back("disable"); }
    void OnDestroy() override { calls_.emplace_back("destroy"); }

    Calls& calls_;
};

class Thrower : public Component {
    void Update() override { throw std::runtime_error("oops"); }
};

class SceneTest : public EngineTest {
protected:
    Calls calls;
};

// The caller drops the returned task, yet the routine still resumes in the next frame. The list is
// passed by pointer and must outlive that suspension.
Task<> NoteNextFrame(Calls* calls) {
    co_await NextFrame();
    calls->emplace_back("routine");
}

// The values fit a bit mask of overridden frame callbacks: Update alone gives 2, and FixedUpdate,
// Update and LateUpdate together give 1 + 2 + 4 = 7. Awake, Start and the other callbacks add
// nothing.
static_assert(FrameCallsOf<Component>() == 0 && FrameCallsOf<Thrower>() == 2 && FrameCallsOf<Recorder>() == 7);

} // namespace

TEST_F(SceneTest, ATemplateIsWiredBeforeItWakesAndAFrameRunsInOrder) {
    Service<Assets>().AddTemplate("Things/Thing", [this](Object& root) {
        auto& recorder = root.Add<Recorder>(calls);
        // Set after Add returns, so "awake, wired" can appear only if waking is held back until
        // the template function has finished.
        recorder.wired = root.AddChild("Later");
    });
    Object& thing = Instantiate("Things/Thing");
    // The exchange empties the log, leaving the later check with the calls of the stepped frame
    // alone.
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("awake, wired", "enable"));

    After(0, [&] {
        calls.emplace_back("timer");
        // Destruction is deferred: tween, animation and late still run after the timer, and
        // disable and destroy come last, after draw.
        thing.Destroy();
    });
    const auto note = [this](const char* call) { return [this, call] { calls.emplace_back(call); }; };
    runtime->On(Phase::Draw, note("draw"));
    thing.Add<ClipPlayer>().Play(KeyframeClip().Event(0, note("animation")));
    Tweens::After(thing, 0, note("tween"));
    runtime->On(Phase::Physics, note("physics"));
    runtime->On(Phase::Input, note("input"));
    NoteNextFrame(&calls);
    // A step of 0.041 holds two fixed steps, so the fixed and physics pair appears twice while
    // update appears once.
    runtime->Step(0.041);
    EXPECT_THAT(calls, ElementsAre("input", "start", "fixed", "physics", "fixed", "physics", "update", "timer",
                                   "routine", "tween", "animation", "late", "draw", "disable", "destroy"));
}

TEST_F(SceneTest, AComponentWakesWhenFirstActiveAndIsVisitedOnceHoweverOftenItIsSwitched) {
    Object& parent = Object::Create("Parent").SetActive(false);
    parent.AddChild("Child").Add<Recorder>(calls);
    Step();
    EXPECT_TRUE(calls.empty());

    for (int round = 0; round < 2; ++round) {
        // Ending active after a double switch must still give one update per round, hence two in
        // all, but a single awake and start.
        parent.SetActive(true).SetActive(false).SetActive(true);
        Step();
        parent.SetActive(false);
    }
    EXPECT_EQ(std::ranges::count(calls, "awake"), 1);
    EXPECT_EQ(std::ranges::count(calls, "start"), 1);
    EXPECT_EQ(std::ranges::count(calls, "update"), 2);
}

TEST_F(SceneTest, AHandleEmptiesAtTheEndOfTheFrameAndThenThrows) {
    const Ref<Object> parent = Object::Create("Parent");
    const Ref<Thrower> below = parent->AddChild("Child").SetActive(false).Add<Thrower>();
    parent->Destroy();
    // Destroying twice before the frame ends is harmless, and the handle below stays valid until
    // the step.
    parent->Destroy();
    EXPECT_TRUE(below);

    Step();
    EXPECT_FALSE(below);
    EXPECT_THROW(parent->Name(), EmptyRefError);
    EXPECT_EQ(Service<World>().ObjectCount(), 0);
}

TEST_F(SceneTest, TagsFindActiveObjectsOnlyAndPathsFindAll) {
    Object& root = Object::Create("Root");
    // Leaf is not switched off itself; its inactive parent Branch hides it from the tag search
    // until it moves under the root.
    Object& leaf = root.AddChild("Branch").SetActive(false).AddChild("Leaf").SetTag("Green");
    EXPECT_EQ(Object::FindWithTag("Green"), nullptr);
    EXPECT_EQ(root.Find("Branch/Leaf"), &leaf);

    leaf.SetParent(&root);
    EXPECT_EQ(Object::FindWithTag("Green"), &leaf);
}

TEST_F(SceneTest, AnExceptionIsLoggedWithItsObjectAndTheFrameGoesOn) {
    Object::Create("Culprit").Add<Thrower>();
    Object::Create("Next").Add<Recorder>(calls);
    Step();
    EXPECT_THAT(exceptions.Lines(), ElementsAre("Exception in Culprit: oops"));
    EXPECT_THAT(calls, testing::Contains("update"));
    exceptions.Clear();
}

TEST_F(SceneTest, AChildFollowsItsParentAndKeepsItsPlaceWhenItLeaves) {
    Object& parent = Object::Create("Parent");
    Object& child = parent.AddChild("Child", {0, 0, 1});
    EXPECT_EQ(child.Position(), kForward);

    parent.SetLocalPosition({10, 0, 0}).SetLocalEuler({0, 90, 0}).SetLocalScale(2);
    child.SetParent(nullptr);
    // The child's offset (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and
    // moved by 10 to (12, 0, 0). The tolerance absorbs rounding in the rotation.
    EXPECT_LT(glm::distance(child.Position(), Vec3(12, 0, 0)), 1e-4);
    EXPECT_NEAR(child.LocalScale().x, 2, 1e-4);
}

TEST_F(SceneTest, ASceneWaitsForLeaveToActivate) {
    Service<Assets>().AddTemplate("Park", [this](Object& root) { root.Add<Recorder>(calls); });
    Scenes& scenes = Service<Scenes>();
    const Ref<SceneLoad> load = scenes.LoadAsync("Park");
    load->allowActivation = false;
    // However many frames pass, loading stops at kReady and no component wakes while activation is
    // withheld.
    Step(5);
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    EXPECT_TRUE(calls.empty());

    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->isDone && scenes.IsLoaded("Park"));

    scenes.Unload("Park");
    Step();
    EXPECT_FALSE(scenes.IsLoaded("Park"));
}

TEST_F(SceneTest, TheClockCapsALongFrameStopsInTheBackgroundAndStartsAgainWithEachLaunch) {
    runtime->Step(60);
    runtime->SetPaused(true);
    Run(1);
    // The step of 60 counts only as kLongestFrame, and the paused run adds nothing.
    EXPECT_EQ(Time::Now(), FrameClock::kLongestFrame);

    const Ref<Object> survivor = Object::Create("Survivor");
    // Replacing the runtime ends its world, so the old handle reads as empty and the new clock
    // starts at zero.
    runtime.emplace();
    EXPECT_FALSE(survivor);
    EXPECT_EQ(Time::Now(), 0);
    EXPECT_EQ(Service<World>().ObjectCount(), 0);
}

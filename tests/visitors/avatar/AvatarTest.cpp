#include "content/avatar/Avatar.h"

#include "app/GameCenter.h"
#include "content/Catalogue.h"
#include "content/scene/Solids.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"
#include "visitors/avatar/CharacterManager.h"
#include "visitors/avatar/NormalCharacterController.h"

#include <algorithm>

namespace TWGame {
namespace {

constexpr float kSpeed = 9;
constexpr Vec2 kThumbDown{200, 300};

// The avatar on a wide floor at height 3, steered by touches.
class AvatarTest : public EngineTest {
protected:
    AvatarTest() {
        Content::RegisterAll(Service<Assets>());
        Object::Create("Park", nullptr, [this](Object& park) {
            park.Add<GameCenter>();
            scenery = park.AddChild("Scenery");
            Content::AddSolidBox(*scenery, "Floor", {0, 1.5f, 0}, {200, 3, 200});
            root = Content::AddAvatar(park).SetPosition({0, 3, 0});
        });
        Hub().TryChangeTouchActiveStatus(true);
        Run(0.5);
    }

    static CharacterManager& Hub() { return *Park().characterManager; }
    static NormalCharacterController& Avatar() { return Hub().CurrentNormalCharacterController(); }
    Vec3 Velocity() const { return root->Require<RigidBody>().velocity; }
    void ExpectVelocity(Vec3 expected) const { EXPECT_LT(glm::distance(Velocity(), expected), 0.05f); }

    void Drag(Vec2 offset, int finger = 0) {
        if (fingersDown.insert(finger).second) {
            input.Press(finger, kThumbDown);
            Step();
        }
        input.Move(finger, kThumbDown + offset);
        Run(0.1);
    }

    void Lift(int finger = 0) {
        fingersDown.erase(finger);
        input.Release(finger);
        Run(0.1);
    }

    Input& input = Service<Input>();
    std::set<int> fingersDown;
    Ref<Object> scenery;
    Ref<Object> root;
};

TEST_F(AvatarTest, AnyDragBeyondTenPixelsWalksAtFullSpeedUntilTheFingerLifts) {
    Drag({10, 0});
    ExpectVelocity({0, 0, 0});
    Drag({10.5f, 0});
    ExpectVelocity({kSpeed, 0, 0});
    Drag({30, 40});
    ExpectVelocity(Vec3(0.6f, 0, 0.8f) * kSpeed);
    Drag({-3, 0});
    Run(0.3);
    ExpectVelocity(Vec3(0.6f, 0, 0.8f) * kSpeed);
    EXPECT_LT(AngleBetween(Avatar().GetObject().Forward(), {0.6f, 0, 0.8f}), 5);
    EXPECT_EQ(root->Rotation(), kNoRotation);
    Lift();
    ExpectVelocity({0, 0, 0});
}

// A drag walks the avatar as long as the finger is held beyond the dead zone, and not a step further once it lifts:
// also where frames are long, as on a busy phone, when each frame holds many physics steps, and where the finger is
// still moving as it lifts, as a mouse is to the last. A drag so quick that the finger moves and lifts within one frame
// walks the avatar for a frame: on a busy phone it moved her not at all.
TEST_F(AvatarTest, ADragWalksForAsLongAsTheFingerIsHeldAndTheAvatarStopsInTheFrameThatItLifts) {
    struct Case {
        float pixels;
        double heldSeconds;
        double frameSeconds;
        bool movingAsItLifts = false;
    };
    for (const auto& [pixels, heldSeconds, frameSeconds, movingAsItLifts] :
         {Case{10, 0.6, kFrame}, Case{10.5f, 0.1, kFrame}, Case{15, 0.05, kFrame}, Case{40, 0.3, kFrame},
          Case{10.5f, 0.2, 0.2}, Case{25, 0.4, 0.2}, Case{50, 0.6, 0.2}, Case{30, 0.1, 0.1}, Case{43, 0, 0.2},
          Case{8, 0, 0.2}, Case{25, 0.4, 0.2, true}, Case{50, 0.6, 0.1, true}}) {
        SCOPED_TRACE(testing::Message() << pixels << " px for " << heldSeconds << " s in frames of " << frameSeconds
                                        << (movingAsItLifts ? ", moving as it lifts" : ""));
        const auto frames = [&](double seconds) {
            for (long frame = std::lround(seconds / frameSeconds); frame > 0; --frame)
                runtime->Step(frameSeconds);
        };
        root->SetPosition({0, 3, 0});
        Run(0.2);
        input.Press(0, kThumbDown);
        frames(frameSeconds);
        input.Move(0, kThumbDown + Vec2(pixels, 0));
        frames(heldSeconds);
        if (movingAsItLifts)
            input.Move(0, kThumbDown + Vec2(pixels + 5, 0));
        input.Release(0);
        frames(heldSeconds > 0 ? frameSeconds : 2 * frameSeconds);
        const float walked = root->Position().x;
        const float expected = pixels > 10 ? kSpeed * static_cast<float>(std::max(heldSeconds, frameSeconds)) : 0;
        EXPECT_NEAR(walked, expected, 1.5f * kSpeed * Time::kFixedDelta); // within a physics step
        ExpectVelocity({0, 0, 0});
        frames(0.6);
        EXPECT_NEAR(root->Position().x, walked, 0.01f);
    }
}

TEST_F(AvatarTest, ASecondFingerSteersOnlyOnceTheFirstHasLiftedAndFromWhereItIsThen) {
    Drag({50, 0});
    Drag({0, 100}, 1);
    ExpectVelocity({kSpeed, 0, 0});
    Lift();
    ExpectVelocity({0, 0, 0});
    Drag({0, 70}, 1);
    ExpectVelocity({0, 0, -kSpeed});
}

TEST_F(AvatarTest, TouchIsOnWhileNoDialogHoldsItOffAndEveryChangeStopsTheAvatar) {
    Drag({50, 0});
    for (const auto& [change, walks] :
         {std::pair{false, false}, {false, false}, {true, false}, {true, true}, {true, true}, {false, true}}) {
        Hub().TryChangeTouchActiveStatus(change);
        ExpectVelocity({0, 0, 0});
        Run(0.1);
        EXPECT_EQ(Hub().IsCurrentCharacterMoving(), walks);
    }
}

// As when a mini-game ends under a stroking finger: the fingers that are down then, steering or not, walk the avatar
// no more, and the next touch does.
TEST_F(AvatarTest, FingersSetAsideSteerNoMoreUntilTheyLift) {
    Drag({50, 0});
    Drag({0, 60}, 1);
    Hub().SetAsideFingersDown();
    Run(0.1);
    ExpectVelocity({0, 0, 0});
    Drag({80, 0});
    Lift();
    Drag({0, 120}, 1);
    ExpectVelocity({0, 0, 0});
    Lift(1);
    Drag({0, 50});
    ExpectVelocity({0, 0, kSpeed});
}

TEST_F(AvatarTest, ItHopsThroughAFenceAtReducedSpeed) {
    Content::AddFence(*scenery, {8, 3.75f, 0}, {0.4f, 1.5f, 20});
    Drag({50, 0});
    ASSERT_TRUE(RunUntil([] { return Avatar().IsAcrossing(); }, 2));
    Run(0.1);
    ExpectVelocity({kSpeed * 0.6f, 0, 0});
    Run(0.6);
    EXPECT_GT(root->Position().x, 9);
    ExpectVelocity({kSpeed, 0, 0});
}

// Pushed slantwise into a fence or a gate's posts, the avatar slides on past them, as at a wall: a long drag walks it
// a long way.
TEST_F(AvatarTest, ItSlidesOnPastFencesAndTheTurnstilesPosts) {
    constexpr Vec3 kGate{40, 3, 0};
    Content::AddFence(*scenery, {-20, 3.85f, 5}, {30, 1.7f, 0.4f});
    Instantiate("Models/Constructions/gate_1", &*scenery).SetPosition(kGate);
    struct Case {
        const char* what;
        Vec3 start;
        Vec2 drag;
    };
    for (const auto& [what, start, drag] : {
             Case{"along a fence", {-30, 3, 3}, {50, 50}},
             Case{"into a fence", {-25, 3, 3}, {10, 50}},
             Case{"past a turnstile's post", kGate + Vec3(2.58f - 1.2f, 0, -4), {15, 50}},
             Case{"past the other post", kGate + Vec3(4.95f + 1.2f, 0, -4), {-15, 50}},
             Case{"into the booth", kGate + Vec3(7, 0, -7), {8, 50}},
         }) {
        SCOPED_TRACE(what);
        root->SetPosition(start);
        Run(0.2);
        Drag(drag);
        Run(1.4);
        const float walked = glm::length(Vec2(root->Position().x - start.x, root->Position().z - start.z));
        EXPECT_GT(walked, 0.5f * kSpeed * 1.5f);
        Lift();
    }
}

// Walking north along a shop's side past the tree in its yard, she was caught between the trunk and the wall, which
// stood too close for her to pass and too far apart to slip round the trunk, and stood still: up or slanting into the
// wall, she walks on by the shop. It faces south, as in the park.
TEST_F(AvatarTest, ItWalksOnAlongAShopsSidePastTheTreeInItsYard) {
    constexpr Vec3 kShop{0, 3, 20};
    constexpr float kBesideTheWall = 1.95f + 0.72f; // the hall is 3.9 wide
    Instantiate("Models/Constructions/burger_1", &*scenery).SetPosition(kShop).SetLocalEuler({0, 180, 0});
    for (const Vec2& drag : {Vec2(0, 50), Vec2(-15, 50)}) {
        SCOPED_TRACE(drag.x);
        const Vec3 start = kShop + Vec3(kBesideTheWall, 0, 0);
        root->SetPosition(start);
        Run(0.2);
        Drag(drag);
        Run(1);
        EXPECT_GT(root->Position().z - start.z, 4.5f);
        Lift();
    }
}

TEST_F(AvatarTest, ItStepsOntoAPierAndTakesASlopeBothWaysOnFootAndOnTheCar) {
    Content::AddSolidBox(*scenery, "Pier", {0, 3.25f, 5}, {8, 0.5f, 4});
    Content::AddSolidMesh(*scenery, "Slope", {{-5, 3, 10}, {5, 3, 10}, {5, 11, 27}, {-5, 11, 27}}, {0, 1, 2, 0, 2, 3});
    Content::AddSolidBox(*scenery, "Plateau", {0, 7, 37}, {10, 8, 20});
    for (const bool driving : {false, true}) {
        const auto reaches = [&](float z, float within) {
            return RunUntil(
                [&] {
                    if (driving)
                        Avatar().StartDriving();
                    EXPECT_TRUE(root->Require<RigidBody>().IsSupported() || root->Position().y < 3.6f);
                    return std::abs(root->Position().z - z) < 0.5f;
                },
                within);
        };
        Drag({0, 50});
        EXPECT_TRUE(reaches(30, 4.2f));
        EXPECT_NEAR(root->Position().y, 11, 0.05f);
        Drag({0, -50});
        EXPECT_TRUE(reaches(0, 3.8f));
    }
}

TEST_F(AvatarTest, ItCanWalkOffACrackThatItStandsAcross) {
    for (const float x : {-5.2f, 5.2f})
        Content::AddSolidBox(*scenery, "Plank", {x, 10, 0}, {10, 1, 10});
    root->SetPosition({0, 12, 0});
    Run(1);
    Drag({0, 50});
    EXPECT_GT(Velocity().z, kSpeed - 1);
}

TEST_F(AvatarTest, AFallOutOfTheWorldEndsOnTheQuay) {
    root->SetPosition({150, 3, 0});
    Run(3);
    EXPECT_LT(glm::distance(root->Position(), Vec3(-3.2f, 3, -7.5f)), 0.05f);
    Drag({50, 0});
    ExpectVelocity({kSpeed, 0, 0});
}

TEST_F(AvatarTest, ItStandsStillWhileFeedingButCanWalkWhileDigging) {
    Drag({50, 0});
    Hub().RefreshAnimationState(CharacterAnimationState::FeedDino);
    Run(0.5);
    ExpectVelocity({0, 0, 0});
    EXPECT_TRUE(Avatar().fodder->IsActive());
    Run(2.5);
    ExpectVelocity({kSpeed, 0, 0});
    EXPECT_FALSE(Avatar().fodder->IsActive());

    Hub().RefreshAnimationState(CharacterAnimationState::DigRelics);
    Run(0.5);
    ExpectVelocity({kSpeed, 0, 0});
    EXPECT_TRUE(Avatar().shovel->IsActive());
    Hub().RefreshAnimationState(CharacterAnimationState::Normal);
    EXPECT_FALSE(Avatar().shovel->IsActive());
}

TEST(WalkingMeterTest, APauseWithNoStepBeforeItDoesNotCountTheWholeGameAsWalked) {
    WalkingMeter meter;
    meter.Step(100, true);
    meter.Step(103, true);
    meter.Step(104, false);
    EXPECT_EQ(meter.Total(), 3);
    meter.RestartFromLastStep(104.25);
    EXPECT_EQ(meter.Total(), 0.25f);
    meter.ForgetLastStep();
    meter.RestartFromLastStep(500);
    EXPECT_EQ(meter.Total(), 0);
}

} // namespace
} // namespace TWGame

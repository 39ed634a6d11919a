/*
 * Runs a nest's dinosaurs frame by frame and checks how they move, what their mood makes them do
 * and how the avatar's nearness affects them. Views() follows the order in which the residents
 * were saved, so the indices match those lists. Starting moods are chosen with care: a low one
 * makes an animal stand and mope, and a very high one keeps the avatar from holding the herd.
 */
#include "dinos/creatures/DinoPresenter.h"

#include "dinos/creatures/DinoAgent.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "support/NestTest.h"
#include "world/paying/PaidPad.h"

namespace TWGame {
namespace {

using DinoStatus = DinoPresenter::DinoStatus;
using DinoPresenterTest = NestTest;

TEST_F(DinoPresenterTest, DinosaursMoveOnlyOnTheirFeetAndKeepOutOfEachOtherAndOfMounds) {
    constexpr int kFrames = 3600;
    EnterNest({{"triceratops"}, {"styracosaurus"}, {"protoceratops"}, {"triceratops"}});
    const std::vector<DinoPresenter*> herd = Views();
    const Object& watched = herd[0]->GetObject();
    const Animator& animator = *watched.GetInChildren<Animator>();
    float walked = 0;
    float slid = 0;
    int framesOverlapping = 0;
    int framesInMound = 0;
    const Vec3 mound = Object::FindWithTag(DinoAgent::kMoundTag)->Position();
    for (int frame = 0; frame < kFrames; ++frame) {
        const Vec3 before = watched.Position();
        Step();
        // The state is read after the step, so a move is booked to the state in which its frame
        // ended. The last move of a halt thus counts as slid, up to a twentieth of the walk: under
        // 3 for 60 walked.
        const bool isOnFoot = animator.IsInState("Walk") || animator.IsInState("Run");
        (isOnFoot ? walked : slid) += glm::distance(before, watched.Position());
        framesOverlapping += glm::distance(watched.Position(), herd[1]->GetObject().Position()) < 2.5f;
        // Sums over the whole herd, so one frame can add up to four towards the limit of 36.
        for (const DinoPresenter* dino : herd)
            framesInMound += glm::distance(dino->GetObject().Position(), mound) < 2;
    }
    EXPECT_GT(walked, 50);
    EXPECT_LT(slid, walked / 20) << "only the last step of a halt";
    EXPECT_LT(framesOverlapping, kFrames / 100);
    EXPECT_LT(framesInMound, kFrames / 100);
}

// Where a pad lies, as a share of the way from the nest's first point to its second.
class PadInPenTest : public NestTest, public testing::WithParamInterface<float> {};

// A pad under an animal, or only behind it as the camera sees it, hides its price; an animal held still there by the
// avatar keeps her off it.
TEST_P(PadInPenTest, DinosaursNeverStepOntoIt) {
    constexpr int kFrames = 3600;
    constexpr float kPadHalf = 1.6f;
    constexpr float kBodyShare = 0.3f; // of its length: the middle of its body, round its feet
    EnterPark([] { SaveNest({{"triceratops"}, {"protoceratops"}}); });
    const std::vector<Object*> points = Object::FindAllWithTag(NestManager::NestNavTag(kNest));
    ASSERT_GE(points.size(), 2U);
    const Vec3 middle = Lerp(points[0]->Position(), points[1]->Position(), GetParam());
    Object::Create("Board")
        .SetPosition(middle)
        .AddChild("Volume")
        .SetTag(TWConstant::UNLOCK_CONSTRUCTION_TRIGGER)
        .Add<PaidPad>()
        .halfWidth = kPadHalf;
    // Time for an animal standing where the pad appears to walk off; after this not one frame is
    // forgiven.
    Run(2.5);

    int framesOnPad = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        Step();
        for (const DinoPresenter* dino : Views()) {
            // Distance on the ground from the animal to the pad's square, zero inside it. With a
            // length of 4 the body reaches 1.2: an offset of 2.6 along x alone leaves 1.0 and
            // counts, while 2.6 along both axes leaves about 1.41 and does not.
            const Vec3 offset = dino->GetObject().Position() - middle;
            const Vec2 beyond = glm::max(glm::abs(Vec2(offset.x, offset.z)) - kPadHalf, Vec2(0));
            framesOnPad += glm::length(beyond) < dino->agent->length * kBodyShare;
        }
    }
    EXPECT_EQ(framesOnPad, 0);
}

INSTANTIATE_TEST_SUITE_P(OnTheWayBetweenTwoPointsAndOnAPoint, PadInPenTest, testing::Values(0.5f, 0.0f));

TEST_F(DinoPresenterTest, AnUnhappyDinosaurMopesUntilAnAdHasFedIt) {
    // Saved at 71 so that the first tick leaves it at 70, where it must already mope.
    EnterNest({{"triceratops", 71}});
    DinoPresenter& dino = *Views().at(0);
    ASSERT_EQ(dino.CurrentModel()->emotion, 70) << "the first tick of the park costs a point";
    const Vec3 place = dino.GetObject().Position();
    Run(2);
    EXPECT_EQ(dino.GetObject().Position(), place);
    EXPECT_TRUE(dino.needFeedBubble->IsActive());

    bool wasFed = false;
    EXPECT_TRUE(dino.FeedDino([&] { wasFed = true; }));
    EXPECT_FALSE(wasFed);
    ASSERT_TRUE(RunUntil([&] { return wasFed; }));
    Run(0.4);
    EXPECT_EQ(dino.CurrentModel()->emotion, 130);
    EXPECT_EQ(dino.countTipText->GetText(), "+60");
    EXPECT_FALSE(dino.needFeedBubble->IsActive());
    EXPECT_TRUE(RunUntil([&] { return dino.GetObject().Position() != place; }, 20));
}

TEST_F(DinoPresenterTest, AMopingDinosaurLeavesAPriceBoardFirst) {
    EnterNest({{"triceratops", 50}});
    const DinoPresenter& dino = *Views().at(0);
    const Vec3 place = dino.GetObject().Position();
    Object::Create("Board").SetTag(TWConstant::UNLOCK_CONSTRUCTION_TRIGGER).SetPosition(place);
    // The bubble may be up already when the board appears, and the wait below would then end at
    // once with the animal still there.
    Run(1);
    ASSERT_TRUE(RunUntil([&] { return dino.needFeedBubble->IsActive(); }, 30));
    EXPECT_GT(glm::distance(dino.GetObject().Position(), place), 3);
}

TEST_F(DinoPresenterTest, ADinosaurBarsTheWayOnlyUntilTheAvatarHasLeanedOnIt) {
    // At this mood it mopes on the spot, so the avatar's place in front of it stays right.
    EnterNest({{"triceratops", 50}});
    const Object& dino = Views().at(0)->GetObject();
    const auto isSolid = [&] {
        return std::ranges::any_of(dino.GetAllInChildren<Collider>(),
                                   [](const Collider* bulk) { return bulk->IsRunning() && !bulk->IsTrigger(); });
    };
    EXPECT_TRUE(isSolid());
    StandAt(dino.Position() + dino.Forward());
    EXPECT_TRUE(isSolid());
    EXPECT_TRUE(RunUntil(std::not_fn(isSolid), 2));
    StandAt({0, 3, 0});
    EXPECT_TRUE(isSolid());
}

TEST_F(DinoPresenterTest, MealsAndStrokesChangeTheMoodOfLandAnimalsOnly) {
    EnterNest({{"triceratops"}, {"archelon"}});
    // Each call asks for 100, more than any case gains, so the limits show: 60 for a meal, 25 for
    // a stroke, and a stroke goes no higher than 100, so 90 gains only 10. The archelon's mood
    // stays as it was.
    const struct {
        int dino;
        int mood;
        bool isMeal;
        int expected;
        std::string tip;
    } cases[] = {{0, 150, true, 210, "+60"},
                 {0, 60, false, 85, "+25"},
                 {0, 90, false, 100, "+10"},
                 {0, 150, false, 100, ""},
                 {1, 60, true, 60, ""}};
    for (const auto& [index, mood, isMeal, expected, tip] : cases) {
        DinoPresenter& dino = *Views().at(index);
        dino.CurrentModel()->emotion = mood;
        dino.DinoAddEmotion(100, isMeal);
        Run(0.3);
        EXPECT_EQ(dino.CurrentModel()->emotion, expected);
        EXPECT_EQ(dino.countTipGO->IsActive() ? dino.countTipText->GetText() : "", tip);
        // The tip must be gone before the next case, or its text would be read there.
        Run(1);
    }
}

TEST_F(DinoPresenterTest, TheAvatarHoldsADinosaurAndItsMatesUntilItLeavesAndAnyStrokingIsOver) {
    EnterNest({{"triceratops"}, {"protoceratops"}});
    DinoPresenter& dino = *Views().at(0);
    const DinoPresenter& mate = *Views().at(1);
    // Relies on the order of DinoStatus: values up to Run count as moving. False means the mate
    // stayed put for the full 15 seconds.
    const auto mateSetsOff = [&] { return RunUntil([&] { return mate.Status() <= DinoStatus::Run; }, 15); };

    // 181 and 180 lie on either side of the limit for being held.
    dino.CurrentModel()->emotion = 181;
    dino.PlayerEnterNearby();
    EXPECT_TRUE(mateSetsOff());
    dino.PlayerExitNearby();

    dino.CurrentModel()->emotion = 180;
    dino.PlayerEnterNearby();
    EXPECT_EQ(dino.Status(), DinoStatus::Growl);
    EXPECT_FALSE(mateSetsOff());

    // She leaves with the stroke still under way, and that alone must keep the mate held. The flag
    // is static, not one animal's own, and clearing it by hand stands for the stroke's end.
    dino.StrokeDino();
    dino.PlayerExitNearby();
    EXPECT_FALSE(mateSetsOff());
    DinoPresenter::isStrokingDino() = false;
    EXPECT_TRUE(mateSetsOff());
}

} // namespace
} // namespace TWGame

#include "ads/ADManager.h"
#include "app/net/BaseUtilities.h"
#include "app/ui/DialogManager.h"
#include "app/ui/WeakTipDialog.h"
#include "content/facilities/Billboards.h"
#include "content/facilities/CardPlacement.h"
#include "content/island/IslandPlan.h"
#include "content/ui/Buttons.h"
#include "content/ui/Element.h"
#include "content/ui/layouts/Hud.h"
#include "dinos/care/DinoInteractionDialog.h"
#include "dinos/care/StrokeDinoGamePresenter.h"
#include "dinos/creatures/DinoAgent.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/JointedRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "platform/Services.h"
#include "platform/local/AdCard.h"
#include "platform/local/LocalAdmobKit.h"
#include "platform/local/LocalMopubKit.h"
#include "support/NestTest.h"
#include "visitors/avatar/CharacterManager.h"
#include "visitors/avatar/NormalCharacterController.h"

#include <string>

using namespace TWGame;

namespace {

class DinoCareTest : public NestTest {
protected:
    static DinoInteractionDialog& Prompt() { return Dialogs().GetDinoInteractionDialog(); }
    static int& Mood() { return Dinos().UnlockedDinoModels[0]->emotion; }

    /// Stands the avatar just short of the dinosaur, looking at it, and tells whether the prompt opens.
    bool FaceDino() {
        const Object& dino = Views()[0]->GetObject();
        const Object& avatar = Park().characterManager->CurrentNormalCharacterController().GetObject();
        StandAt(dino.Position() - avatar.Forward() * 3.5f);
        return RunUntil([] { return Prompt().IsShowing(); }, 1.2);
    }

    Ref<StrokeDinoGamePresenter> BeginStroking() {
        Views()[0]->StrokeDino();
        Step(2);
        return Views()[0]->GetObject().Parent()->GetInChildren<StrokeDinoGamePresenter>();
    }

    void TapScreen(int times, double secondsAfterEach) {
        for (int tap = 0; tap < times; ++tap) {
            Service<Input>().Press(0, {270, 480});
            Service<Input>().Release(0);
            Step(2);
            Run(secondsAfterEach);
        }
    }

    /// Strokes a triceratops of mood 60 in a nest through the whole game, by the prompt's button and ten taps, and
    /// gives back its view as the camera turns back to the avatar.
    const DinoPresenter& StrokeThrough() {
        EnterNest({{"triceratops", 60}});
        EXPECT_TRUE(FaceDino());
        Tap(*Prompt().strokeButton);
        Run(1.1);
        TapScreen(10, 0.3);
        EXPECT_FALSE(DinoPresenter::isStrokingDino());
        return *Views()[0];
    }

    static void ExpectParkAsUsual() {
        EXPECT_FALSE(DinoPresenter::isStrokingDino());
        EXPECT_TRUE(Park().characterManager->IsTouchActive());
        EXPECT_TRUE(Dialogs().MainUI().IsActive());
        ASSERT_TRUE(Camera::Main());
        EXPECT_EQ(Camera::Main()->fieldOfView, Camera().fieldOfView);
    }
};

TEST_F(DinoCareTest, AnAdBuysTwentySecondsOfFeedingAndThePromptGoesWithItsDinosaur) {
    EnterNest({{"protoceratops", 60}});
    ASSERT_TRUE(FaceDino());
    EXPECT_TRUE(Prompt().adIcon->IsActive());
    for (const auto& [agoMs, needsAd] : {std::pair{20'001, true}, {20'000, false}}) {
        Prompt().lastTimeWatchADForFeed = BaseUtilities::GetTimestampInMS() - agoMs;
        EXPECT_EQ(Prompt().needWatchADForFeed(), needsAd);
    }

    Prompt().lastTimeWatchADForFeed = BaseUtilities::GetTimestampInMS();
    Run(1.1);
    EXPECT_FALSE(Prompt().adIcon->IsActive());
    const int before = Mood();
    Tap(*Prompt().feedingButton);
    Run(1.5);
    EXPECT_EQ(Mood(), before + 60);
    EXPECT_FALSE(Prompt().IsShowing()) << "not again while it is still being faced";

    for (const auto& [mood, canStroke] : {std::pair{95, true}, {96, false}}) {
        Prompt().Dismiss();
        Prompt().Show(mood);
        EXPECT_EQ(Prompt().strokeButton->GetObject().IsActive(), canStroke);
    }
    Views()[0]->GetObject().Destroy();
    Run(0.6);
    EXPECT_FALSE(Prompt().IsShowing());
}

// An animal that ran into her gaze was told to stop, braked and slid on out of it, and half a second later the buttons
// went again, under the finger that was on its way to them.
TEST_F(DinoCareTest, AnAnimalThatRunsIntoHerGazeStopsThereAndTheButtonsWaitForAPress) {
    EnterNest({{"protoceratops", 80}}); // small enough to come by within her reach
    DinoPresenter& dino = *Views()[0];
    for (std::int64_t* limit : {&dino.autoChangeStatusDurationForMoveInMS, &dino.autoChangeStatusDurationForIdleInMS,
                                &dino.autoChangeStatusDurationForNotMoveInMS})
        *limit = 60'000; // it runs where it is sent
    Object& body = dino.GetObject();
    const Object& avatar = Park().characterManager->CurrentNormalCharacterController().GetObject();
    const Vec3 ahead = glm::normalize(Vec3(avatar.Forward().x, 0, avatar.Forward().z));
    const Vec3 nestMiddle = Service<Content::Island::IslandPlan>().Ground("Ground_2_0").Origin();
    Vec3 across = glm::cross(kUp, ahead);
    if (glm::dot(across, nestMiddle - body.Position()) < 0)
        across = -across;
    StandAt(body.Position() + across * 3.0f);
    // It sets off just off to her side, and runs across her gaze as near to her as it comes.
    const Vec3 crossing = avatar.Position() + ahead * 2.6f;
    body.SetPosition(Vec3(crossing.x, body.Position().y, crossing.z) - across * 2.5f);
    body.SetRotation(LookRotation(across));
    dino.agent->speed = dino.fastSpeed;
    dino.agent->SetDestination(body.Position() + across * 8.0f);
    ASSERT_TRUE(RunUntil([] { return Prompt().IsShowing(); }, 3));

    const Vec3 met = body.Position();
    Run(1.5);
    EXPECT_LT(glm::distance(body.Position(), met), 0.01f);
    ASSERT_TRUE(Prompt().IsShowing());
    Prompt().lastTimeWatchADForFeed = BaseUtilities::GetTimestampInMS();
    const int before = Mood();
    Tap(*Prompt().feedingButton);
    Run(0.5);
    EXPECT_EQ(Mood(), before + 60);
}

TEST_F(DinoCareTest, AMealForAnAdClicksOnceAndOneRefusedForWantOfAnAdSoundsOnce) {
    using Fault = Platform::LocalAdNetwork::Fault;
    static constexpr std::string_view kFeedback = "VibrateHelper Vibrate()";
    const auto networks = [](Fault fault) {
        dynamic_cast<Platform::LocalAdmobKit&>(*Platform::Current().admob).network.fault = fault;
        dynamic_cast<Platform::LocalMopubKit&>(*Platform::Current().mopub).network.fault = fault;
    };
    EnterPark([&] {
        SaveNest({{"protoceratops", 60}});
        networks(Fault::FailsToLoad);
    });
    Run(2.5);
    ASSERT_TRUE(FaceDino());
    ASSERT_TRUE(Prompt().adIcon->IsActive());
    Run(Content::kAdSeenSeconds + 0.3); // it has come up, and been seen
    log.Clear();
    Tap(*Prompt().feedingButton);
    EXPECT_EQ(log.Count(kFeedback), 1);
    EXPECT_TRUE(Dialogs().GetWeakTipDialog().IsShowing());
    EXPECT_TRUE(Prompt().IsShowing());

    networks(Fault::None);
    ASSERT_TRUE(RunUntil([] { return ZOLT::Ads::ADManager::Instance().manualADManager->IsReady(); }, 20));
    log.Clear();
    const int before = Mood();
    Tap(*Prompt().feedingButton);
    EXPECT_EQ(log.Count(kFeedback), 1);
    EXPECT_FALSE(Prompt().IsShowing());

    // The meal is shown once the ad has gone, not under it, where it would be over before the park is seen again.
    const auto isAdShowing = [] { return !Service<World>().FindAll<Platform::AdCard>().empty(); };
    const Object& fodder = *Park().characterManager->CurrentNormalCharacterController().fodder;
    ASSERT_TRUE(isAdShowing());
    Run(Platform::AdCard::kSeconds / 2);
    EXPECT_FALSE(Views()[0]->countTipGO->IsActive() || fodder.IsActive());
    EXPECT_EQ(Mood(), before);
    ASSERT_TRUE(RunUntil([&] { return !isAdShowing(); }, Platform::AdCard::kSeconds));
    Run(0.3);
    EXPECT_TRUE(Views()[0]->countTipGO->IsActive());
    EXPECT_EQ(Views()[0]->countTipText->GetText(), "+60");
    EXPECT_TRUE(fodder.IsActive());
    EXPECT_EQ(Mood(), before + 60);
}

// A player clicked on an animal as its buttons came up beside it: the feed button had come up under the pointer, and
// an ad started that she had never seen offered. A press on it counts once it has been in sight a while, and as soon as
// it has come up while meals are free.
TEST_F(DinoCareTest, TheFeedButtonStartsAnAdOnlyOnceItHasBeenSeen) {
    EnterNest({{"protoceratops", 60}});
    ASSERT_TRUE(RunUntil([] { return ZOLT::Ads::ADManager::Instance().manualADManager->IsReady(); }, 20));
    const auto isAdShowing = [] { return !Service<World>().FindAll<Platform::AdCard>().empty(); };
    ASSERT_TRUE(FaceDino());
    ASSERT_TRUE(Prompt().adIcon->IsActive());
    for (const double wait : {0.0, Content::kAdSeenSeconds - 0.05}) {
        Run(wait);
        Tap(*Prompt().feedingButton);
        EXPECT_FALSE(isAdShowing()) << wait << " s after it began to come up";
        ASSERT_TRUE(Prompt().IsShowing());
    }
    Run(0.4);
    Tap(*Prompt().feedingButton);
    EXPECT_TRUE(isAdShowing()) << "once it has been seen";
    ASSERT_TRUE(RunUntil([&] { return !isAdShowing(); }, Platform::AdCard::kSeconds + 1));

    // While meals are free, as for a while after that ad, a press feeds at once.
    Run(0.3);
    Prompt().Dismiss();
    Run(0.3);
    const int before = Mood();
    Prompt().Show(before);
    ASSERT_FALSE(Prompt().adIcon->IsActive());
    Run(0.25); // it has faded in, and been seen for less than an ad would wait
    Tap(*Prompt().feedingButton);
    Run(0.5);
    EXPECT_EQ(Mood(), before + 60);
}

// The free meals ran out between two of the prompt's ticks, and for up to a second the feed button went on looking
// free: a press then played an ad that it never showed. The mark comes up as they run out, and a press waits for it to
// be seen.
TEST_F(DinoCareTest, TheFeedButtonIsMarkedTheMomentItsFreeMealsRunOut) {
    EnterNest({{"protoceratops", 60}});
    ASSERT_TRUE(RunUntil([] { return ZOLT::Ads::ADManager::Instance().manualADManager->IsReady(); }, 20));
    const auto isAdShowing = [] { return !Service<World>().FindAll<Platform::AdCard>().empty(); };
    ASSERT_TRUE(FaceDino());
    Prompt().Dismiss();
    Prompt().lastTimeWatchADForFeed = BaseUtilities::GetTimestampInMS() - DinoInteractionDialog::maxTime + 300;
    Prompt().Show(Mood());
    Run(0.25);
    ASSERT_FALSE(Prompt().adIcon->IsActive()) << "still free";

    ASSERT_TRUE(RunUntil([] { return Prompt().needWatchADForFeed(); }, 0.2));
    Step();
    EXPECT_TRUE(Prompt().adIcon->IsActive()) << "marked as the free meals end";
    Run(0.3); // less than a tick on, and less than an ad waits to be seen
    Tap(*Prompt().feedingButton);
    EXPECT_FALSE(isAdShowing());
    ASSERT_TRUE(Prompt().IsShowing());
    Run(Content::kAdSeenSeconds);
    Tap(*Prompt().feedingButton);
    EXPECT_TRUE(isAdShowing()) << "once the mark has been seen";
}

class GliderCareTest : public DinoCareTest, public testing::WithParamInterface<const char*> {};

TEST_P(GliderCareTest, ItIsFedWithoutAnAdAndStrokedButKeepsItsMood) {
    EnterNest({{GetParam(), 60}});
    const int before = Mood();
    ASSERT_TRUE(FaceDino());
    Run(0.3);
    EXPECT_FALSE(Prompt().adIcon->IsActive());
    bool wasFed = false;
    Views()[0]->FeedDino([&] { wasFed = true; });
    EXPECT_TRUE(wasFed);
    EXPECT_TRUE(Prompt().needWatchADForFeed()) << "it buys the others no free meals";

    Tap(*Prompt().strokeButton);
    EXPECT_TRUE(DinoPresenter::isStrokingDino());
    Run(1.1);
    TapScreen(10, 0.3);
    Run(1.1);
    EXPECT_EQ(Mood(), before);
    ExpectParkAsUsual();
}

INSTANTIATE_TEST_SUITE_P(SwimmerAndFlyer, GliderCareTest, testing::Values("archelon", "pteranodon"));

TEST_F(DinoCareTest, TenUnhurriedTapsCheerItUp) {
    EnterNest({{"triceratops", 60}});
    const int before = Mood();
    const Ref<StrokeDinoGamePresenter> stroking = BeginStroking();
    TapScreen(1, 1.1);
    EXPECT_EQ(stroking->Progress(), 0) << "the camera is still on its way";
    TapScreen(3, 0.02);
    EXPECT_FLOAT_EQ(stroking->Progress(), 0.1f);

    Run(0.3);
    TapScreen(9, 0.3);
    EXPECT_FALSE(stroking);
    Run(1.1);
    EXPECT_EQ(Mood(), before + 25);
    ExpectParkAsUsual();
}

// On a phone the finger that strokes is often still down when the bar fills: once the close-up has shut, it walked the
// avatar away. The avatar walks from the next touch.
TEST_F(DinoCareTest, TheFingerThatFilledTheBarDoesNotWalkTheAvatarAfterwards) {
    EnterNest({{"triceratops", 60}});
    const Ref<StrokeDinoGamePresenter> stroking = BeginStroking();
    Run(1.1);
    Input& input = Service<Input>();
    const Vec2 down{270, 480};
    input.Press(0, down);
    Step(2);
    const auto wiggle = [&](double seconds) {
        const double until = Time::Now() + seconds;
        for (int frame = 0; Time::Now() < until; ++frame) {
            input.Move(0, down + Vec2(frame % 2 ? 120 : 60, 0));
            Step();
        }
    };
    wiggle(4);
    ASSERT_FALSE(stroking) << "the drag filled the bar";
    const Object& avatar = Park().characterManager->CurrentNormalCharacterController().GetObject();
    const Vec3 stood = avatar.Position();
    wiggle(1.5);
    EXPECT_LT(glm::distance(avatar.Position(), stood), 0.05f);
    EXPECT_FALSE(Park().characterManager->IsCurrentCharacterMoving());

    input.Release(0);
    Step(2);
    input.Press(0, down);
    Step(2);
    input.Move(0, down + Vec2(60, 0));
    EXPECT_TRUE(RunUntil([] { return Park().characterManager->IsCurrentCharacterMoving(); }, 0.5));
    ExpectParkAsUsual();
}

// The bar fills between two strokes, and the close-up shuts: the strokes that she goes on with while the view goes back
// to the park walked her out of the pen before she saw the mood that it gave. They walk her no more until the view is
// back, where the count rises over the animal; the touch after that walks.
TEST_F(DinoCareTest, StrokesThatComeAsTheCloseUpShutsDoNotWalkTheAvatarOff) {
    const DinoPresenter& dino = StrokeThrough();
    const Object& avatar = Park().characterManager->CurrentNormalCharacterController().GetObject();
    const Vec3 stood = avatar.Position();
    Input& input = Service<Input>();
    const Vec2 down{270, 480};
    Run(0.4);
    input.Press(0, down);
    for (int frame = 0; frame < 30; ++frame) {
        input.Move(0, down + Vec2(0, frame % 2 ? 120 : 60));
        Step();
    }
    EXPECT_LT(glm::distance(avatar.Position(), stood), 0.05f);
    input.Release(0);
    EXPECT_TRUE(RunUntil([&] { return dino.countTipGO->IsActive(); }, 1));

    input.Press(0, down);
    Step(2);
    input.Move(0, down + Vec2(0, 60));
    EXPECT_TRUE(RunUntil([] { return Park().characterManager->IsCurrentCharacterMoving(); }, 0.5));
    input.Release(0);
    ExpectParkAsUsual();
}

// The heart at the end of the bar hid its last tenth: the bar looked full while a tap was still wanting.
TEST_F(DinoCareTest, OnlyAFullBarReachesTheHeart) {
    EnterNest({{"triceratops", 60}});
    const Ref<StrokeDinoGamePresenter> stroking = BeginStroking();
    const Rect fill = Widget::Of(stroking->progressFg->GetObject()).ScreenRect();
    const Rect heart = Widget::Of(*stroking->heart).ScreenRect();
    const auto reach = [&](float progress) { return fill.min.x + progress * (fill.max.x - fill.min.x); };
    EXPECT_LT(reach(0.9f), heart.min.x - 0.05f * (fill.max.x - fill.min.x)) << "a tenth to go shows";
    EXPECT_GE(reach(1), heart.min.x - 1) << "a full bar meets the heart";
}

// While the camera is close, what is drawn over the dinosaur is left out: the whole of the animal as the camera sees
// it, head, back and all, is what it keeps in sight, by its figure rather than by its box, whose corners reach far
// past it on the screen and took a bush beside it along.
TEST_F(DinoCareTest, TheCloseUpKeepsTheWholeDinosaurInSightByItsFigure) {
    EnterNest({{"triceratops", 60}});
    const Ref<StrokeDinoGamePresenter> stroking = BeginStroking();
    Run(1.2);
    const Camera& camera = *stroking->miniGameCamera;
    ASSERT_TRUE(camera.GetObject().IsActive());
    const Object& dino = Views()[0]->GetObject();
    ASSERT_EQ(camera.keepInSight.size(), 1U);
    const Camera::Sight& sight = camera.keepInSight[0];
    EXPECT_EQ(sight.subject.Get(), &dino);
    EXPECT_TRUE(sight.clears);

    Bounds face;
    for (const Vec3& corner :
         {sight.from - sight.across, sight.from + sight.across, sight.to - sight.across, sight.to + sight.across})
        face.Include(camera.WorldToViewport(corner));
    // Where its upper half is drawn, as it is posed.
    std::vector<Vec3> corners;
    std::vector<Vec3> placed;
    for (const MeshRenderer* renderer : dino.GetAllInChildren<MeshRenderer>()) {
        PlaceVertices(*renderer, placed);
        corners.insert(corners.end(), placed.begin(), placed.end());
    }
    Bounds body;
    for (const Vec3& corner : corners)
        body.Include(corner);
    Bounds upper;
    for (const Vec3& corner : corners) {
        if (corner.y >= body.Center().y)
            upper.Include(camera.WorldToViewport(corner));
    }
    constexpr float kEdge = 0.01f; // of the picture
    EXPECT_LE(face.min.x, upper.min.x + kEdge);
    EXPECT_GE(face.max.x, upper.max.x - kEdge);
    EXPECT_GE(face.max.y, upper.max.y - kEdge);
    EXPECT_LT(face.min.y, upper.min.y);
    EXPECT_LT(face.max.x - face.min.x, 1.2f * (upper.max.x - upper.min.x)) << "as wide as the animal, not its box";
}

// The mood that a stroke gave rises over the animal once the camera is back with the avatar, and stays for as long as
// it is meant to. Crowded by price tags, as by the boards round a nest, it went so far up the screen that it was
// missed.
TEST_F(DinoCareTest, TheMoodGainShowsOverTheAnimalOnceTheCameraIsBack) {
    const DinoPresenter& dino = StrokeThrough();
    ASSERT_FALSE(HasFailure());

    // Price tags all round where it rises, and the avatar in front of the animal.
    const Camera& camera = *Camera::Main();
    Object& tip = Ref(dino.countTipGO->GetInChildren<CanvasGroup>())->GetObject();
    const Vec2 size = Widget::Of(tip).Size();
    Object& tags = Object::Create("Tags");
    const auto tag = [&](Vec3 at) -> Object& {
        Object& each = tags.AddChild("Tag").SetPosition(at);
        Content::Element().Size(size.x, size.y).Pivot(Anchor::kBottom).BuildOn(each);
        each.Add<WorldCanvas>();
        each.Add<Content::Sight>().weight = Content::Sight::kPriceWeight;
        return each;
    };
    const Vec3 rises = camera.WorldToScreen(tip.Position());
    const Vec2 drawn = tag(tip.Position()).Require<Content::Sight>().OnScreen(camera).value().Size();
    for (const Vec2& way : {Vec2(-1, 0), Vec2(1, 0), Vec2(-1, 1), Vec2(0, 1), Vec2(1, 1), Vec2(0, 2)})
        tag(camera.ScreenToWorld({Vec2(rises) + way * drawn, rises.z}));

    std::optional<Vec3> cameraAtFirst;
    double shown = 0;
    const CanvasGroup& fade = tip.Require<CanvasGroup>();
    const Rect screen{Vec2(0), Service<Screen>().Size()};
    RunUntil(
        [&] {
            if (fade.alpha < 0.5f || !tip.IsActive())
                return cameraAtFirst && !dino.countTipGO->IsActive();
            if (!cameraAtFirst)
                cameraAtFirst = Camera::Main()->GetObject().Position();
            shown += Time::Delta();
            const Rect over = Content::DrawnOnScreen(*Camera::Main(), tip).value();
            const Rect animal = Content::ModelsDrawnOnScreen(*Camera::Main(), dino.GetObject()).value();
            EXPECT_FALSE(over.Expanded(over.Size().y / 2).Intersection(animal).IsEmpty()) << "far from its animal";
            EXPECT_EQ(over.Intersection(screen), over) << "off the screen";
            EXPECT_EQ(tip.Require<WorldCanvas>().alpha, 1) << "faded under the buttons offered again";
            return false;
        },
        4);
    ASSERT_TRUE(cameraAtFirst) << "no mood shown";
    EXPECT_LT(glm::distance(*cameraAtFirst, Camera::Main()->GetObject().Position()), 0.01f) << "the camera was moving";
    EXPECT_EQ(Camera::Main()->fieldOfView, Camera().fieldOfView);
    EXPECT_GT(shown, 0.5);
}

// She looks away from the animal and back as its mood rises, and the buttons to feed and stroke it come up again
// beside it: they must leave the "+25" in sight, unfaded, for as long as it shows.
TEST_F(DinoCareTest, TheMoodGainStaysInSightWhenTheButtonsComeUpAgain) {
    const DinoPresenter& dino = StrokeThrough();
    ASSERT_FALSE(HasFailure());
    Object& avatar = Park().characterManager->CurrentNormalCharacterController().GetObject();
    const Quat facing = avatar.Rotation();
    avatar.SetRotation(facing * glm::angleAxis(glm::pi<float>(), kUp));
    Run(0.55); // she looks for an animal twice a second
    avatar.SetRotation(facing);
    ASSERT_TRUE(RunUntil([] { return Prompt().IsShowing(); }, 0.6)) << "offered again";
    ASSERT_TRUE(RunUntil([&] { return dino.countTipGO->IsActive(); }, 0.5));

    Object& tip = Ref(dino.countTipGO->GetInChildren<CanvasGroup>())->GetObject();
    int frames = 0;
    RunUntil(
        [&] {
            if (!dino.countTipGO->IsActive())
                return true;
            ++frames;
            const Rect over = Content::DrawnOnScreen(*Camera::Main(), tip).value();
            for (Button* button : {Prompt().feedingButton.Get(), Prompt().strokeButton.Get()}) {
                if (button->GetObject().IsActive())
                    EXPECT_TRUE(Widget::Of(button->GetObject()).ScreenRect().Intersection(over).IsEmpty())
                        << button->GetObject().Name() << " over it";
            }
            EXPECT_EQ(tip.Require<WorldCanvas>().alpha, 1) << "faded under the buttons";
            return false;
        },
        1);
    EXPECT_GT(frames, 10);
}

// As the view came back from a stroke, the hearts of its last touches and the stars and hearts of the mood it gave
// swarmed over the avatar in front of the animal for about a second. They rise from over her hat, as many and for as
// long, and none is drawn over her figure.
TEST_F(DinoCareTest, TheHeartsAndStarsOfAStrokeRiseClearOfTheAvatarBeforeIt) {
    const DinoPresenter& dino = StrokeThrough();
    ASSERT_FALSE(HasFailure());
    const Object& avatar = Park().characterManager->CurrentNormalCharacterController().GetObject();
    std::size_t most = 0;
    int framesOverHer = 0;
    RunUntil(
        [&] {
            const Camera& camera = *Camera::Main();
            if ((camera.cullingMask & (1U << avatar.Layer())) == 0)
                return false;
            const auto figure = Content::FigureFromAbove(camera);
            std::size_t inTheAir = 0;
            bool overHer = false;
            for (const Ref<ParticleEffect>& mood : {dino.satisfy, dino.highSpirits}) {
                for (const ParticleEffect* effect : mood->GetObject().GetAllInChildren<ParticleEffect>())
                    for (const Bounds& particle : effect->DrawnParticles()) {
                        ++inTheAir;
                        const auto drawn = Content::BoundsOnScreen(camera, particle);
                        overHer = overHer || (figure && drawn && !drawn->Intersection(*figure).IsEmpty());
                    }
            }
            most = std::max(most, inTheAir);
            framesOverHer += overHer ? 1 : 0;
            return false;
        },
        4);
    EXPECT_GT(most, 10U) << "the stars and hearts rose";
    EXPECT_EQ(framesOverHer, 0);
}

TEST_F(DinoCareTest, LeavingEarlyChangesNothingHoweverSoonTheNextGameBegins) {
    EnterNest({{"triceratops", 60}});
    const int before = Mood();
    for (const int taps : {7, 0}) {
        const Ref<StrokeDinoGamePresenter> stroking = BeginStroking();
        TapScreen(taps, 0.6);
        Tap(*stroking->closeButton);
        EXPECT_FALSE(stroking);
    }
    Run(1.5);
    EXPECT_EQ(Mood(), before);
    ExpectParkAsUsual();
}

// Leaning on an animal for a second lets the avatar squeeze past: it then walks into the animal, where the ray that
// looks for a dinosaur starts, and a ray never meets what it starts in. However long it stood there, no buttons.
TEST_F(DinoCareTest, TheButtonsAreOfferedToAnAvatarThatStandsWithinItsDinosaur) {
    EnterNest({{"triceratops", 60}});
    const Object& dino = Views()[0]->GetObject();
    Object& avatar = Park().characterManager->CurrentNormalCharacterController().GetObject();
    const auto yields = [&] {
        return std::ranges::none_of(dino.GetAllInChildren<Collider>(),
                                    [](const Collider* bulk) { return bulk->IsRunning() && !bulk->IsTrigger(); });
    };
    avatar.SetRotation(LookRotation(-dino.Forward())); // leaning on its nose, looking away
    StandAt(dino.Position() + dino.Forward());
    ASSERT_TRUE(RunUntil(yields, 2));
    ASSERT_FALSE(Prompt().IsShowing());

    StandAt(dino.Position() + dino.Forward() * 0.5f);
    avatar.SetRotation(LookRotation(Flat(dino.Position() - avatar.Position())));
    EXPECT_TRUE(RunUntil([] { return Prompt().IsShowing(); }, 2));
}

// In the first nest at level 2 the land's price boards lie just south of the dinosaur, where the buttons rested.
TEST_F(DinoCareTest, TheButtonsKeepOffThePriceBoardsAndTheAvatarAndOnTheScreen) {
    EnterPark([] {
        SaveNest({{"triceratops", 60}});
        SaveLedger(5'000, 2);
    });
    Run(2.5);
    ASSERT_TRUE(FaceDino());
    Run(0.5);
    const Camera& camera = *Camera::Main();
    const Vec2 screen = Service<Screen>().Size();
    int kept = 0;
    for (Button* button : {Prompt().feedingButton.Get(), Prompt().strokeButton.Get()}) {
        const Rect pressed = Widget::Of(button->GetObject()).ScreenRect();
        EXPECT_GE(pressed.min.x, 0);
        EXPECT_GE(pressed.min.y, 0);
        EXPECT_LE(pressed.max.x, screen.x);
        EXPECT_LE(pressed.max.y, screen.y);
        for (const Content::Sight* sight : Service<World>().FindAll<Content::Sight>()) {
            const auto seen = sight->OnScreen(camera);
            if (!seen || sight->weight < Content::Sight::kStandingWeight)
                continue;
            ++kept;
            EXPECT_TRUE(pressed.Intersection(*seen).IsEmpty())
                << button->GetObject().Name() << " over " << sight->GetObject().Name();
        }
    }
    EXPECT_GT(kept, 2) << "the avatar and a price board in sight";
}

/// What may lie where the buttons would rest: how to put one there, and where such things show on the screen.
struct UnderTheButtons {
    const char* what;
    void (*add)(Object&);
    std::vector<Rect> (*shown)(const Camera&);
};

class UnderTheButtonsTest : public DinoCareTest, public testing::WithParamInterface<UnderTheButtons> {};

// The gate's coin bubble under its arch stood just where the buttons rest, and they hid it; and over the gate's sign
// they read as part of it.
TEST_P(UnderTheButtonsTest, TheButtonsKeepOffIt) {
    EnterNest({{"triceratops", 60}});
    ASSERT_TRUE(FaceDino());
    Run(0.5);
    const Camera& camera = *Camera::Main();
    const auto buttons = [] {
        std::vector<Rect> rects;
        for (Button* button : {Prompt().feedingButton.Get(), Prompt().strokeButton.Get()})
            rects.push_back(Widget::Of(button->GetObject()).ScreenRect());
        return rects;
    };
    const std::vector<Rect> resting = buttons();
    const Rect rested{glm::min(resting[0].min, resting[1].min), glm::max(resting[0].max, resting[1].max)};
    const float depth = camera.WorldToScreen(Views()[0]->GetObject().Position()).z;
    Object::Create(GetParam().what, nullptr, [&](Object& object) {
        object.SetPosition(camera.ScreenToWorld({rested.Center(), depth}));
        GetParam().add(object);
    });
    Run(0.5);
    const std::vector<Rect> shown = GetParam().shown(camera);
    EXPECT_TRUE(std::ranges::any_of(shown, [&](const Rect& rect) { return !rect.Intersection(rested).IsEmpty(); }))
        << "one stands where they rest";
    for (const Rect& button : buttons()) {
        for (const Rect& rect : shown)
            EXPECT_TRUE(button.Intersection(rect).IsEmpty());
    }
}

void AddBubble(Object& store) {
    Content::AddEarningsBubble(store).SetActive(true);
}

void AddSign(Object& sign) {
    constexpr float kHalfWidth = 4; // as wide as the sign over a gate's arch
    constexpr float kHalfHeight = 1.2f;
    sign.Add<MeshRenderer>(std::make_shared<Mesh>(Mesh{.positions = {{-kHalfWidth, -kHalfHeight, 0},
                                                                     {kHalfWidth, -kHalfHeight, 0},
                                                                     {-kHalfWidth, kHalfHeight, 0},
                                                                     {kHalfWidth, kHalfHeight, 0}},
                                                       .indices = {0, 1, 2, 2, 1, 3}}));
    sign.Add<Content::Landmark>();
}

INSTANTIATE_TEST_SUITE_P(BubbleAndSign, UnderTheButtonsTest,
                         testing::Values(UnderTheButtons{"Bubble", AddBubble, Content::BubblesOnScreen},
                                         UnderTheButtons{"Sign", AddSign, Content::LandmarksOnScreen}),
                         [](const auto& test) { return std::string(test.param.what); });

// The buttons rested at the foot of the screen, over the gate's neck however far up the animal was; and where the way
// there was crowded they went up to the top, where they faded the guide's banner away, and the step that it told.
TEST_F(DinoCareTest, TheButtonsStandBesideTheirDinosaurAndLeaveTheGuidesBannerInSight) {
    constexpr float kBeside = 120; // canvas units between the buttons and the animal, at most
    EnterNest({{"triceratops", 60}});
    Bus().PostNotification(Notification::GuideTipUpdated, "Collect the gate's ticket money");
    ASSERT_TRUE(FaceDino());
    const Camera& camera = *Camera::Main();
    const Object& dino = Views()[0]->GetObject();
    const auto shown = Content::GuideTextRect();
    const auto drawn = Content::ModelsDrawnOnScreen(camera, dino);
    ASSERT_TRUE(shown && drawn);
    const Rect banner = *shown;
    ShowAt(dino.Position(), {Service<Screen>().Size().x / 2, banner.min.y - drawn->Size().y * 0.6f});
    Run(0.5);

    const Rect feed = Widget::Of(Prompt().feedingButton->GetObject()).ScreenRect();
    const Rect stroke = Widget::Of(Prompt().strokeButton->GetObject()).ScreenRect();
    const Rect buttons{glm::min(feed.min, stroke.min), glm::max(feed.max, stroke.max)};
    const Rect animal = *Content::ModelsDrawnOnScreen(camera, dino);
    const Vec2 gap = glm::max(glm::max(animal.min - buttons.max, buttons.min - animal.max), Vec2(0));
    EXPECT_TRUE(buttons.Intersection(animal).IsEmpty()) << "beside it, not over it";
    EXPECT_LT(glm::length(gap), kBeside * ScreenCanvas::PixelsPerUnit());
    EXPECT_TRUE(buttons.Intersection(banner).IsEmpty());
    const auto* fade = Object::FindWithTag(TWConstant::MAIN_UI_CANVAS_TAG)->Child("GuideBanner").Get<CanvasGroup>();
    EXPECT_EQ(fade ? fade->alpha : 1, 1) << "the banner still tells the step";
}

} // namespace

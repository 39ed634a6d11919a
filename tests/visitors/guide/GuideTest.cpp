#include "visitors/guide/ArrowGuideManager.h"

#include "app/Layers.h"
#include "app/Tags.h"
#include "app/ui/DialogManager.h"
#include "content/avatar/Avatar.h"
#include "content/facilities/CardPlacement.h"
#include "content/facilities/UnderDialogs.h"
#include "content/guide/GoalInFrame.h"
#include "content/guide/GuideArrow.h"
#include "content/island/GroundPlan.h"
#include "content/island/IslandPlan.h"
#include "content/scene/KeepInSight.h"
#include "content/ui/Element.h"
#include "content/ui/layouts/Hud.h"
#include "content/world/DoorstepReach.h"
#include "content/world/PriceTagMotion.h"
#include "dinos/care/DinoInteractionDialog.h"
#include "dinos/nests/dialog/DinoNestedDialog.h"
#include "economy/boosts/BuffManager.h"
#include "economy/gates/GateBillboardPresenter.h"
#include "economy/gates/GatePresenter.h"
#include "economy/gates/TicketGateManager.h"
#include "economy/ledger/CoinManager.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"
#include "engine/render/View.h"
#include "engine/render/Visuals.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "platform/Services.h"
#include "platform/local/LocalAndroidBridge.h"
#include "support/NestTest.h"
#include "visitors/guide/ArrowGuiderPresenter.h"
#include "visitors/guide/ArrowNavigationHelper.h"
#include "world/constructions/ConstructionItemPresenter.h"
#include "world/constructions/ConstructionManager.h"
#include "world/grounds/GroundManager.h"
#include "world/grounds/GroundManagerHelper.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <utility>

namespace TWGame {
namespace {

using Steps = ArrowGuideManager;

constexpr const char* kGate = TicketGateManager::kFirstGateID;
constexpr float kRingRadius = 1.75f; // of the ring round the guide's goal

class GuideTest : public NestTest {
protected:
    static void SaveSteps(int count) {
        const auto first = Steps::GUIDE_ORDER.begin();
        Saved::Write(Steps::Keys::GUIDE_KEY, std::vector<std::string>(first, first + count));
    }

    /// The park as the guide leaves it, with that many of its steps recorded.
    void EnterAfter(int steps, std::int64_t coins = 0, int level = 2) {
        EnterPark([=] {
            SaveNest({{"triceratops"}});
            SaveBuildings({kGate});
            SaveSteps(steps);
            SaveLedger(coins, level);
        });
        Run(1);
    }

    /// A newcomer's park just after the gate is bought, with the land beyond it on offer.
    void EnterAfterTheGate() {
        EnterPark([] {
            SaveGrounds({"Ground_1_0"});
            SaveBuildings({kGate});
            SaveSteps(2);
            SaveLedger(0);
        });
        Run(1);
    }

    /// The park with the guide done, the first nest's five grounds open, and this building built besides the gate.
    void EnterGrown(const char* building, int level) {
        EnterPark([=] {
            SaveNest({{"triceratops"}});
            SaveGrounds({"Ground_1_0", "Ground_2_0", "Ground_2_1", "Ground_1_1", "Ground_1_2"});
            SaveBuildings({kGate, building});
            SaveSteps(static_cast<int>(Steps::GUIDE_ORDER.size()));
            SaveLedger(0, level);
        });
        Run(1);
    }

    /// The park at the guide's ninth step, its gift waiting in the nest's store and the gate's, that the guide has her
    /// empty.
    void EnterWithTheGuidesGiftWaiting() {
        EnterPark([] {
            SaveNest({{"triceratops"}});
            auto stores = Saved::Read<Table<NestModel::StorageModel>>(NestManager::Keys::NEST_SAVED_KEY);
            stores[kNest].StoredCoin = 1000;
            Saved::Write(NestManager::Keys::NEST_SAVED_KEY, stores);
            Saved::SetText(ConsFunctionManager::Keys::STORAGE_KEY, R"({"gate_1":{"coin":1000}})");
            SaveBuildings({kGate});
            SaveSteps(8);
            SaveLedger(1000, 2);
        });
        Run(1);
    }

    /// The guide done, at level 5, with land open round the middle, so that for each corner button and side tab she can
    /// stand somewhere from which a pad shows under it.
    void EnterWithLandRoundTheMiddle() {
        EnterPark([] {
            SaveNest({{"triceratops"}});
            SaveGrounds({"Ground_0_1", "Ground_1_1", "Ground_0_-1", "Ground_1_-1", "Ground_2_-1", "Ground_1_2"});
            SaveBuildings({kGate});
            SaveSteps(static_cast<int>(Steps::GUIDE_ORDER.size()));
            SaveLedger(5000, 5);
        });
    }

    static ArrowGuideManager& Guide() { return *Park().arrowGuideManager; }
    static std::optional<Vec3> Arrow() { return ArrowGuiderPresenter::Find()->Target(); }
    static Vec3 Board(std::string_view side) { return ViewPart("Ground_1_0", "PriceBoards").Child(side).Position(); }
    static Vec3 NestDoorstep() { return ViewPart("Ground_2_0", "Surface/Level2/nest_1").Position(); }

    /// Where these corners show on the screen.
    static Rect OnScreen(std::span<const Vec3> corners) {
        Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Vec3& corner : corners) {
            const Vec2 point(Camera::Main()->WorldToScreen(corner));
            rect = {glm::min(rect.min, point), glm::max(rect.max, point)};
        }
        return rect;
    }
    /// Where the face of a pad on offer shows on the screen.
    static Rect PadOnScreen(const Content::PadOnOffer& pad) {
        const Vec3 face = pad.GetObject().Position() + Vec3(0, Content::PadOnOffer::kTop, 0);
        std::array<Vec3, 4> corners;
        for (int corner = 0; corner < 4; ++corner)
            corners[corner] = face + Vec3(corner % 2 ? 1 : -1, 0, corner / 2 ? 1 : -1) * pad.halfWidth;
        return OnScreen(corners);
    }
    /// Stands her, from where she is, where a pad on offer shows at that pixel with the picture not leaning, on land
    /// that is open: that pad, or none, and where she stands.
    std::pair<const Content::PadOnOffer*, Vec3> StandWhereAPadShowsAt(Vec2 pixel) {
        Camera& camera = *Camera::Main();
        const Vec3 start = Park().PlayerObject()->Position();
        for (const Ref<const Content::PadOnOffer>& each : Content::PadOnOffer::Shown()) {
            StandAt(start);
            camera.lensShift = Vec2(0);
            const Vec3 middle = each->GetObject().Position();
            const Ray ray = camera.ScreenToRay(pixel);
            const Vec3 shown = ray.origin + ray.direction * ((middle.y - ray.origin.y) / ray.direction.y);
            const Vec3 place = start + Vec3(middle.x - shown.x, 0, middle.z - shown.z);
            StandAt(place);
            Run(0.5); // off the open land she falls
            if (glm::distance(Park().PlayerObject()->Position(), place) < 0.5f)
                return {each.Get(), place};
        }
        return {nullptr, start};
    }
    static Rect AvatarOnScreen() {
        Rect figure{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Content::Sight* sight : Park().PlayerObject()->GetAllInChildren<Content::Sight>()) {
            if (const auto rect = sight->OnScreen(*Camera::Main()))
                figure = {glm::min(figure.min, rect->min), glm::max(figure.max, rect->max)};
        }
        return figure;
    }
};

TEST_F(GuideTest, StepsComeInOrderAndOneDoneDuringItsDelayDoesNotKeepTheArrow) {
    EnterPark([] { SaveGrounds({"Ground_1_0", "Ground_2_0"}); });
    Run(1);
    EXPECT_TRUE(Guide().IsShowed(Steps::GUIDE_1)) << "its goal was reached already";
    EXPECT_FALSE(Guide().NeedShow(Steps::GUIDE_3));
    EXPECT_FALSE(Guide().IsShowed(Steps::GUIDE_3)) << "the gate comes first";
    EXPECT_EQ(Arrow(), Park().constructionManager->PriceBoardObjectForItemModel(&Building(kGate))->Position());

    Guide().TryDismissGuide(Steps::GUIDE_2);
    EXPECT_EQ(Guide().CurrentNeedShow(), Steps::GUIDE_4);
    Guide().TryDismissGuide(Steps::GUIDE_4);
    Run(1);
    EXPECT_EQ(Arrow(), NestDoorstep());
    EXPECT_TRUE(Layers::Mask(ArrowGuiderPresenter::Find()->arrow->Layer()) & Layers::kPeopleMask)
        << "close-ups must hide it";

    Relaunch();
    EXPECT_EQ(Guide().CurrentNeedShow(), Steps::GUIDE_6);
}

TEST_F(GuideTest, TheGiftComesOnceWhenTheSixthAndSeventhStepsAreBothDone) {
    EnterPark([] {
        SaveNest();
        SaveBuildings({kGate});
    });
    Guide().TryDismissGuide(Steps::GUIDE_7);
    EXPECT_EQ(Store().StoredCoin, 0);
    Guide().TryDismissGuide(Steps::GUIDE_6);
    Relaunch();
    Guide().TryDismissGuide(Steps::GUIDE_8);
    EXPECT_EQ(Store().StoredCoin, 1000);
    EXPECT_EQ(Revenue().CurrentStorageModelFor(Building(kGate)).Coin() / 1000, 1);
}

TEST_F(GuideTest, TheProtectionFollowsTheCheapestBoardAndGivesWayToANavigationPoint) {
    EnterAfter(10, 1000);
    EXPECT_EQ(Arrow(), Board("Right"));
    ArrowNavigationHelper::GuideToNest(kNest);
    Run(1);
    EXPECT_EQ(Arrow(), Board("Right")) << "the guide is not over";

    StandAt(Board("Right"));
    ASSERT_TRUE(RunUntil([] { return Guide().IsBeginningOver(); }));
    Run(1);
    const std::optional<Vec3> next = Arrow();
    EXPECT_EQ(next, ViewPart("Ground_1_1", "PriceBoards/Right").Position());

    ArrowNavigationHelper::GuideToNest("nest_9");
    Run(1);
    EXPECT_EQ(Arrow(), next) << "that nest is still sea";
    ArrowNavigationHelper::NavDino(*Own("triceratops"));
    Guide().RefreshBeginnerProtection(true, false);
    Run(1);
    EXPECT_EQ(Arrow(), NestDoorstep());
    StandAt(NestDoorstep());
    Run(1);
    EXPECT_EQ(Arrow(), next);
}

TEST_F(GuideTest, SentToANestTheArrowLetsGoWhereverItsDoorstepTakesHer) {
    // Sent to the first nest with a new dinosaur, she stopped in its gateway as she came up from the gate, on the
    // doorstep as it is drawn round her shoulders: its panel opened and she settled the dinosaur, but the arrow went on
    // pointing back at the doorstep as she walked on into the pen.
    EnterAfter(static_cast<int>(Steps::GUIDE_ORDER.size()), 500, 3);
    const Vec3 doorstep = NestDoorstep();
    const Vec3 intoThePen = doorstep + kForward * 6.0f;
    for (const float south : {0.0f, 1.5f, 2.5f, 3.5f}) {
        SCOPED_TRACE(testing::Message() << south << " south of the doorstep's middle");
        StandAt(doorstep - kForward * 9.0f);
        ArrowNavigationHelper::NavDino(*Own("protoceratops"));
        Run(1);
        ASSERT_EQ(Arrow(), doorstep);
        StandAt(doorstep - kForward * south);
        Run(0.5);
        ASSERT_TRUE(Content::DoorstepReach::IsAvatarAt(doorstep)) << "the doorstep takes her";
        StandAt(intoThePen);
        Run(1);
        EXPECT_NE(Arrow(), doorstep);
        EXPECT_FALSE(ArrowNavigationHelper::IsGuidingNestOrResearchCenter());
    }
}

TEST_F(GuideTest, TheWayToTheResearchCentreEndsAtItsBoardOrOnceItStandsAtItsDoor) {
    constexpr char kCentre[] = "Constructions_research_centre";
    EnterPark([] {
        SaveGrounds({"Ground_1_0", "Ground_2_0", "Ground_3_0"});
        SaveSteps(11);
        SaveLedger(0, Steps::kBeginnerLevel);
    });
    const auto leadsTo = [this](const Object* place) {
        ArrowNavigationHelper::GuideToResearchCenter();
        Run(1);
        EXPECT_LT(glm::distance(Arrow().value(), place->Position()), 0.01f);
        StandAt(place->Position());
        Run(0.2);
        EXPECT_FALSE(Arrow());
    };
    leadsTo(Park().constructionManager->PriceBoardObjectForItemModel(&Building(kCentre)));
    Relaunch(0, [&] { SaveBuildings({kCentre}); });
    leadsTo(Park().constructionManager->InteractionTriggerForItemModel(&Building(kCentre)));
}

TEST_F(GuideTest, TheNormalGuidanceWaitsAMinuteAfterAPurchaseAndPointsOnlyAtWhatIsAffordable) {
    EnterAfter(11, 0, Steps::kBeginnerLevel);
    Run(2);
    EXPECT_FALSE(Arrow());
    Park().coinManage->IncreaseCoin(1000);
    Run(1);
    EXPECT_EQ(Arrow(), Board("Right"));

    StandAt(Board("Right"));
    ASSERT_TRUE(RunUntil([] { return !Arrow(); }));
    EXPECT_FALSE(RunUntil([] { return Arrow().has_value(); }, Steps::kQuietSeconds - 1));
    EXPECT_TRUE(RunUntil([] { return Arrow().has_value(); }, 5));
}

TEST_F(GuideTest, APlayerWithoutCoinsIsSentToTheBankOnceEnoughIsWaiting) {
    EnterPark([] {
        SaveNest();
        PatchTable("Data/ConstructionMetaItems",
                   R"({"Constructions_4_bank": {"pre_ground_ids": [], "pre_building_ids": [], "unlock_level": 1}})");
        SaveBuildings({ConstructionManager::kBankID});
        SaveSteps(11);
        SaveLedger(0, Steps::kBeginnerLevel);
    });
    const std::int64_t twentieth = Nests().NestModelForID(kNest).metadataModel.CoinCapacity / 20;
    Nests().IncreaseGoodsForNestID(kNest, twentieth, 0);
    Run(3);
    EXPECT_FALSE(Arrow());
    Nests().IncreaseGoodsForNestID(kNest, 1, 0);
    Run(1);
    ConstructionManager& buildings = *Park().constructionManager;
    EXPECT_EQ(Arrow(), buildings.InteractionTriggerForItemModel(&Building(ConstructionManager::kBankID))->Position());

    Guide().EnteredBank(GroundPartType::Part2);
    EXPECT_TRUE(Arrow());
    Guide().EnteredBank(GroundPartType::Part1);
    EXPECT_FALSE(Arrow());
}

// The camera looks north and down, so an avatar a few steps north of the goal stands where an upright pointer would be
// drawn. The pointer leans round its ring then, still pointing at it, and stands upright again where it is clear. One
// drawn over the ring, as while paying from a pad's rim, is at its goal: the pointer that made way for it stood on the
// hat, or off by the next pad.
TEST_F(GuideTest, TheGuidesPointerKeepsOffTheAvatarAndStillPointsAtItsGoal) {
    EnterAfter(static_cast<int>(Steps::GUIDE_ORDER.size()));
    // Held as the protection holds it, which she does not end by standing there, as she ends a nest's navigation.
    const Vec3 goal = NestDoorstep();
    ArrowNavigationHelper::TryDismissGuideToPosition();
    ArrowNavigationHelper::TryGuideToPosition(goal);
    for (const Vec3& atTheRim : {Vec3(0, 0, 2.5f), Vec3(1.6f, 0, -1.6f), Vec3(-2.2f, 0, 0)}) {
        SCOPED_TRACE(atTheRim.x);
        StandAt(goal + atTheRim);
        Run(1);
        ASSERT_EQ(Arrow(), goal);
        EXPECT_FALSE(Content::GuidePointerRoom(*Camera::Main()));
    }
    for (const float north : {3.5f, 5.0f, 7.0f, 9.0f}) {
        SCOPED_TRACE(north);
        StandAt(goal + Vec3(0, 0, north));
        Run(1);
        ASSERT_EQ(Arrow(), goal);
        const auto pointer = Content::GuidePointerRoom(*Camera::Main());
        ASSERT_TRUE(pointer);
        EXPECT_TRUE(OnScreen(*pointer).Intersection(AvatarOnScreen()).IsEmpty());
    }

    StandAt(goal + Vec3(0, 0, -6));
    Run(1);
    const auto pointer = Content::GuidePointerRoom(*Camera::Main());
    ASSERT_TRUE(pointer);
    const Vec3 ring = Camera::Main()->WorldToScreen(goal);
    EXPECT_NEAR(OnScreen(*pointer).Center().x, ring.x, 1) << "upright over its ring";
    EXPECT_GT(OnScreen(*pointer).min.y, ring.y) << "over, not under";
}

// Over a pad, the avatar is at its goal where the pad takes coins, also where only its body's side meets the reach
// beside the pad: there the pointer makes way, and nowhere else, as just beyond the pad's far edge or past its side.
TEST_F(GuideTest, ThePointerMakesWayWhereThePadItPointsAtTakesCoins) {
    EnterAfter(10);
    const Vec3 pad = Board("Right");
    for (const auto& [offset, arrived] : {std::pair{Vec3(0, 0, 0), true},
                                          {-kForward * 3.0f, true},
                                          {-kRight * 2.0f, true},
                                          {kForward * 2.6f, false},
                                          {kRight * 2.9f, false},
                                          {-kRight * 2.9f, true},
                                          {-kRight * 3.4f, false}}) {
        SCOPED_TRACE(testing::Message() << offset.x << ", " << offset.z);
        StandAt(pad + offset);
        Run(1);
        ASSERT_EQ(Arrow(), pad);
        EXPECT_EQ(Content::GuidePointerRoom(*Camera::Main()).has_value(), !arrived);
    }
}

// A goal just under a counter at the top of the screen, or beside a corner button at its foot: the pointer leans round
// its ring, out from under the HUD, and stays on the screen.
TEST_F(GuideTest, TheGuidesPointerIsNeverUnderTheHud) {
    EnterAfter(static_cast<int>(Steps::GUIDE_ORDER.size()));
    ArrowNavigationHelper::GuideToNest(kNest);
    const Vec3 goal = NestDoorstep();
    const Rect screen{Vec2(0), Service<Screen>().Size()};
    const struct {
        const char* part;
        Vec2 offset; // of the goal from the middle of the part's foot, in canvas units
    } places[] = {
        {"Visitors/Counter", {0, -60}}, {"TopBar/Level", {40, -30}}, {"DinoMapButton", {0, -12}}, {"Map", {0, -12}}};
    for (const auto& [part, offset] : places) {
        SCOPED_TRACE(part);
        const Rect hud = HudPart(part);
        ShowAt(goal, Vec2(hud.Center().x, hud.min.y) + offset * ScreenCanvas::PixelsPerUnit());
        Run(1);
        ASSERT_EQ(Arrow(), goal);
        const auto pointer = Content::GuidePointerRoom(*Camera::Main());
        ASSERT_TRUE(pointer);
        const Rect shown = OnScreen(*pointer);
        for (const Rect& each : Content::HudRects(true))
            EXPECT_TRUE(shown.Intersection(each).IsEmpty());
        EXPECT_EQ(shown.Intersection(screen), shown) << "on the screen";
    }
}

// Where the camera stands behind the avatar as usual and the guide's goal would lie under a button or a counter, as
// the gate's doorstep under the map button, the camera leans its picture until the goal's ring is drawn clear of the
// HUD, and she stays in sight, clear of it too. Its eye stays where it follows her.
TEST_F(GuideTest, TheCameraLeansTheGuidesGoalClearOfTheHud) {
    EnterAfter(static_cast<int>(Steps::GUIDE_ORDER.size()));
    const Vec2 size = Service<Screen>().Size();
    const Rect screen{Vec2(0), size};
    Object& eye = Camera::Main()->GetObject();
    const Vec3 usual = eye.LocalPosition();
    const Vec3 feet = Park().PlayerObject()->Position();
    for (const char* part : {"Map", "DinoMapButton", "TopBar/Level", "Visitors/Counter"}) {
        SCOPED_TRACE(part);
        // A goal on the ground that, with the picture not leaning, shows between the button's middle and its corner
        // that faces the middle of the screen: most of its ring under the button.
        const Rect hud = HudPart(part);
        const Vec2 corner{hud.Center().x < size.x / 2 ? hud.max.x : hud.min.x,
                          hud.Center().y < size.y / 2 ? hud.max.y : hud.min.y};
        Camera::Main()->lensShift = Vec2(0);
        const Ray ray = Camera::Main()->ScreenToRay((corner + hud.Center()) / 2.0f);
        const Vec3 goal = ray.origin + ray.direction * ((feet.y - ray.origin.y) / ray.direction.y);
        ArrowNavigationHelper::TryDismissGuideToPosition();
        ArrowNavigationHelper::TryGuideToPosition(goal);
        Run(1);
        ASSERT_TRUE(Arrow());
        ASSERT_LT(glm::distance(*Arrow(), goal), 0.01f);
        const Camera& camera = *Camera::Main();
        EXPECT_EQ(eye.LocalPosition(), usual);
        const auto frame = Content::GuideGoalFrame(camera);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->Intersection(screen), *frame) << "on the screen";
        const Rect avatar = AvatarOnScreen();
        const float room = Content::kClearOfHud * ScreenCanvas::PixelsPerUnit();
        for (const Rect& each : Content::HudRects(true)) {
            EXPECT_TRUE(frame->Intersection(each.Expanded(room)).IsEmpty());
            EXPECT_TRUE(avatar.Intersection(each).IsEmpty()) << "she stays clear of it";
        }
    }
}

// A pad on offer that she walked towards lay under the map button, and the guide pointed elsewhere: the camera leans
// that pad clear of the HUD as it does the goal, as long as she heads for it, and keeps the goal clear as well. One she
// walks away from is left where it is.
TEST_F(GuideTest, TheCameraLeansThePadSheWalksTowardsClearOfTheHud) {
    EnterWithLandRoundTheMiddle();
    Run(1);
    const Vec2 size = Service<Screen>().Size();
    const float room = Content::kClearOfHud * ScreenCanvas::PixelsPerUnit();
    const auto clearOfHud = [&](const Rect& rect) {
        return std::ranges::none_of(Content::HudRects(true), [&](const Rect& each) {
            return !rect.Intersection(each.Expanded(room)).IsEmpty();
        });
    };
    for (const bool towards : {true, false}) {
        for (const char* part : {"Map", "DinoMapButton"}) {
            SCOPED_TRACE(std::string(part) + (towards ? ", walking towards it" : ", walking away"));
            // She stands where, with the picture not leaning, a pad shows under the button, on land that is open; the
            // guide points at the ground by her feet.
            Camera& camera = *Camera::Main();
            auto [under, place] = StandWhereAPadShowsAt(HudPart(part).Center());
            ASSERT_TRUE(under) << "a pad that shows there from open land";
            const Content::PadOnOffer& pad = *under;
            const Vec3 middle = pad.GetObject().Position();
            ArrowNavigationHelper::TryDismissGuideToPosition();
            ArrowNavigationHelper::TryGuideToPosition(place + Vec3(0, 0, 3));
            Run(1.5);
            camera.lensShift = Vec2(0);
            Step(1);
            ASSERT_FALSE(clearOfHud(PadOnScreen(pad))) << "it starts under the button";
            // A few steps at her walking pace, then she stops.
            Vec3 way = middle - place;
            way.y = 0;
            way = glm::normalize(way) * (towards ? 0.1f : -0.1f);
            for (int stride = 0; stride < 4; ++stride) {
                place += way;
                Park().PlayerObject()->SetPosition(place);
                Step(1);
            }
            Run(1.5);
            const auto goal = Content::GuideGoalFrame(camera);
            ASSERT_TRUE(goal);
            EXPECT_TRUE(clearOfHud(*goal)) << "the goal stays clear";
            if (towards) {
                const Rect shown = PadOnScreen(pad);
                EXPECT_TRUE(clearOfHud(shown)) << "the pad she walks to";
                EXPECT_EQ(shown.Intersection(Rect{Vec2(0), size}), shown) << "on the screen";
            } else {
                EXPECT_LT(glm::length(camera.lensShift * size), 1.0f) << "nothing to lean for";
            }
        }
    }
}

// With the scooter rented, its tab on the right edge lay over a pad on offer beside the chevrons. The camera leans the
// picture until that pad, or the guide's goal where it lies on that pad, is drawn clear of the tab, and the goal clear
// of the HUD.
TEST_F(GuideTest, TheCameraLeansAPadInSightOutFromUnderTheScootersTab) {
    EnterWithLandRoundTheMiddle();
    Park().buffManager->IncreaseVehicle(2, 600);
    Run(1.5);
    const Vec2 size = Service<Screen>().Size();
    const Rect screen{Vec2(0), size};
    const float room = Content::kClearOfHud * ScreenCanvas::PixelsPerUnit();
    const auto tab = [] { return HudPart("Vehicle"); };
    ASSERT_TRUE(screen.Contains(tab().Center())) << "the scooter's tab shows";
    for (const bool itIsTheGoal : {false, true}) {
        SCOPED_TRACE(itIsTheGoal ? "the guide points at it" : "the guide points by her feet");
        // She stands where, with the picture not leaning, a pad shows under the tab, a little in from its outer end.
        Camera& camera = *Camera::Main();
        const auto [under, place] = StandWhereAPadShowsAt({glm::mix(tab().min.x, tab().max.x, 0.4f), tab().Center().y});
        ASSERT_TRUE(under) << "a pad that shows there from open land";
        const Content::PadOnOffer& pad = *under;
        ArrowNavigationHelper::TryDismissGuideToPosition();
        ArrowNavigationHelper::TryGuideToPosition(itIsTheGoal ? pad.GetObject().Position() : place + Vec3(0, 0, 3));
        Run(0.5);
        camera.lensShift = Vec2(0);
        Step(1);
        ASSERT_FALSE(PadOnScreen(pad).Intersection(tab()).IsEmpty()) << "it starts under the tab";
        Run(2);
        const Rect shown = PadOnScreen(pad);
        EXPECT_TRUE(shown.Intersection(tab().Expanded(room)).IsEmpty()) << "clear of the tab";
        EXPECT_EQ(shown.Intersection(screen), shown) << "on the screen";
        const auto goal = Content::GuideGoalFrame(camera);
        ASSERT_TRUE(goal);
        for (const Rect& each : Content::HudRects(true))
            EXPECT_TRUE(goal->Intersection(each.Expanded(room)).IsEmpty()) << "the goal stays clear";
    }
}

// With the scooter rented, its tab on the right edge hid where the chevrons' way to a goal off the screen went, and
// what the guide's pointer pointed at along it. The camera leans the picture until the way goes out of sight at the
// screen's edge, past the tab. It leans for the side tabs only: any other button of the HUD that stood there, as the
// map's moved up the right edge, was taken for one by where it stood.
TEST_F(GuideTest, TheCameraLeansTheWayToAGoalOffTheScreenOutFromUnderASideTab) {
    const struct {
        const char* over;
        bool isTab;
    } cases[] = {{"Vehicle", true}, {"Map", false}};
    for (const auto& [over, isTab] : cases) {
        SCOPED_TRACE(over);
        EnterAfter(static_cast<int>(Steps::GUIDE_ORDER.size()), 5000, 5);
        Object& hud = *Object::FindWithTag(TWConstant::MAIN_UI_CANVAS_TAG);
        if (isTab) {
            Park().buffManager->IncreaseVehicle(2, 600);
        } else {
            // Up the right edge to where the scooter's tab shows, which is tucked away.
            Widget& map = Widget::Of(*hud.Find("Map"));
            const float up = Widget::Of(*hud.Find("Vehicle")).ScreenRect().Center().y - map.ScreenRect().Center().y;
            map.SetAnchoredPosition(map.AnchoredPosition() + Vec2(0, up / ScreenCanvas::PixelsPerUnit()));
        }
        Run(1.5);
        Camera& camera = *Camera::Main();
        const Vec2 size = Service<Screen>().Size();
        const Rect screen{Vec2(0), size};
        const Rect inner = screen.Expanded(-Content::GoalInFrame::kRoomFromEdge * ScreenCanvas::PixelsPerUnit());
        const Rect tab = Widget::Of(*hud.Find(over)).ScreenRect();
        ASSERT_TRUE(screen.Contains(tab.Center())) << "it shows";
        // Whether the way, as drawn now or with the picture not leaning, goes under it before it leaves the screen.
        const auto intoTheTab = [&](bool leaning) {
            const Vec2 leant = leaning ? Vec2(0) : camera.lensShift * size;
            const std::vector<Vec3> trail = Content::GuideTrail();
            for (std::size_t corner = 1; corner < trail.size(); ++corner) {
                const float piece = glm::distance(trail[corner - 1], trail[corner]);
                for (float at = 0; at < piece; at += 0.1f) {
                    const Vec2 shown =
                        Vec2(camera.WorldToScreen(glm::mix(trail[corner - 1], trail[corner], at / piece))) - leant;
                    if (!inner.Contains(shown))
                        return false;
                    if (tab.Contains(shown))
                        return true;
                }
            }
            return false;
        };
        // A goal on the ground far beyond it, on the line from her feet through where it is drawn: the way to it runs
        // straight under it, where the park leaves it open.
        const Vec3 feet = Park().PlayerObject()->Position();
        bool found = false;
        for (const float beyond : {2.0f, 3.0f, 4.0f, 6.0f}) {
            for (const float up : {0.5f, 0.3f, 0.7f}) {
                const Vec2 through{tab.Center().x, glm::mix(tab.min.y, tab.max.y, up)};
                const Ray ray = camera.ScreenToRay(through - camera.lensShift * size);
                const Vec3 under = ray.origin + ray.direction * ((feet.y - ray.origin.y) / ray.direction.y);
                ArrowNavigationHelper::TryDismissGuideToPosition();
                ArrowNavigationHelper::TryGuideToPosition(feet + (under - feet) * beyond);
                Step(2);
                if (intoTheTab(false)) {
                    found = true;
                    break;
                }
            }
            if (found)
                break;
        }
        ASSERT_TRUE(found) << "a way that runs under it";
        Run(2);
        EXPECT_FALSE(Content::GuideGoalFrame(camera) && screen.Contains(Content::GuideGoalFrame(camera)->Center()))
            << "the goal is off the screen";
        if (isTab) {
            EXPECT_FALSE(intoTheTab(true)) << "it goes out of sight at the edge";
            EXPECT_GT(glm::length(camera.lensShift * size), 1.0f);
        } else {
            EXPECT_LT(glm::length(camera.lensShift * size), 1.0f) << "nothing to lean for";
        }
    }
}

// At the nest's doorstep after collecting its coins, its panel rose over the lower part of the screen and covered the
// gate's booth, where the guide sent her next, with its arrow and chevrons. While the panel is up the camera leans its
// picture until she is drawn above it, and with her the goal, drawing the park a little smaller where they do not fit
// there at its size, as the booth did not; a goal farther off than that leaves the park at its size, and the
// chevrons she sets out along stand above the panel.
TEST_F(GuideTest, TheCameraLeansTheAvatarAndWhereTheGuideSendsHerAboveTheNestsPanel) {
    EnterAfter(static_cast<int>(Steps::GUIDE_ORDER.size()));
    const Vec3 booth = Ref(Ref(Park().constructionManager->ObjManager->ConsTransformForConstructionID(kGate))
                               ->FindDescendant(ConstructionItemPresenter::Keys::INTERACTION_TRIGGER))
                           ->Position();
    const auto& dialog = Dialogs().GetDinoNestedDialog();
    const Camera& camera = *Camera::Main();
    const Vec3 usual = camera.GetObject().LocalPosition();
    const Rect screen{Vec2(0), Service<Screen>().Size()};
    const auto onScreenAndClear = [&](const Rect& rect, std::span<const Rect> panel) {
        EXPECT_EQ(rect.Intersection(screen), rect) << "on the screen";
        for (const Rect& each : panel)
            EXPECT_TRUE(rect.Intersection(each).IsEmpty()) << "clear of the panel";
    };
    enum class Goal { Booth, JustBelowHer, OnTheQuay };
    for (const auto& [goal, name] : {std::pair{Goal::Booth, "the gate's booth, just too far below her at its size"},
                                     std::pair{Goal::JustBelowHer, "a goal just below her"},
                                     std::pair{Goal::OnTheQuay, "the quay, far beyond the foot of the screen"}}) {
        SCOPED_TRACE(name);
        ArrowNavigationHelper::TryDismissGuideToPosition();
        ArrowNavigationHelper::TryGuideToPosition(booth);
        StandAt(NestDoorstep());
        ASSERT_TRUE(RunUntil([&] { return dialog.IsShowing(); }, 5)) << "she stands in its trigger";
        Run(0.5); // it has opened
        const Vec3 feet = Park().PlayerObject()->Position();
        if (goal != Goal::Booth) {
            // Under the panel's upper row, drawn plain, as the booth was; or far south of her.
            const Rect panel = Widget::Of(*dialog.bgImageRect).ScreenRect();
            const Vec2 under{panel.Center().x, panel.max.y - panel.Size().y / 8};
            const Vec2 size = screen.Size();
            const Ray ray =
                camera.ScreenToRay(size / 2.0f + (under - size / 2.0f) * camera.lensZoom + camera.lensShift * size);
            const Vec3 there = ray.origin + ray.direction * ((feet.y - ray.origin.y) / ray.direction.y);
            ArrowNavigationHelper::TryDismissGuideToPosition();
            ArrowNavigationHelper::TryGuideToPosition(goal == Goal::JustBelowHer ? there : Vec3(feet.x, feet.y, 0));
        }
        Run(2.5);
        const std::vector<Rect> panel = Content::UnderDialogs::Covered();
        ASSERT_FALSE(panel.empty());
        const Rect avatar = AvatarOnScreen();
        onScreenAndClear(avatar, panel);
        for (const Rect& hud : Content::HudRects(true))
            EXPECT_TRUE(avatar.Intersection(hud).IsEmpty()) << "she is clear of the HUD";
        if (goal != Goal::OnTheQuay) {
            // She and the goal both fit above it, the park drawn smaller where need be.
            const auto frame = Content::GuideGoalFrame(camera);
            ASSERT_TRUE(frame);
            onScreenAndClear(*frame, panel);
        }
        if (goal != Goal::JustBelowHer) {
            int near = 0;
            for (const Content::GuideChevron& chevron : Content::GuideChevrons()) {
                if (glm::distance(chevron.at, feet) > 4)
                    continue;
                ++near;
                onScreenAndClear(OnScreen(chevron.outline), panel);
            }
            EXPECT_GE(near, 2) << "the chevrons by her feet";
        }
        if (goal == Goal::Booth)
            EXPECT_LT(camera.lensZoom, 1) << "drawn smaller, as the booth does not fit at the park's size";
        else
            EXPECT_EQ(camera.lensZoom, 1) << "at its size, where that does as well";
        EXPECT_GE(camera.lensZoom, Content::GoalInFrame::kSmallestOverPanel);
        EXPECT_EQ(camera.GetObject().LocalPosition(), usual) << "its eye still follows her";

        // Walking off, she leaves the panel, which closes after its short wait.
        StandAt(feet + Vec3(0, 0, 12));
        EXPECT_TRUE(RunUntil([&] { return !dialog.canvas->IsActive(); }, 1));
        Run(2); // and the picture glides back
        EXPECT_EQ(camera.lensZoom, 1) << "the park is drawn at its size again";
    }
}

// Having collected the nest's coins, a player stood on its doorstep with its panel up and the guide sending her on to
// the gate's takings, far beyond the foot of the screen: the chevrons ran from her feet into the panel a few steps
// on, as the lean kept room over her head that reached into the guide's banner, and so kept only the shortest stretch.
// The lean keeps the longest stretch of her way that fits above the panel beside her.
TEST_F(GuideTest, OverTheNestsPanelTheChevronsToTheGatesTakingsShowALongStretchAboveIt) {
    EnterWithTheGuidesGiftWaiting();
    ASSERT_EQ(Guide().CurrentNeedShow(), Steps::GUIDE_9);
    StandAt(NestDoorstep());
    ASSERT_TRUE(RunUntil([] { return Dialogs().GetDinoNestedDialog().IsShowing(); }, 8));
    ASSERT_EQ(Guide().CurrentNeedShow(), Steps::GUIDE_10);
    Run(3); // the picture has leant
    const Vec3 feet = Park().PlayerObject()->Position();
    ASSERT_GT(glm::distance(*Arrow(), feet), 20) << "the goal lies too far off to fit beside her";

    const Rect screen{Vec2(0), Service<Screen>().Size()};
    const std::vector<Rect> panel = Content::UnderDialogs::Panels();
    ASSERT_FALSE(panel.empty());
    const auto isClear = [&](const Rect& rect) {
        return rect.Intersection(screen) == rect &&
               std::ranges::none_of(panel, [&](const Rect& each) { return !rect.Intersection(each).IsEmpty(); });
    };
    const Rect avatar = AvatarOnScreen();
    EXPECT_TRUE(isClear(avatar));
    for (const Rect& each : Content::HudRects(true))
        EXPECT_TRUE(avatar.Intersection(each).IsEmpty()) << "she is clear of the HUD";
    constexpr float kSetsOut = 10; // world units of her way from her feet, two pads' widths and more
    int shown = 0;
    for (const Content::GuideChevron& chevron : Content::GuideChevrons()) {
        if (glm::distance(chevron.at, feet) > kSetsOut)
            continue;
        ++shown;
        EXPECT_TRUE(isClear(OnScreen(chevron.outline))) << glm::distance(chevron.at, feet) << " units from her feet";
    }
    EXPECT_GE(shown, 4);
}

// As the park leant up over the nest's panel to show the gate's booth with her, it took the nest's card in under the
// guide's banner, where the card faded out for a few frames across its text. A card that the picture takes in under
// the HUD is gone at once.
TEST_F(GuideTest, NoCardIsSeenUnderTheGuidesBannerAsTheParkLeansOverTheNestsPanel) {
    EnterWithTheGuidesGiftWaiting();
    // In its gateway, where she stops as she walks in.
    StandAt(NestDoorstep() + Vec3(0, 0, -2.5));
    const Camera& camera = *Camera::Main();
    Object* park = Park().PlayerObject();
    while (park->Parent())
        park = park->Parent();
    constexpr float kTouches = 2; // pixels
    bool leant = false;
    for (int frame = 0; frame < 300; ++frame) {
        Step(1);
        leant = leant || camera.lensShift.y > 0.1f;
        const auto banner = Content::GuideTextRect();
        if (!banner)
            continue;
        for (Content::CardPlacement* card : park->GetAllInChildren<Content::CardPlacement>()) {
            const auto drawn = Content::DrawnOnScreen(camera, card->GetObject());
            if (!drawn || card->Seen() < 0.5f)
                continue;
            const Rect over = drawn->Intersection(*banner);
            EXPECT_FALSE(over.Size().x > kTouches && over.Size().y > kTouches) << "frame " << frame;
        }
    }
    EXPECT_TRUE(leant) << "the park leant up over the panel";
}

// The buttons offered beside an animal came up while the nest's panel was up and were taken for a panel that she must
// stand above: they go with the picture as it leans, so the lean chased them. Only a dialog's panel moves the lean.
TEST_F(GuideTest, TheButtonsBesideAnAnimalLeaveTheLeanOverTheNestsPanelAsItWas) {
    EnterAfter(static_cast<int>(Steps::GUIDE_ORDER.size()));
    const Vec3 booth = Ref(Ref(Park().constructionManager->ObjManager->ConsTransformForConstructionID(kGate))
                               ->FindDescendant(ConstructionItemPresenter::Keys::INTERACTION_TRIGGER))
                           ->Position();
    ArrowNavigationHelper::TryGuideToPosition(booth);
    StandAt(NestDoorstep());
    ASSERT_TRUE(RunUntil([] { return Dialogs().GetDinoNestedDialog().IsShowing(); }, 5));
    Run(2.5); // it has opened, and the picture has leant over it
    const Camera& camera = *Camera::Main();
    const Vec2 leant = camera.lensShift;
    ASSERT_GT(glm::length(leant), 0.01f) << "it leans over the panel";

    auto& buttons = Dialogs().GetDinoInteractionDialog();
    buttons.SetSubject(*Park().PlayerObject()).Show(60);
    for (int each = 0; each < 4; ++each) {
        Run(0.5);
        ASSERT_TRUE(buttons.IsShowing());
        EXPECT_LT(glm::distance(camera.lensShift, leant), 1e-4f) << "after " << (each + 1) * 0.5 << " s";
    }
}

// A goal under a counter or a button, or off the screen: the pointer stands in the clear at the edge, between the goal
// and the middle of the screen, and points out at it, as a marker of what is out of sight does. Parked right beside a
// corner button it read as pointing at the button: it keeps well clear of them.
TEST_F(GuideTest, ThePointerToAGoalUnderTheHudOrOffTheScreenStandsInTheClearAndPointsThere) {
    EnterAfter(static_cast<int>(Steps::GUIDE_ORDER.size()));
    const float kBesideAButton = 60 * ScreenCanvas::PixelsPerUnit();
    ArrowNavigationHelper::GuideToNest(kNest);
    const Vec3 goal = NestDoorstep();
    const Rect screen{Vec2(0), Service<Screen>().Size()};
    const struct {
        const char* where;
        Vec2 pixel;
    } places[] = {
        {"under the level badge", HudPart("TopBar/Level").Center()},
        {"under the dinosaurs button", HudPart("DinoMapButton").Center()},
        {"under the map button", HudPart("Map").Center()},
        {"off the top", {screen.Center().x + 100, screen.max.y + 300}},
        {"off the right", {screen.max.x + 200, screen.Center().y}},
        {"off the left, low", {-150, screen.max.y * 0.2f}},
    };
    const Vec3 home = Camera::Main()->GetObject().LocalPosition();
    for (const auto& [where, pixel] : places) {
        SCOPED_TRACE(where);
        Camera::Main()->GetObject().SetLocalPosition(home); // each from where it follows the avatar, by the middle
        ShowAt(goal, screen.Center());
        ShowAt(goal, pixel);
        Run(1);
        ASSERT_EQ(Arrow(), goal);
        const Camera& camera = *Camera::Main();
        const auto room = Content::GuidePointerRoom(camera);
        ASSERT_TRUE(room);
        const Rect shown = OnScreen(*room);
        for (const Rect& each : Content::HudRects(true))
            EXPECT_TRUE(shown.Intersection(each).IsEmpty());
        for (const Rect& each : Content::HudButtons())
            EXPECT_TRUE(shown.Intersection(each.Expanded(kBesideAButton)).IsEmpty()) << "well clear of a button";
        EXPECT_EQ(shown.Intersection(screen), shown) << "on the screen";
        const Vec2 tip(camera.WorldToScreen(((*room)[0] + (*room)[1]) / 2.0f));
        const Vec2 tail(camera.WorldToScreen(((*room)[2] + (*room)[3]) / 2.0f));
        const Vec2 there = Vec2(camera.WorldToScreen(goal)) - tip;
        EXPECT_GT(glm::dot(glm::normalize(tip - tail), glm::normalize(there)), 0.98f) << "points at the goal";
        EXPECT_LT(glm::length(there), 0.7f * glm::length(screen.Center() - Vec2(camera.WorldToScreen(goal))))
            << "at the edge, by the goal";
    }
}

// A pad just off the screen's edge, whose ring and tag show there, is pointed at as one on the screen is: leaning in
// round the ring, the pointer's tip by the rim. Standing off on the way to the middle of the screen, clear of the tag,
// it stood short of the pad, over the chevrons.
TEST_F(GuideTest, ThePointerLeansInRoundARingAtTheScreensEdge) {
    EnterAfter(10, 1000);
    const Vec3 goal = Board("Right");
    const Rect screen{Vec2(0), Service<Screen>().Size()};
    StandAt(goal - kRight * 12.0f);
    ShowAt(goal, {screen.max.x + 4, screen.Center().y});
    Run(1);
    ASSERT_EQ(Arrow(), goal);
    const Vec3 rim[] = {goal + kRight * kRingRadius, goal - kRight * kRingRadius, goal + kForward * kRingRadius,
                        goal - kForward * kRingRadius};
    const Rect ring = OnScreen(rim);
    const auto room = Content::GuidePointerRoom(*Camera::Main());
    ASSERT_TRUE(room);
    const Rect shown = OnScreen(*room);
    EXPECT_EQ(shown.Intersection(screen), shown) << "on the screen";
    const Vec2 tip(Camera::Main()->WorldToScreen(((*room)[0] + (*room)[1]) / 2.0f));
    EXPECT_TRUE(ring.Expanded(ring.Size().x / 4).Contains(tip))
        << "tip at " << tip.x << ", " << tip.y << ", by the ring from " << ring.min.x << ", " << ring.min.y << " to "
        << ring.max.x << ", " << ring.max.y;
}

// The next board to the north hangs its tag where the pointer over this one would stand: there it would seem to point
// at that board. It leans round its ring instead, still pointing at its own, its tip by the ring. However the tags
// crowd round, it never stands off round the ring, where it would seem to point at a flag, a rock or the next pad: it
// covers a tag sooner.
TEST_F(GuideTest, ThePointerKeepsOffTheTagOfAnotherBoard) {
    EnterAfter(10, 1000);
    const Vec3 goal = Board("Right");
    StandAt(goal - kForward * 8.0f);
    Run(1);
    ASSERT_EQ(Arrow(), goal);
    const Camera& camera = *Camera::Main();
    const Vec3 rim[] = {goal + kRight * kRingRadius, goal - kRight * kRingRadius, goal + kForward * kRingRadius,
                        goal - kForward * kRingRadius};
    const Rect ring = OnScreen(rim);
    std::vector<Ref<Object>> tags;
    for (int crowd = 1; crowd <= 4; ++crowd) {
        SCOPED_TRACE(crowd);
        const Rect before = OnScreen(Content::GuidePointerRoom(camera).value());
        Object& tag = Object::Create("Tag").SetPosition(
            camera.ScreenToWorld({before.Center(), camera.WorldToScreen(goal + kUp * 5.0f).z}));
        tag.SetRotation(camera.GetObject().Rotation());
        Content::Element().Size(150, 64).BuildOn(tag);
        tag.Add<WorldCanvas>();
        tag.Add<Content::Sight>().weight = Content::Sight::kPriceWeight;
        tags.push_back(tag);
        Run(1);
        ASSERT_EQ(Arrow(), goal);
        const auto room = Content::GuidePointerRoom(camera).value();
        if (crowd == 1)
            EXPECT_TRUE(OnScreen(room).Intersection(tag.Get<Content::Sight>()->OnScreen(camera).value()).IsEmpty());
        const Vec2 tip(camera.WorldToScreen((room[0] + room[1]) / 2.0f));
        // Upright it stands over its own pad's tag, straight over the ring; leaning, its tip is by the rim.
        const bool isOverTheRing = ring.min.x <= tip.x && tip.x <= ring.max.x && tip.y > ring.max.y;
        EXPECT_TRUE(isOverTheRing || ring.Expanded(ring.Size().x / 2).Contains(tip))
            << "tip at " << tip.x << ", " << tip.y << ", by the ring from " << ring.min.x << ", " << ring.min.y
            << " to " << ring.max.x << ", " << ring.max.y;
    }
}

// Sent to dig, she sees where she is sent: no board's tag stands over the mound's ring or the pointer, wherever she
// comes up to it from. Walking through the volume of the locked board beside it, its "Lv2" was lifted over her head,
// and so over the mound in front of her: a locked board takes nothing, and its tag stays by its pad.
TEST_F(GuideTest, NoOtherBoardsTagCoversWhereTheGuideSendsHer) {
    EnterPark([] {
        SaveGrounds({"Ground_1_0", "Ground_2_0"});
        SaveBuildings({kGate});
        SaveSteps(3);
        SaveLedger(700, 1);
    });
    Run(1);
    const Vec3 goal = Arrow().value();
    const Camera& camera = *Camera::Main();
    for (const Vec3& from :
         {Vec3(0, 0, -3.5f), Vec3(1, 0, -5), Vec3(-1, 0, -7), Vec3(2.5f, 0, -2.5f), Vec3(0, 0, -9)}) {
        SCOPED_TRACE(testing::Message() << "from " << from.x << ", " << from.z);
        StandAt(goal + from);
        Run(1.5);
        ASSERT_EQ(Arrow(), goal);
        const Vec3 rim[] = {goal + kRight * Content::kGuideRingRim, goal - kRight * Content::kGuideRingRim,
                            goal + kForward * Content::kGuideRingRim, goal - kForward * Content::kGuideRingRim};
        std::vector<Rect> sent{OnScreen(rim)};
        if (const auto pointer = Content::GuidePointerRoom(camera))
            sent.push_back(OnScreen(*pointer));
        for (const Content::PriceTagMotion* tag : Engine::Service<Engine::World>().FindAll<Content::PriceTagMotion>()) {
            const auto shown = tag->OnScreen(camera);
            if (!shown)
                continue;
            for (const Rect& each : sent) {
                const Rect both = shown->Intersection(each);
                EXPECT_TRUE(both.IsEmpty() || both.Size().x < 2 || both.Size().y < 2)
                    << tag->Canvas().Ancestor(3).Name() << (&each == &sent[0] ? " over the ring" : " over the pointer")
                    << (tag->IsLifted() ? ", lifted over her" : "");
            }
        }
    }
}

// A goal's ring is wider than the room round its middle: a tag beside it, as the "830" by the burger stand, leant
// only off that room and stood over the ring's side, and over what it rings.
TEST_F(GuideTest, ANeighboursTagKeepsOffAllOfTheGoalsRing) {
    EnterAfter(static_cast<int>(Steps::GUIDE_ORDER.size()));
    const Vec3 pad = Board("Right");
    const Camera& camera = *Camera::Main();
    const Content::PriceTagMotion* tag = nullptr;
    for (const Content::PriceTagMotion* each :
         ViewPart("Ground_1_0", "PriceBoards/Right").GetAllInChildren<Content::PriceTagMotion>())
        tag = each;
    ASSERT_TRUE(tag);
    for (const Vec3& beside : {Vec3(-3.5f, 0, 1.5f), Vec3(3.5f, 0, 1.5f), Vec3(-3, 0, 2.5f), Vec3(3, 0, 2.5f)}) {
        SCOPED_TRACE(testing::Message() << "beside " << beside.x << ", " << beside.z);
        const Vec3 goal = pad + beside;
        ArrowNavigationHelper::TryDismissGuideToPosition();
        ArrowNavigationHelper::TryGuideToPosition(goal);
        StandAt(pad - kForward * 9.0f);
        Run(1.5);
        ASSERT_EQ(Arrow(), goal);
        const Vec3 rim[] = {goal + kRight * Content::kGuideRingRim, goal - kRight * Content::kGuideRingRim,
                            goal + kForward * Content::kGuideRingRim, goal - kForward * Content::kGuideRingRim};
        const Rect ring = OnScreen(rim);
        const auto shown = tag->OnScreen(camera);
        ASSERT_TRUE(shown);
        const Rect both = shown->Intersection(ring);
        EXPECT_TRUE(both.IsEmpty() || both.Size().x < 2 || both.Size().y < 2)
            << "the tag from " << shown->min.x << ", " << shown->min.y << " to " << shown->max.x << ", " << shown->max.y
            << " over the ring from " << ring.min.x << ", " << ring.min.y << " to " << ring.max.x << ", " << ring.max.y;
    }
}

// Over a pad the pointer's tip stands just over the price tag, which names the pad. Over a doorstep, where nothing
// hovers, it is drawn inside the ring: the camera looks down at 40 degrees, so a tip as high as over a pad would point
// at what stands behind the doorstep.
TEST_F(GuideTest, ThePointerClearsAPadsTagAndPointsIntoADoorstepsRing) {
    EnterAfter(10, 1000);
    const auto tipAndRing = [this](Vec3 goal) {
        StandAt(goal - kForward * 8.0f);
        Run(1);
        EXPECT_EQ(Arrow(), goal);
        const auto pointer = Content::GuidePointerRoom(*Camera::Main());
        const Vec3 rim[] = {goal + kRight * kRingRadius, goal - kRight * kRingRadius, goal + kForward * kRingRadius,
                            goal - kForward * kRingRadius};
        const Vec3 tip = pointer ? ((*pointer)[0] + (*pointer)[1]) / 2.0f : goal;
        return std::pair(Vec2(Camera::Main()->WorldToScreen(tip)), OnScreen(rim));
    };
    const auto [overThePad, pad] = tipAndRing(Board("Right"));
    EXPECT_GT(overThePad.y, pad.max.y + pad.Size().y);
    const Content::Sight* tag = nullptr;
    for (const Content::Sight* each : ViewPart("Ground_1_0", "PriceBoards/Right").GetAllInChildren<Content::Sight>())
        tag = each->GetObject().Get<WorldCanvas>() ? each : tag;
    ASSERT_TRUE(tag);
    const Rect pointer = OnScreen(Content::GuidePointerRoom(*Camera::Main()).value());
    const Rect tagShown = tag->OnScreen(*Camera::Main()).value();
    EXPECT_TRUE(pointer.Intersection(tagShown).IsEmpty()) << "over its tag";
    // Its tip stood so far over the tag, and farther with the bounce, that it seemed to point at the grass beyond.
    EXPECT_LT(pointer.min.y - tagShown.max.y, tagShown.Size().y / 3) << "just over it, at the foot of its bounce";

    StandAt(Board("Right"));
    ASSERT_TRUE(RunUntil([] { return Guide().IsBeginningOver(); }));
    ArrowNavigationHelper::GuideToNest(kNest);
    const auto [overTheDoorstep, doorstep] = tipAndRing(NestDoorstep());
    EXPECT_TRUE(doorstep.Contains(overTheDoorstep));
}

// The pointer is drawn over its own pad's tag: as it swung round the ring past the tag it hung half hidden under the
// very price that it pointed at.
TEST_F(GuideTest, ThePointerIsDrawnOverItsOwnPadsTag) {
    EnterAfter(10, 1000);
    StandAt(Board("Right") - kForward * 8.0f);
    Run(1);
    ASSERT_EQ(Arrow(), Board("Right"));
    const Object* tag = nullptr;
    for (const Content::Sight* each : ViewPart("Ground_1_0", "PriceBoards/Right").GetAllInChildren<Content::Sight>())
        tag = each->GetObject().Get<WorldCanvas>() ? &each->GetObject() : tag;
    ASSERT_TRUE(tag);
    const Drawable* pointer = Content::GuidePointerLook();
    ASSERT_TRUE(pointer);
    EXPECT_TRUE(pointer->alwaysOnTop && !pointer->liesUnderFigures) << "among the signs, not the marks under them";

    const Camera& camera = *Camera::Main();
    const View view{.worldToClip = camera.ProjectionMatrix(Service<Screen>().Aspect()) * camera.ViewMatrix(),
                    .eye = camera.GetObject().Position()};
    const std::vector<Drawable*> drawn =
        Visuals::InWorld(view, camera.cullingMask, Viewers::InWorld().scenery).drawables;
    const auto place = [&](const Drawable* drawable) { return std::ranges::find(drawn, drawable) - drawn.begin(); };
    ASSERT_LT(place(tag->Get<WorldCanvas>()), std::ssize(drawn));
    EXPECT_GT(place(pointer), place(tag->Get<WorldCanvas>())) << "drawn after its own tag";
    EXPECT_LT(place(pointer), std::ssize(drawn));
}

// The chevrons lead round what the avatar would bump into or hop, the nest's fence and the gate's statues, and round
// the boards and doorsteps on the way: following them, the avatar neither stops at a wall nor buys what it passes. They
// lead through the gaps that it fits through, as between the gate's readers, and from wherever it stands on: a volume
// that it stepped onto since the way was found does not send them back round its rim.
TEST_F(GuideTest, TheChevronsLeadRoundSolidsFencesAndOtherPads) {
    EnterAfter(static_cast<int>(Steps::GUIDE_ORDER.size()));
    // The way may graze a wall, along which the avatar slides, but no more than that: between two posts where its body
    // would touch both it sticks, as at the end of the east gate's lanes.
    constexpr float kBodyKept = Content::kAvatarRadius - 0.1f;
    constexpr float kChest = 1.5f;
    constexpr float kSharpestTurn = 120; // degrees at one corner: any more, and the chevrons turn back on themselves
    const auto isPayingInTheWay = [](const RayHit& hit, Vec3 from, Vec3 goal) {
        const Object& object = hit.collider->GetObject();
        const Vec3 volume = hit.collider->WorldCenter();
        const bool isPaying = object.Tag() == TWConstant::UNLOCK_GROUND_TRIGGER_TAG ||
                              object.Tag() == TWConstant::GROUND_TO_LV2_TRIGGER_TAG ||
                              object.Tag() == TWConstant::UNLOCK_CONSTRUCTION_TRIGGER ||
                              object.Tag() == TWConstant::CONS_INTERACTION_TRIGGER;
        return isPaying && glm::length(Flat(volume - goal)) > 3 && glm::length(Flat(volume - from)) > 3;
    };
    // Dinosaurs move on, and the avatar is not in its own way. It hops a fence, so a way that passes close by one is
    // no worse for it.
    RayFilter solids{.layers = 0, .triggers = false};
    for (int layer = 0; layer < LayerMatrix::kLayerCount; ++layer) {
        if (layer != Layers::kAvatar && layer != Layers::kCreature &&
            Service<Physics>().layers.Meet(layer, Layers::kAvatar))
            solids.layers |= Layers::Mask(layer);
    }
    // What lies in the way of the avatar's body along these legs, and the fences, boards and doorsteps at its feet.
    const auto blocked = [&](std::span<const Vec3> legs, Vec3 goal) {
        std::vector<std::string> found;
        for (std::size_t i = 1; i < legs.size(); ++i) {
            const Vec3 way = Flat(legs[i] - legs[i - 1]);
            if (glm::length(way) <= 0)
                continue;
            const Ray chest{legs[i - 1] + kUp * kChest, Normalized(way)};
            if (const auto hit = Service<Physics>().SphereCast(chest, kBodyKept, glm::length(way), solids))
                found.push_back(hit->collider->GetObject().Name());
            const Ray feet{legs[i - 1] + kUp * 0.5f, Normalized(way)};
            for (const RayHit& hit : Service<Physics>().RaycastAll(feet, glm::length(way))) {
                const bool isFence = !hit.collider->IsTrigger() && hit.collider->GetObject().Layer() == Layers::kFence;
                if (isFence || (hit.collider->IsTrigger() && isPayingInTheWay(hit, legs.front(), goal)))
                    found.push_back(hit.collider->GetObject().Name());
            }
        }
        return found;
    };
    const auto sharpestTurn = [](std::span<const Vec3> legs) {
        float sharpest = 0;
        for (std::size_t i = 2; i < legs.size(); ++i) {
            const Vec3 in = Flat(legs[i - 1] - legs[i - 2]);
            const Vec3 out = Flat(legs[i] - legs[i - 1]);
            if (glm::length(in) > 0 && glm::length(out) > 0)
                sharpest = std::max(sharpest, glm::degrees(std::acos(
                                                  std::clamp(glm::dot(Normalized(in), Normalized(out)), -1.0f, 1.0f))));
        }
        return sharpest;
    };
    // The lane between the gate's two readers, each a row of columns, and the doorstep on which its dialog opens.
    std::vector<Vec3> readers;
    const Object* gate = Park().constructionManager->ObjManager->ConsTransformForConstructionID(kGate);
    ASSERT_TRUE(gate);
    for (const Collider* column : gate->GetAllInChildren<Collider>()) {
        const auto* shape = std::get_if<CapsuleShape>(&column->Shape());
        if (shape && shape->radius < 0.5f && column->GetObject().Parent()->Name() == "Barriers")
            readers.push_back(column->GetObject().Position());
    }
    ASSERT_FALSE(readers.empty());
    Vec3 lane(0);
    for (const Vec3& column : readers)
        lane += column / static_cast<float>(readers.size());
    const Vec3 gateDoorstep =
        Flat(Park().constructionManager->InteractionTriggerForItemModel(&Building(kGate))->Position()) +
        kUp * NestDoorstep().y;
    const auto toTheNest = [] {
        ArrowNavigationHelper::GuideToNest(kNest);
        return NestDoorstep();
    };
    const auto padOf = [](const char* building) {
        return [building] {
            return Park().constructionManager->PriceBoardObjectForItemModel(&Building(building))->Position();
        };
    };
    const auto toTheBoard = [padOf](const char* building) {
        return [board = padOf(building)] {
            ArrowNavigationHelper::TryDismissGuideToPosition();
            ArrowNavigationHelper::TryGuideToPosition(board());
            return board();
        };
    };
    const auto at = [](Vec3 place) { return [place] { return place; }; };
    const auto toThePlace = [](Vec3 place) {
        return [place] {
            ArrowNavigationHelper::TryDismissGuideToPosition();
            ArrowNavigationHelper::TryGuideToPosition(place);
            return place;
        };
    };
    // The readers stand across the gate in a row, and the middle lane runs between them, from the queue to the plaza.
    const Vec3 southOfTheReaders = lane - kForward * 2.5f;
    const Vec3 kBesideTheBooth{8.6f, lane.y, 9.8f};
    const Vec3 kAtTheEastLanesFoot{6.5f, lane.y, 10};
    const Vec3 northOfTheReaders = lane + kForward * 3.5f;
    // A newcomer's park just after the gate is bought, where the guide points on to the land beyond it past the gate's
    // doorstep; and one with the land east of the plaza open and its gate bought, where the straight way from that
    // gate's pad to the ice cream cart's runs by the end of its lanes, between its arch and a post, and the avatar
    // sticks there.
    const auto enterAfterTheGate = [this] { EnterAfterTheGate(); };
    const auto enterPastTheEastGate = [this] { EnterGrown("Constructions_gate_2", 3); };
    const struct {
        const char* name;
        std::function<Vec3()> from;
        std::function<Vec3()> sendTo;
        std::optional<Vec3> then;         ///< where the avatar steps once the way is found
        bool isRoundAbout = true;         ///< where the straight way is blocked
        std::function<void()> enter = {}; ///< another park, entered first
        bool isStraight = false;          ///< the way runs straight there, with nothing to go round
    } cases[] = {
        {"out of the nest to the cheapest land", at(NestDoorstep() + kForward * 3.0f), [] { return Board("Right"); }},
        {"through the gate to the nest", at(NestDoorstep() - kForward * 20.5f + kRight * 3.0f), toTheNest},
        {"between the gate's readers to the nest", at(lane), toTheNest, std::nullopt, false},
        {"onto the gate's doorstep, on to the nest", at(gateDoorstep - kForward * 4.0f), toTheNest, gateDoorstep,
         false},
        {"from the gate's pad past its doorstep to the land beyond", padOf(kGate),
         [] { return ViewPart("Ground_1_0", "PriceBoards/Up").Position(); }, std::nullopt, true, enterAfterTheGate},
        {"from the east gate's pad through its lanes to the ice cream cart", padOf("Constructions_gate_2"),
         toTheBoard("Constructions_ice_cream_1"), std::nullopt, true, enterPastTheEastGate},
        // Pressed in between the gate's booth and the foot of its east statue, the way began west of her, and the
        // chevrons pointed from her straight through the statue's foot, where she stuck.
        {"from between the gate's booth and its statue to the land beyond", at(kBesideTheBooth),
         toThePlace(ViewPart("Ground_1_0", "PriceBoards/Right").Position()), std::nullopt, true,
         [this] { EnterAfter(static_cast<int>(Steps::GUIDE_ORDER.size())); }},
        // At the foot of the east lane, against the round column of the east statue's plinth, the way up the lane ran
        // from her straight past the column, nearer than her body keeps, and she stuck on it.
        {"from the foot of the gate's east lane, against its statue's column, to the land beyond",
         at(kAtTheEastLanesFoot), toThePlace(ViewPart("Ground_1_0", "PriceBoards/Right").Position()), std::nullopt,
         false, [this] { EnterAfter(static_cast<int>(Steps::GUIDE_ORDER.size())); }},
        {"north through the gate's middle lane", at(southOfTheReaders), toThePlace(northOfTheReaders), std::nullopt,
         false, [this] { EnterAfter(static_cast<int>(Steps::GUIDE_ORDER.size())); }, true},
        {"south through the gate's middle lane",
         at(northOfTheReaders),
         toThePlace(southOfTheReaders),
         std::nullopt,
         false,
         {},
         true},
    };
    for (const auto& [name, from, sendTo, then, isRoundAbout, enter, isStraight] : cases) {
        SCOPED_TRACE(name);
        if (enter)
            enter();
        StandAt(from());
        const Vec3 goal = sendTo();
        Run(1.5);
        if (then)
            StandAt(*then);
        ASSERT_EQ(Arrow(), goal);
        const Vec3 feet = Park().PlayerObject()->Position();
        const std::array straight{feet, goal};
        if (isRoundAbout)
            ASSERT_FALSE(blocked(straight, goal).empty()) << "something stands between";
        const std::vector<Vec3> trail = Content::GuideTrail();
        ASSERT_GE(trail.size(), isRoundAbout ? 3U : 2U);
        EXPECT_LT(glm::distance(Flat(trail.back()), Flat(goal)), 0.01f) << "all the way";
        EXPECT_THAT(blocked(trail, goal), testing::IsEmpty());
        EXPECT_LE(sharpestTurn(trail), kSharpestTurn);
        if (isStraight) {
            for (const Vec3& corner : trail)
                EXPECT_LT(glm::length(glm::cross(Normalized(Flat(goal - feet)), Flat(corner - feet))), 0.05f)
                    << "straight there, with no corner at " << corner.x << ", " << corner.z;
        }
    }
}

TEST_F(GuideTest, TheChevronsNearestTheAvatarPointWhereSheSetsOut) {
    // From the gate's doorstep the way north-east runs up its lane and only then turns, but that first stretch lies on
    // the ground that she is seen against, under her figure. What showed beyond her head pointed on past the turn, some
    // thirty degrees off, and whoever went by it walked into the kiosk and the statue's foot beside the lane, and stuck
    // between them.
    EnterAfter(static_cast<int>(Steps::GUIDE_ORDER.size()));
    constexpr float kSetOut = 1; // along the trail: where she makes for first
    constexpr float kLeastCosine = 0.95f;
    constexpr float kBodyKept = Content::kAvatarRadius - 0.1f;
    constexpr float kChest = 1.5f;
    RayFilter solids{.layers = 0, .triggers = false};
    for (int layer = 0; layer < LayerMatrix::kLayerCount; ++layer) {
        if (layer != Layers::kAvatar && layer != Layers::kCreature &&
            Service<Physics>().layers.Meet(layer, Layers::kAvatar))
            solids.layers |= Layers::Mask(layer);
    }
    const Vec3 doorstep = Park().constructionManager->InteractionTriggerForItemModel(&Building(kGate))->Position();
    const float y = Park().PlayerObject()->Position().y;
    StandAt({doorstep.x, y, doorstep.z});
    ArrowNavigationHelper::TryDismissGuideToPosition();
    ArrowNavigationHelper::TryGuideToPosition({14, y, 16});
    Run(1.5);
    const std::vector<Vec3> trail = Content::GuideTrail();
    const std::optional<Vec3> nearest = Content::GuideNearestChevron();
    ASSERT_GE(trail.size(), 3U) << "round what stands in the way";
    ASSERT_TRUE(nearest);
    float left = kSetOut;
    Vec3 setOut = trail.back();
    for (std::size_t i = 1; i < trail.size(); ++i) {
        const Vec3 leg = Flat(trail[i] - trail[i - 1]);
        if (glm::length(leg) >= left) {
            setOut = trail[i - 1] + Normalized(leg) * left;
            break;
        }
        left -= glm::length(leg);
    }
    const Vec3 feet = trail.front();
    EXPECT_GT(glm::dot(*nearest, Normalized(Flat(setOut - feet))), kLeastCosine);
    // And that way she walks on.
    const auto hit = Service<Physics>().SphereCast({feet + kUp * kChest, *nearest}, kBodyKept, kSetOut * 2, solids);
    EXPECT_FALSE(hit) << hit->collider->GetObject().Parent()->Name();
}

TEST_F(GuideTest, WhereTheWayRunsStraightOnNoChevronLiesBehindHer) {
    // On the open plaza the chevrons beyond her head already pointed where she walks, and one or two more came in from
    // behind her heels, cut off from the rest by her figure: a newcomer saw strays left behind her.
    EnterAfter(static_cast<int>(Steps::GUIDE_ORDER.size()));
    constexpr double kFrame = 0.1;
    constexpr int kFrames = 8; // over which each chevron moves on to where the next stood
    const float y = Park().PlayerObject()->Position().y;
    const struct {
        const char* name;
        Vec3 from;
        Vec3 goal;
    } cases[] = {
        {"west over the plaza", {0, y, -1}, {-8, y, -1}},
        {"east over the plaza", {-4, y, 2}, {6, y, 2}},
        {"to a place beside her", {0, y, -1}, {2.5f, y, 1.5f}},
    };
    for (const auto& [name, from, goal] : cases) {
        SCOPED_TRACE(name);
        StandAt(from);
        ArrowNavigationHelper::TryDismissGuideToPosition();
        ArrowNavigationHelper::TryGuideToPosition(goal);
        Run(1.5);
        const Vec3 feet = Park().PlayerObject()->Position();
        const Vec3 ahead = Normalized(Flat(goal - feet));
        for (const Vec3& corner : Content::GuideTrail())
            ASSERT_LT(glm::length(glm::cross(ahead, Flat(corner - feet))), 0.05f) << "straight there";
        for (int frame = 0; frame < kFrames; ++frame) {
            Run(kFrame);
            for (const Content::GuideChevron& chevron : Content::GuideChevrons())
                EXPECT_GE(glm::dot(Flat(chevron.at - feet), ahead), 0)
                    << "behind her at " << chevron.at.x << ", " << chevron.at.z;
        }
    }
}

/// Whether two outlines on the ground cross: an edge of one over an edge of the other, or a corner of one inside the
/// other.
bool Cross(std::span<const Vec3> a, std::span<const Vec3> b) {
    const auto side = [](Vec2 from, Vec2 to, Vec2 point) {
        const Vec2 way = to - from;
        const Vec2 off = point - from;
        return way.x * off.y - way.y * off.x;
    };
    const auto flat = [](Vec3 point) { return Vec2(point.x, point.z); };
    const auto inside = [&](Vec2 point, std::span<const Vec3> outline) {
        bool isInside = false;
        for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
            const Vec2 p = flat(outline[i]);
            const Vec2 q = flat(outline[j]);
            if ((p.y > point.y) != (q.y > point.y) && point.x < (q.x - p.x) * (point.y - p.y) / (q.y - p.y) + p.x)
                isInside = !isInside;
        }
        return isInside;
    };
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Vec2 p = flat(a[i]);
        const Vec2 q = flat(a[(i + 1) % a.size()]);
        if (inside(p, b))
            return true;
        for (std::size_t j = 0; j < b.size(); ++j) {
            const Vec2 r = flat(b[j]);
            const Vec2 t = flat(b[(j + 1) % b.size()]);
            if (side(p, q, r) * side(p, q, t) < 0 && side(r, t, p) * side(r, t, q) < 0)
                return true;
        }
    }
    return std::ranges::any_of(b, [&](const Vec3& corner) { return inside(flat(corner), a); });
}

TEST_F(GuideTest, TheChevronsNeitherCrossNorLieInTwoRowsPointingOppositeWays) {
    // Out of the first nest by its gate the way runs along the inside of the fence to the gate and back along the
    // outside: two rows side by side pointed opposite ways, and read as two ways. Round the corners at the gate the
    // chevrons bunched up and crossed, pointing two ways at once. Ending at the turn, they still met the pointer over
    // the goal beyond the fence, which pointed back across it.
    EnterAfter(static_cast<int>(Steps::GUIDE_ORDER.size()));
    constexpr float kRowsApart = 3;    // nearer, and two chevrons lie side by side
    constexpr float kOpposite = -0.5f; // cosine of their ways
    constexpr double kFrame = 0.1;
    constexpr int kFrames = 8; // over which each chevron moves on to where the next stood
    const float y = Park().PlayerObject()->Position().y;
    const struct {
        const char* name;
        Vec3 from;
        Vec3 goal;
        bool turnsBack; ///< round the end of the fence, back beside it, where the chevrons end
    } cases[] = {
        {"from the nest's south-west corner to the plaza beyond its fence", {-7, y, 28.5f}, {-6, y, 24}, true},
        {"from the middle of the nest out of its gate and west", {-3, y, 32}, {-7, y, 24}, false},
        // Closer to the fence than the way keeps, by the post of the gate: the way started behind her and stepped
        // round the post first, and the chevrons behind her pointed at the post while the rest led out of the gate.
        {"from just inside the gate, against the fence by its post", {-2.5f, y, 27.56f}, {-12, y, 24}, false},
        {"from just inside the gate, a step from the fence", {-2.5f, y, 28.06f}, {-12, y, 24}, false},
    };
    for (const auto& [name, from, goal, turnsBack] : cases) {
        SCOPED_TRACE(name);
        StandAt(from);
        ArrowNavigationHelper::TryDismissGuideToPosition();
        ArrowNavigationHelper::TryGuideToPosition(goal);
        Run(1.5);
        ASSERT_GE(Content::GuideTrail().size(), 3U) << "round the fence";
        for (int frame = 0; frame < kFrames; ++frame) {
            Run(kFrame);
            if (turnsBack)
                EXPECT_FALSE(Content::GuidePointerRoom(*Camera::Main())) << "the pointer waits until she has turned";
            const std::vector<Content::GuideChevron> chevrons = Content::GuideChevrons();
            ASSERT_FALSE(chevrons.empty());
            for (std::size_t i = 0; i < chevrons.size(); ++i) {
                for (std::size_t j = 0; j < i; ++j) {
                    const Content::GuideChevron& near = chevrons[j];
                    const Content::GuideChevron& far = chevrons[i];
                    EXPECT_FALSE(Cross(near.outline, far.outline))
                        << "at " << near.at.x << ", " << near.at.z << " and " << far.at.x << ", " << far.at.z;
                    EXPECT_FALSE(glm::distance(Flat(near.at), Flat(far.at)) < kRowsApart &&
                                 glm::dot(near.pointing, far.pointing) < kOpposite)
                        << "side by side, opposite ways, at " << near.at.x << ", " << near.at.z << " and " << far.at.x
                        << ", " << far.at.z;
                }
            }
        }
    }
}

TEST_F(GuideTest, EveryChevronNearTheAvatarPointsWhereADragTakesHer) {
    // By the east coast the way to the ice cream cart's upgrade runs north along the wall over the cliff that she
    // stands against, round its end, and then east along the wall beyond. The first leg lay under her figure, and the
    // chevrons past the turn, beside her head, pointed east into the wall: three drags their way did not move her.
    EnterGrown("Constructions_ice_cream_1", 4);
    constexpr float kNear = 8;    // of her feet: the chevrons that she goes by, as far as those beside her head
    constexpr float kDrag = 1.5f; // what a short drag takes her
    constexpr float kBodyKept = Content::kAvatarRadius - 0.1f;
    constexpr float kChest = 1.5f;
    constexpr double kFrame = 0.1;
    constexpr int kFrames = 8;
    RayFilter solids{.layers = 0, .triggers = false};
    for (int layer = 0; layer < LayerMatrix::kLayerCount; ++layer) {
        if (layer != Layers::kAvatar && layer != Layers::kCreature &&
            Service<Physics>().layers.Meet(layer, Layers::kAvatar))
            solids.layers |= Layers::Mask(layer);
    }
    const Vec3 board =
        Ref(Park().constructionManager->PriceBoardObjectForItemModel(&Building("Constructions_ice_cream_2")))
            ->Position();
    const float y = Park().PlayerObject()->Position().y;
    const struct {
        const char* name;
        Vec3 place;
    } cases[] = {
        {"against the wall, where the way runs north along it", {25.67f, y, 3.3f}},
        {"against the wall, short of its end", {25.67f, y, 8.5f}},
        {"at its end, where the wall along the cliff begins", {25.8f, y, 9.4f}},
    };
    for (const auto& [name, place] : cases) {
        SCOPED_TRACE(name);
        StandAt(place);
        ArrowNavigationHelper::TryDismissGuideToPosition();
        ArrowNavigationHelper::TryGuideToPosition(board);
        Run(1.5);
        ASSERT_GE(Content::GuideTrail().size(), 3U) << "round the end of the wall";
        const Vec3 feet = Park().PlayerObject()->Position();
        int shown = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            Run(kFrame);
            for (const Content::GuideChevron& chevron : Content::GuideChevrons()) {
                if (glm::distance(Flat(chevron.at), Flat(feet)) > kNear)
                    continue;
                ++shown;
                const auto hit =
                    Service<Physics>().SphereCast({feet + kUp * kChest, chevron.pointing}, kBodyKept, kDrag, solids);
                EXPECT_FALSE(hit) << "the chevron at " << chevron.at.x << ", " << chevron.at.z << " points into "
                                  << hit->collider->GetObject().Parent()->Name();
            }
        }
        EXPECT_GT(shown, 0) << "something to go by";
    }
}

TEST_F(GuideTest, OnANestsDoorstepEveryChevronNearHerPointsOutOfItsGate) {
    // On the first nest's doorstep, just inside its gate, the way to the land west of the nest runs out of the gate
    // and west along the fence outside. The chevrons beside her pointed west along the fence, and a drag their way
    // took her west inside it, into the nest, where she stuck against its far side.
    EnterPark([] {
        SaveNest({{"triceratops"}, {"protoceratops"}});
        SaveGrounds({"Ground_1_-1", "Ground_2_-1"});
        SaveBuildings({kGate});
        SaveSteps(static_cast<int>(Steps::GUIDE_ORDER.size()));
        SaveLedger(0, 3);
    });
    Run(1);
    constexpr float kNear = 5;                    // of her feet: the chevrons beside her that she goes by
    constexpr double kDrag = 0.35;                // seconds: a short drag
    constexpr float kSameWay = 0.99f;             // the cosine under which two chevrons point different ways
    const float fence = NestDoorstep().z - 1.49f; // the line of the fence on either side of the gate
    const float y = Park().PlayerObject()->Position().y;
    Engine::Input& input = Service<Engine::Input>();
    // The land's board beyond the nest's south-west corner, and the land north of it, beside the nest.
    for (const Vec3& goal : {ViewPart("Ground_1_-1", "PriceBoards/Up").Position(), Vec3(-15, y, 34)}) {
        // On the doorstep's ring, at its near rim by the fence's line, and by the gate's east post.
        for (const Vec3& offset : {Vec3(0), Vec3(0.6f, 0, 0), Vec3(-0.6f, 0, 0), Vec3(0.6f, 0, -1), Vec3(-0.6f, 0, -1),
                                   Vec3(1.5f, 0, -1.06f)}) {
            SCOPED_TRACE(testing::Message() << offset.x << ", " << offset.z << " from the doorstep's middle, to "
                                            << goal.x << ", " << goal.z);
            const Vec3 from = NestDoorstep() + offset;
            StandAt(from);
            ArrowNavigationHelper::TryDismissGuideToPosition();
            ArrowNavigationHelper::TryGuideToPosition(goal);
            Run(1.5);
            std::vector<Vec3> ways;
            for (const Content::GuideChevron& chevron : Content::GuideChevrons()) {
                const bool isNew = std::ranges::none_of(
                    ways, [&](const Vec3& way) { return glm::dot(way, chevron.pointing) > kSameWay; });
                // One shrunk to nothing as it passes another is not seen.
                const bool isSeen = glm::length(chevron.pointing) > 0;
                if (glm::distance(Flat(chevron.at), Flat(from)) <= kNear && isSeen && isNew)
                    ways.push_back(chevron.pointing);
            }
            ASSERT_FALSE(ways.empty()) << "something to go by";
            for (const Vec3& way : ways) {
                StandAt(from);
                const Vec2 thumb{270, 600};
                input.Press(0, thumb);
                Step();
                input.Move(0, thumb + Vec2(way.x, way.z) * 60.0f);
                Run(kDrag);
                input.Release(0);
                Step(2);
                const Vec3 at = Park().PlayerObject()->Position();
                EXPECT_LT(at.z, fence) << "a drag towards " << way.x << ", " << way.z << " left her inside, at " << at.x
                                       << ", " << at.z;
            }
        }
    }
}

TEST_F(GuideTest, InANestsGatewayTheChevronsShowTheWayOnIntoTheNest) {
    // Just south of the first nest's doorstep, in its gateway, the way to the board that raises the land east of the
    // nest sets out north-east past the gate's post and runs on east through the nest. A drag east runs her into the
    // post, so beside her only the row that she sets out on shows: all that could be seen, it read as pointing away
    // from the pointer.
    EnterPark([] {
        SaveNest({{"triceratops"}});
        auto progress =
            Saved::Read<Table<GroundItemModel::RestrictionModel>>(GroundManager::Keys::RESTRICTION_MODELS_KEY);
        progress[GroundManager::GROUND_2_1_ID].level = GroundLevel::Level1;
        Saved::Write(GroundManager::Keys::RESTRICTION_MODELS_KEY, progress);
        Table<NestModel::StorageModel> stores;
        stores[kNest] = {.NestGroundCompleteCount = 1, .SettledDinoType = 1};
        Saved::Write(NestManager::Keys::NEST_SAVED_KEY, stores);
        SaveBuildings({kGate});
        SaveSteps(static_cast<int>(Steps::GUIDE_ORDER.size()));
        SaveLedger(0);
    });
    Run(1);
    // Of her feet, towards the goal: past the gate's post, which hides what lies just beyond it.
    constexpr float kAheadOfHer = 5;
    constexpr float kTowards = 0.7f; // the cosine between where one points and where the goal lies
    const Vec3 board = ViewPart(GroundManager::GROUND_2_1_ID, "Surface/Level1/UnlockToLv2").Position();
    for (const Vec3& offset : {Vec3(0.5f, 0, -2.06f), Vec3(-0.9f, 0, -1.56f), Vec3(0.9f, 0, -1.8f)}) {
        SCOPED_TRACE(testing::Message() << offset.x << ", " << offset.z << " from the doorstep's middle");
        StandAt(NestDoorstep() + offset);
        ArrowNavigationHelper::TryDismissGuideToPosition();
        ArrowNavigationHelper::TryGuideToPosition(board);
        Run(1.5);
        const Vec3 feet = Park().PlayerObject()->Position();
        const Vec3 toTheGoal = Normalized(Flat(board - feet));
        bool isWayOnShown = false;
        for (const Content::GuideChevron& chevron : Content::GuideChevrons()) {
            isWayOnShown |= glm::dot(Flat(chevron.at - feet), toTheGoal) > kAheadOfHer &&
                            glm::dot(chevron.pointing, toTheGoal) > kTowards;
        }
        EXPECT_TRUE(isWayOnShown) << "the way on, beyond her, towards the board";
    }
}

TEST_F(GuideTest, NoChevronNearHerPointsBackAtHer) {
    // Where the way turns under her figure, or the row beside her would lead her into what she stands against, the
    // chevrons came in from behind her heels: on the first nest's doorstep one below her pointed up at her, against
    // the back of the burger stand one beside her pointed in at her, and by the gate's lanes one behind her pointed at
    // her back. Wedged between the lanes and the foot of the gate's east statue, where the way out runs west into the
    // lane and only then south, there is still something beside her to go by.
    constexpr float kNear = 5;      // of her feet: the chevrons that she goes by
    constexpr float kAtHer = 0.5f;  // the cosine between where one points and where her feet are
    constexpr float kShown = 0.45f; // from its middle to its tip, half as far as at its full size: one that is seen
    constexpr double kFrame = 0.1;
    constexpr int kFrames = 8; // over which each chevron moves on to where the next stood
    const auto enterAtTheNestsDoorstep = [this] {
        EnterPark([] {
            SaveNest({{"triceratops"}});
            auto progress =
                Saved::Read<Table<GroundItemModel::RestrictionModel>>(GroundManager::Keys::RESTRICTION_MODELS_KEY);
            progress.erase(GroundManager::GROUND_2_1_ID);
            Saved::Write(GroundManager::Keys::RESTRICTION_MODELS_KEY, progress);
            Table<NestModel::StorageModel> stores;
            stores[kNest] = {.NestGroundCompleteCount = 1, .SettledDinoType = 1};
            Saved::Write(NestManager::Keys::NEST_SAVED_KEY, stores);
            SaveBuildings({kGate});
            SaveSteps(6);
            SaveLedger(550);
        });
        Run(1);
        return ViewPart("Ground_2_0", "PriceBoards/Right").Position(); // which opens the land east of the nest
    };
    const auto enterBehindTheBurgerStand = [this] {
        EnterPark([] {
            SaveNest({{"triceratops"}, {"protoceratops"}});
            SaveGrounds({"Ground_1_1", "Ground_1_2", "Ground_1_-1", "Ground_2_-1", "Ground_3_-1", "Ground_3_0"});
            SaveBuildings({kGate, "Constructions_burger_1", "Constructions_research_centre"});
            SaveSteps(static_cast<int>(Steps::GUIDE_ORDER.size()));
            SaveLedger(0, 4);
        });
        Run(1);
        return Ref(Park().constructionManager->PriceBoardObjectForItemModel(&Building("Constructions_gate_2")))
            ->Position();
    };
    const auto enterByTheGatesLanes = [this] {
        EnterPark([] {
            SaveNest({{"triceratops"}});
            SaveBuildings({kGate});
            SaveSteps(9);
            SaveLedger(0, 2);
        });
        Run(1);
        return Park().constructionManager->InteractionTriggerForItemModel(&Building(kGate))->Position();
    };
    const struct {
        const char* name;
        std::function<Vec3()> enter; ///< the park, and the goal
        std::vector<Vec2> places;
    } cases[] = {
        {"on the first nest's doorstep, to the board east of the nest",
         enterAtTheNestsDoorstep,
         {{-0.5f, 28.56f}, {-0.5f, 29.6f}}},
        {"against the back of the burger stand, to the east gate's board",
         enterBehindTheBurgerStand,
         {{-14, 42.7f}, {-15, 43}, {-15, 44}}},
        {"north of the gate's lanes, to its doorstep", enterByTheGatesLanes, {{4.5f, 13}, {5, 13.5f}, {7.6f, 14.6f}}},
    };
    for (const auto& [name, enter, places] : cases) {
        SCOPED_TRACE(name);
        const Vec3 goal = enter();
        const float y = Park().PlayerObject()->Position().y;
        for (const Vec2& place : places) {
            SCOPED_TRACE(testing::Message() << "from " << place.x << ", " << place.y);
            StandAt({place.x, y, place.y});
            ArrowNavigationHelper::TryDismissGuideToPosition();
            ArrowNavigationHelper::TryGuideToPosition(goal);
            Run(1.5);
            const Vec3 feet = Park().PlayerObject()->Position();
            ASSERT_LT(glm::distance(Vec2(feet.x, feet.z), place), 0.1f) << "she stands there";
            int shown = 0;
            for (int frame = 0; frame < kFrames; ++frame) {
                Run(kFrame);
                for (const Content::GuideChevron& chevron : Content::GuideChevrons()) {
                    const Vec3 off = Flat(chevron.at - feet);
                    if (glm::length(off) > kNear || glm::distance(chevron.outline.front(), chevron.at) < kShown)
                        continue;
                    ++shown;
                    EXPECT_LT(glm::dot(chevron.pointing, -Normalized(off)), kAtHer)
                        << "the chevron at " << off.x << ", " << off.z << " from her points at her";
                }
            }
            EXPECT_GT(shown, 0) << "something to go by";
        }
    }
}

TEST_F(GuideTest, OutOfTheEndOfAGateLaneTheChevronsShowTheWayRoundTheReaderBesideHer) {
    // At the south end of the gate's east lane, with its reader just before her, the way to the gate's doorstep sets
    // out south-west round it. The chevrons beyond pointed into the reader and were hidden, and what would come in from
    // behind her heels lay under her figure: none showed, and a newcomer dragged straight at the ring, into the reader.
    EnterAfter(static_cast<int>(Steps::GUIDE_ORDER.size()));
    constexpr float kDrag = 1.5f; // units, as far as she walks in a quarter of a second
    const Vec3 doorstep = Park().constructionManager->InteractionTriggerForItemModel(&Building(kGate))->Position();
    const Vec3 from(4.43f, Park().PlayerObject()->Position().y, 12.67f);
    StandAt(from);
    ArrowNavigationHelper::TryDismissGuideToPosition();
    ArrowNavigationHelper::TryGuideToPosition(doorstep);
    Run(1.5);
    ASSERT_GE(Content::GuideTrail().size(), 3U) << "round the reader";
    EXPECT_FALSE(Content::GuideChevrons().empty());
    const std::optional<Vec3> nearest = Content::GuideNearestChevron();
    ASSERT_TRUE(nearest);
    // A drag that way takes her on, out of the lane.
    Engine::Input& input = Service<Engine::Input>();
    const Vec2 thumb{270, 600};
    input.Press(0, thumb);
    Step();
    input.Move(0, thumb + Vec2(nearest->x, nearest->z) * 60.0f);
    Run(kDrag / 6);
    input.Release(0);
    Step(2);
    EXPECT_GT(glm::length(Flat(Park().PlayerObject()->Position() - from)), kDrag / 2);
}

TEST_F(GuideTest, TheChevronsLeaveTheWayShownOnceSheHasWalkedOffIt) {
    // From the gate's pad the way to the land beyond runs up past the west end of its readers. Walking straight up
    // into the gate's middle lane instead, she was sent back west to that way, out of the lane, while the goal lay
    // straight up it.
    EnterAfterTheGate();
    constexpr float kMiddleLane = 3.77f; // between the gate's two readers
    constexpr float kStride = 0.3f;
    const Vec3 pad = Park().constructionManager->PriceBoardObjectForItemModel(&Building(kGate))->Position();
    const Vec3 goal = ViewPart("Ground_1_0", "PriceBoards/Up").Position();
    StandAt(pad);
    Run(1.5);
    ASSERT_EQ(Arrow(), goal);
    ASSERT_GE(Content::GuideTrail().size(), 3U);
    ASSERT_LT(Content::GuideTrail()[1].x, kMiddleLane - 1) << "the way shown runs west of the lane";
    // Along the way shown, a stride at a time, and off it up into the middle lane: the chevron nearest her points on
    // up the lane all the while.
    Vec3 at = pad;
    float least = 1;
    Vec3 where(0);
    for (const Vec3& next : {Vec3(3.0f, pad.y, 8), Vec3(3.3f, pad.y, 10.3f)}) {
        for (; glm::distance(Flat(at), Flat(next)) > kStride; at += Normalized(Flat(next - at)) * kStride) {
            Park().PlayerObject()->SetPosition(at);
            Run(0.05);
            const std::optional<Vec3> nearest = Content::GuideNearestChevron();
            ASSERT_TRUE(nearest);
            const Vec3 feet = Park().PlayerObject()->Position();
            if (const float towards = glm::dot(*nearest, Normalized(Flat(goal - feet))); towards < least) {
                least = towards;
                where = feet;
            }
        }
    }
    EXPECT_GT(least, 0.7f) << "at " << where.x << ", " << where.z;
}

TEST_F(GuideTest, HalfwayOverANestsFenceTheChevronsSetOutOnItsFarSide) {
    // Crossing into the first nest over its front fence towards a pad inside it, the chevrons ran back along the
    // fence outside to the nest's gate: the way set out from the nearest place clear of the fence, behind her. From
    // outside, short of the fence, the way still goes round by the gate.
    EnterGrown("Constructions_gate_2", 5);
    const float y = Park().PlayerObject()->Position().y;
    constexpr float kEast = 17.78f; // the middle of the nest's east ground
    const RayFilter fences{.layers = Layers::Mask(Layers::kFence), .triggers = false};
    const auto face = Service<Physics>().Raycast({{kEast, y + 0.5f, 20}, kForward}, 15, fences);
    ASSERT_TRUE(face) << "the nest's front fence";
    const float fence = face->point.z;
    const Vec3 goal{kEast, y, fence + 12};
    const struct {
        const char* name;
        float z;
        bool isRoundByTheGate;
    } cases[] = {
        {"in the fence, at its near side", fence + 0.05f, false},
        {"in the fence, at its middle", fence + 0.3f, false},
        {"against it outside", fence - 0.4f, true},
    };
    for (const auto& [name, z, isRoundByTheGate] : cases) {
        SCOPED_TRACE(name);
        StandAt({kEast, y, z});
        ArrowNavigationHelper::TryDismissGuideToPosition();
        ArrowNavigationHelper::TryGuideToPosition(goal);
        Run(1.5);
        const Vec3 feet = Park().PlayerObject()->Position();
        const std::vector<Vec3> trail = Content::GuideTrail();
        const std::optional<Vec3> nearest = Content::GuideNearestChevron();
        ASSERT_TRUE(nearest);
        const bool byTheGate = std::ranges::any_of(
            trail, [&](const Vec3& corner) { return corner.x < kEast - Content::Island::kHalfTile; });
        EXPECT_EQ(byTheGate, isRoundByTheGate) << "from " << feet.x << ", " << feet.z;
        if (!isRoundByTheGate)
            EXPECT_GT(glm::dot(*nearest, Normalized(Flat(goal - feet))), 0.9f)
                << "it points " << nearest->x << ", " << nearest->z;
    }
}

/// A growing park past the guide: the land of the first six levels open, and of each nest there only the ground with
/// its gate raised and fenced, the rest still rough.
class GrowingParkTest : public GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        EnterPark([] {
            Table<GroundItemModel::RestrictionModel> progress;
            Table<NestModel::StorageModel> stores;
            const auto catalogue = GroundManagerHelper::ObtainGroundItemModels();
            for (const Content::Island::GroundPlan& plan : Service<Content::Island::IslandPlan>().Grounds()) {
                const GroundItemModel& ground = catalogue.at(plan.id);
                if (ground.UnlockLevel > kLevel)
                    continue;
                const bool isRaised = plan.nest && plan.nest->entrance;
                progress[plan.id].level = isRaised ? ground.MaxLevel : GroundLevel::Level1;
                if (isRaised)
                    stores[plan.nest->id].NestGroundCompleteCount = 1;
            }
            Saved::Write(GroundManager::Keys::RESTRICTION_MODELS_KEY, progress);
            Saved::Write(NestManager::Keys::NEST_SAVED_KEY, stores);
            SaveBuildings({kGate});
            SaveSteps(static_cast<int>(Steps::GUIDE_ORDER.size()));
            SaveLedger(0, kLevel);
        });
        Run(1);
    }

    /// Sends the guide to the board that raises the second nest's second ground, beyond the fence of its first.
    static Vec3 SendToTheSecondNestsBoard() {
        const Vec3 board = ViewPart("Ground_4_-3", "Surface/Level1/UnlockToLv2").Position();
        ArrowNavigationHelper::TryDismissGuideToPosition();
        ArrowNavigationHelper::TryGuideToPosition(board);
        return board;
    }

    static constexpr int kLevel = 6;
};

TEST_F(GrowingParkTest, IntoAPartOfANestNotYetRaisedTheChevronsGoInByItsGateAndHopOnlyTheFenceBeyond) {
    // No way leads into that ground but over the fence from the nest's first, and the way there runs in by the nest's
    // gate; straight from the land to the east of the nest it would hop the nest's outer fence too.
    StandAt({-20, Park().PlayerObject()->Position().y, 78});
    const Vec3 board = SendToTheSecondNestsBoard();
    Run(1.5);
    const std::vector<Vec3> trail = Content::GuideTrail();
    ASSERT_GE(trail.size(), 2U);
    EXPECT_LT(glm::distance(Flat(trail.back()), Flat(board)), 0.01f);
    // The fences that the trail runs over, by the names of what holds them.
    std::vector<std::string> hopped;
    for (std::size_t i = 1; i < trail.size(); ++i) {
        const Vec3 way = Flat(trail[i] - trail[i - 1]);
        if (glm::length(way) <= 0)
            continue;
        for (const RayHit& hit :
             Service<Physics>().RaycastAll({trail[i - 1] + kUp * 0.5f, Normalized(way)}, glm::length(way))) {
            if (!hit.collider->IsTrigger() && hit.collider->GetObject().Layer() == Layers::kFence)
                hopped.push_back(hit.collider->GetObject().Parent()->Name());
        }
    }
    EXPECT_THAT(hopped, testing::ElementsAre("BarrierLeft"));
}

TEST_F(GrowingParkTest, TheChevronsKeepToOneOfTwoWaysThatAreNearlyAsLong) {
    // From the plaza by the first nest's gate the ways to the second nest, west of the first or round by its north,
    // are nearly as long, and which is shorter changed with every step: the chevrons pointed one way and back.
    constexpr float kStep = 0.5f;
    constexpr float kAhead = 2; // where the chevrons point, as the eye follows them
    constexpr int kSteps = 16;
    StandAt({7, Park().PlayerObject()->Position().y, 24.78f});
    SendToTheSecondNestsBoard();
    Run(1.5);
    const auto along = [](std::span<const Vec3> trail, float reach) {
        for (std::size_t i = 1; i < trail.size(); ++i) {
            const Vec3 leg = Flat(trail[i] - trail[i - 1]);
            if (const float length = glm::length(leg); length >= reach)
                return trail[i - 1] + leg * (reach / length);
            else
                reach -= length;
        }
        return trail.back();
    };
    std::optional<Vec3> pointed;
    for (int step = 0; step < kSteps; ++step) {
        SCOPED_TRACE(step);
        const std::vector<Vec3> trail = Content::GuideTrail();
        ASSERT_GE(trail.size(), 2U);
        const Vec3 pointing = Normalized(Flat(along(trail, kAhead) - trail.front()));
        if (pointed)
            EXPECT_GT(glm::dot(pointing, *pointed), 0);
        pointed = pointing;
        StandAt(along(trail, kStep));
    }
}

TEST_F(GrowingParkTest, ThePointerToAGoalOffTheScreenPointsOnAlongTheChevronsWay) {
    // The way to the second nest's board, off the screen to the west, runs south-west from the land east of the nest
    // to its gate, and from the plaza by the first nest west along that nest's fence. The pointer at the screen's edge
    // pointed straight at the board, across the nests' fences, while the chevrons ran another way: two ways.
    constexpr float kOnTheWay = 12; // pixels between the tip and the way
    constexpr float kAlongIt = 0.95f;
    const float y = Park().PlayerObject()->Position().y;
    for (const Vec3& from : {Vec3(-20, y, 78), Vec3(7, y, 24.78f)}) {
        SCOPED_TRACE(testing::Message() << from.x << ", " << from.z);
        StandAt(from);
        const Vec3 board = SendToTheSecondNestsBoard();
        Run(1.5);
        const Camera& camera = *Camera::Main();
        const Rect screen{Vec2(0), Service<Screen>().Size()};
        ASSERT_FALSE(screen.Contains(Vec2(camera.WorldToScreen(board)))) << "the board is off the screen";
        const std::vector<Vec3> trail = Content::GuideTrail();
        ASSERT_GE(trail.size(), 3U) << "round the fences";
        const auto room = Content::GuidePointerRoom(camera);
        ASSERT_TRUE(room);
        const Vec2 tip(camera.WorldToScreen(((*room)[0] + (*room)[1]) / 2.0f));
        const Vec2 tail(camera.WorldToScreen(((*room)[2] + (*room)[3]) / 2.0f));
        // The leg of the way, on the screen, that the tip stands nearest, and how near.
        float nearest = std::numeric_limits<float>::max();
        Vec2 leg(0);
        for (std::size_t i = 1; i < trail.size(); ++i) {
            const Vec2 start(camera.WorldToScreen(trail[i - 1]));
            const Vec2 end(camera.WorldToScreen(trail[i]));
            if (glm::distance(start, end) <= 0)
                continue;
            const float share = Clamp01(glm::dot(tip - start, end - start) / glm::dot(end - start, end - start));
            if (const float off = glm::distance(tip, start + (end - start) * share); off < nearest) {
                nearest = off;
                leg = glm::normalize(end - start);
            }
        }
        EXPECT_LT(nearest, kOnTheWay) << "tip at " << tip.x << ", " << tip.y;
        EXPECT_GT(glm::dot(glm::normalize(tip - tail), leg), kAlongIt) << "along the way";
    }
}

// In Russian the nest's panel opened with the gate's booth, where the guide sent her on, under it, and the arrow's tip
// on its close button, where in English the booth stood just above it. In English too, the booth and the coins over
// it lay under the close button for a second or two as she stood there, while the park glided out of the panel's way.
// In any language, wherever on the doorstep she stands, the booth and its coins show above the panel with her from the
// moment it has popped up.
TEST_F(GuideTest, InEveryLanguageTheBoothWhereTheGuideSendsHerShowsAboveTheNestsPanel) {
    constexpr double kPopped = 0.3; // seconds from its opening, as it pops up
    constexpr double kWatched = 3;  // seconds after that
    constexpr double kStep = 0.1;
    for (const char* language : {"en", "ru"}) {
        for (const float north : {-1.0f, 0.0f, 1.0f}) {
            SCOPED_TRACE(testing::Message() << language << ", " << north << " north of the doorstep");
            EnterPark([language] {
                dynamic_cast<Platform::LocalAndroidBridge&>(*Platform::Current().android).languages = language;
                SaveNest({{"triceratops"}});
                SaveBuildings({kGate});
                SaveSteps(static_cast<int>(Steps::GUIDE_ORDER.size()));
                SaveLedger(0, 2);
                Saved::SetText(ConsFunctionManager::Keys::STORAGE_KEY, R"({"gate_1":{"coin":500}})");
            });
            Run(1);
            const Object& gate = *Park().constructionManager->ObjManager->ConsTransformForConstructionID(kGate);
            const Vec3 booth =
                Ref(gate.FindDescendant(ConstructionItemPresenter::Keys::INTERACTION_TRIGGER))->Position();
            const Object& coins = *Ref(gate.GetInParents<GatePresenter>())->billboardPresenter->coinParticle;
            ArrowNavigationHelper::TryDismissGuideToPosition();
            ArrowNavigationHelper::TryGuideToPosition(booth);
            StandAt(NestDoorstep() + Vec3(0, 0, north));
            ASSERT_TRUE(RunUntil([] { return Dialogs().GetDinoNestedDialog().IsShowing(); }, 5));
            Run(kPopped);
            ASSERT_TRUE(coins.IsActive()) << "the booth's coins wait to be collected";
            const Camera& camera = *Camera::Main();
            for (double watched = 0; watched < kWatched; watched += kStep) {
                SCOPED_TRACE(testing::Message() << watched << " s after it popped up, zoom " << camera.lensZoom);
                const auto frame = Content::GuideGoalFrame(camera);
                ASSERT_TRUE(frame);
                std::vector<Rect> shown{*frame};
                for (const WorldCanvas* bubble : coins.GetAllInChildren<WorldCanvas>()) {
                    if (const auto drawn = Content::DrawnOnScreen(camera, bubble->GetObject()))
                        shown.push_back(*drawn);
                }
                ASSERT_GE(shown.size(), 2U) << "the booth's coins are drawn";
                const std::vector<Rect> panel = Content::UnderDialogs::Covered();
                ASSERT_FALSE(panel.empty());
                const Rect avatar = AvatarOnScreen();
                for (const Rect& each : panel) {
                    for (const Rect& part : shown)
                        EXPECT_TRUE(part.Intersection(each).IsEmpty());
                    EXPECT_TRUE(avatar.Intersection(each).IsEmpty()) << "she stands above it with the booth";
                }
                if (HasFailure())
                    break;
                Run(kStep);
            }
        }
    }
}

} // namespace

} // namespace TWGame

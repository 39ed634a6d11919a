#include "app/ui/DialogManager.h"
#include "dinos/registry/DinoManager.h"
#include "economy/boosts/BuffManager.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/DiamondManager.h"
#include "economy/ledger/LevelManager.h"
#include "engine/core/WallClock.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "hud/main/GuideTextPresenter.h"
#include "hud/main/HidableButtonPresenter.h"
#include "hud/main/SideButtonsPresenter.h"
#include "hud/main/UIPanelPresenter.h"
#include "platform/Services.h"
#include "platform/local/LocalAndroidBridge.h"
#include "support/Languages.h"
#include "support/ParkTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace TWGame;

namespace {

class HudTest : public ParkTest {
protected:
    static UIPanelPresenter& Hud() { return UIPanelPresenter::Current(); }
    static SideButtonsPresenter& Side() { return Hud().GetObject().Require<SideButtonsPresenter>(); }

    /// The three links of the chain: 'I' slid in, '~' shaking, '-' tucked away.
    static std::string Chain() {
        std::string states;
        for (const auto& button :
             {Side().doubleNPCButtonPresenter, Side().doubleCoinButtonPresenter, Side().gainExtraCoinButtonPresenter})
            states += button->IsShowing() ? 'I' : button->IsShaking() ? '~' : '-';
        return states;
    }
};

} // namespace

TEST_F(HudTest, TheCountersFollowTheParkEvenWhileTheHudIsHidden) {
    EnterPark([] { SaveLedger(12'345); });
    EXPECT_EQ(Hud().coinText->GetText(), "12.3K");
    EXPECT_FALSE(Hud().dinoMapButton->GetObject().IsActiveSelf());

    Dialogs().MainUI().SetActive(false);
    Park().coinManage->ConsumeCoin(12'000);
    Park().levelManager->IncreaseExp(Park().levelManager->CurrentLvMaxExp() + 7);
    Park().dinoManager->UnlockDino(Park().dinoManager->GenDinoModel("triceratops"));
    Bus().PostNotification(Notification::NewGenerateNPC, 2);
    Bus().PostNotification(Notification::NewGenerateNPC);

    EXPECT_EQ(Hud().coinText->GetText(), "345");
    EXPECT_EQ(Hud().lvText->GetText(), "2");
    EXPECT_EQ(Hud().expText->GetText(), fmt::format("7/{}", Park().levelManager->CurrentLvMaxExp()));
    EXPECT_TRUE(Hud().dinoMapButton->GetObject().IsActiveSelf());
    EXPECT_TRUE(Hud().dinoButtonLable->GetText().starts_with("1/"));
    EXPECT_EQ(Hud().touristIncremental->GetText(), "+2");
}

TEST_F(HudTest, TheOffersOpenUpInAChain) {
    EnterPark([] { SaveLedger(0, 3); });
    BuffManager& boosts = *Park().buffManager;
    EXPECT_EQ(Chain(), "---");
    Run(21);
    EXPECT_EQ(Chain(), "~--");

    boosts.IncreaseDoubleNPCTime();
    Run(1);
    EXPECT_EQ(Chain(), "I~-");
    boosts.IncreaseDoubleCoinTime();
    Run(1);
    EXPECT_EQ(Chain(), "II~");

    boosts.GainUpgradeExtraCoins();
    Run(20);
    EXPECT_EQ(Chain(), "II-");
    Run(2);
    EXPECT_EQ(Chain(), "II~");

    Clock().Jump(std::chrono::minutes(1));
    Run(1);
    EXPECT_EQ(Chain(), "---");
}

TEST_F(HudTest, TheVehicleRingRunsDownFromTheTimeItAppearedWith) {
    EnterPark();
    Park().buffManager->IncreaseVehicle(1.5f, 90);
    Run(1);
    EXPECT_EQ(Side().vehicleCountDownImage->FillAmount(), 1);
    EXPECT_EQ(Side().vehicleCountDownText->GetText(), "01:29");

    Clock().Jump(std::chrono::seconds(44));
    Run(1);
    EXPECT_NEAR(Side().vehicleCountDownImage->FillAmount(), 0.5f, 0.02f);
    Clock().Jump(std::chrono::seconds(45));
    Run(1);
    EXPECT_FALSE(Side().vehicleButtonPresenter->IsShowing());
}

TEST_F(HudTest, AGuideTextReplacesTheLastAndWhatIsNoTextClearsIt) {
    EnterPark();
    const auto& guide = Hud().GetObject().Require<GuideTextPresenter>();
    Bus().PostNotification(Notification::GuideTipUpdated, "First");
    Bus().PostNotification(Notification::GuideTipUpdated);
    Bus().PostNotification(Notification::GuideTipUpdated, "Second");
    Run(1);
    EXPECT_EQ(guide.guiderText->GetText(), "Second");
    EXPECT_EQ(guide.plate->alpha, 1);

    Bus().PostNotification(Notification::GuideTipUpdated, 7);
    EXPECT_EQ(guide.guiderText->GetText(), "");
    EXPECT_EQ(guide.plate->alpha, 0);
}

// As it pops it once covered the visitors' counter and its "+count", and all of it at twice its size; it popped in as
// a tiny copy off to the right of where it rests; grown, it swung to the middle of the screen and back, each time the
// goal changed, farther than it had to; and a goal whose plate at twice its size is wider than the screen ran off both
// edges.
TEST_F(HudTest, AGuideTextPopsToTwiceItsSizeWithinTheScreenClearOfTheCountersAndComesBackToItsPlace) {
    constexpr float kEdgeRoom = 8 + 1; // canvas units, that the plate keeps from the edge, and a little more
    struct Goal {
        const char* text;
        float leastPeak; // of its scale as it pops
    };
    const Goal goals[] = {{"Build the gate", 1.9f}, {"Settle your dinosaur by the gate of the nest", 1.3f}};
    EnterPark();
    const auto& guide = Hud().GetObject().Require<GuideTextPresenter>();
    Widget& plate = Widget::Of(guide.plate->GetObject());
    std::vector<Object*> counters;
    for (const char* row : {"TopBar", "Visitors"}) {
        for (Object* each : Ref(Hud().GetObject().FindDescendant(row))->Children())
            counters.push_back(each);
    }
    const Rect screen{{0, 0}, Service<Screen>().Size()};
    const float pixels = ScreenCanvas::PixelsPerUnit();
    Bus().PostNotification(Notification::GuideTipUpdated, "Stand on the blue pad to buy land");
    Run(3);
    const Rect resting = plate.ScreenRect();
    for (const Goal& goal : goals) {
        SCOPED_TRACE(goal.text);
        Bus().PostNotification(Notification::GuideTipUpdated, goal.text);
        Hud().PlayTouristIncreaseAnim(12);
        float largest = 0;
        for (int frame = 0; frame < 40; ++frame) {
            Step();
            const float scale = guide.plate->GetObject().LocalScale().x;
            largest = std::max(largest, scale);
            const Rect drawn = plate.ScreenRect();
            if (scale < 1)
                EXPECT_NEAR(drawn.Center().x, resting.Center().x, 6) << "smaller than its size, frame " << frame;
            const float mustMove = resting.Center().x + drawn.Size().x / 2 - (screen.max.x - kEdgeRoom * pixels);
            EXPECT_LE(std::abs(drawn.Center().x - resting.Center().x), std::max(mustMove, 0.0f) + 1)
                << "farther aside than the screen's edge asks, frame " << frame;
            EXPECT_GE(drawn.min.x, screen.min.x) << "frame " << frame;
            EXPECT_LE(drawn.max.x, screen.max.x) << "frame " << frame;
            for (Object* counter : counters) {
                if (counter->Name() != "Spacer")
                    EXPECT_TRUE(drawn.Intersection(Widget::Of(*counter).ScreenRect()).IsEmpty())
                        << counter->Name() << ", frame " << frame;
            }
        }
        EXPECT_GT(largest, goal.leastPeak);
        Bus().PostNotification(Notification::GuideTipUpdated, "Stand on the blue pad to buy land");
        Run(3);
        EXPECT_LT(glm::distance(plate.ScreenRect().Center(), resting.Center()), 6)
            << "at rest again, but for its breath";
    }
}

// Grown as it popped, it lay over the card of the nest that the player had walked up to read, just below it. It grows
// only as far as it can without covering a card, and so still pops where there is room.
TEST_F(HudTest, AGuideTextPopsNoFartherThanItCanWithoutCoveringACard) {
    EnterPark();
    auto& guide = Hud().GetObject().Require<GuideTextPresenter>();
    Widget& plate = Widget::Of(guide.plate->GetObject());
    Bus().PostNotification(Notification::GuideTipUpdated, "Stand on the blue pad to buy land");
    Run(3);
    const Rect resting = plate.ScreenRect();
    const float gap = resting.Size().y / 4; // pixels between the plate at rest and the top of the card
    const Rect card{{resting.min.x, resting.min.y - gap - 200}, {resting.max.x, resting.min.y - gap}};
    guide.keptOff = [card] { return std::vector{card}; };
    Bus().PostNotification(Notification::GuideTipUpdated, "Build the gate");
    float nearest = gap;
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        EXPECT_TRUE(plate.ScreenRect().Intersection(card).IsEmpty()) << "frame " << frame;
        nearest = std::min(nearest, plate.ScreenRect().min.y - card.max.y);
    }
    EXPECT_LT(nearest, gap / 2) << "it pops as far as the card leaves room";
}

class HudCountersTest : public ParkTest, public testing::WithParamInterface<std::string> {};

// The widest amount of each unit, from "99,9K" to "99,9B" coins and up to "999K" diamonds, reads at the counters' one
// size in every language.
TEST_P(HudCountersTest, TheWidestAmountsReadAtTheirSetSize) {
    constexpr std::int64_t kMostDiamonds = 999'999; // they come by the handful
    EnterPark([] {
        dynamic_cast<Platform::LocalAndroidBridge&>(*Platform::Current().android).languages = GetParam();
        SaveLedger(0, 12);
    });
    const UIPanelPresenter& hud = UIPanelPresenter::Current();
    std::vector<std::string> shrunk;
    for (const std::int64_t amount :
         std::initializer_list<std::int64_t>{9'999, 99'949, 999'999, 99'949'999, 999'949'999, 99'949'999'999}) {
        Park().coinManage->IncreaseCoin(amount - Coins());
        Park().diamondManager->IncreaseDiamond(std::min<std::int64_t>(amount, kMostDiamonds) -
                                               Park().diamondManager->Diamond());
        Run(1);
        for (Engine::Text* text :
             {hud.coinText.Get(), hud.diamondText.Get(), hud.lvText.Get(), hud.touristCount.Get()}) {
            if (text->FittedSize() < text->Format().size * 0.95f)
                shrunk.push_back(fmt::format("\"{}\" at {:.1f} of {:.0f}", text->GetText(), text->FittedSize(),
                                             text->Format().size));
        }
    }
    EXPECT_THAT(shrunk, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Hud, HudCountersTest, EveryLanguage(), LanguageTestName);

class HudExperienceTest : public ParkTest, public testing::WithParamInterface<std::string> {};

// The level gauge's two amounts read at their set size at every level up to the last, in every language.
TEST_P(HudExperienceTest, TheExperienceReadsAtEveryLevel) {
    EnterPark([] {
        dynamic_cast<Platform::LocalAndroidBridge&>(*Platform::Current().android).languages = GetParam();
        SaveLedger(0, 12);
    });
    const UIPanelPresenter& hud = UIPanelPresenter::Current();
    Text& text = *hud.expText;
    std::vector<std::string> small;
    for (const auto& [exp, max] : std::vector<std::pair<std::int64_t, std::int64_t>>{{43, 45},
                                                                                     {888, 890},
                                                                                     {12'345, 13'000},
                                                                                     {96'949, 97'000},
                                                                                     {759'000, 760'000},
                                                                                     {2'349'000, 6'700'000},
                                                                                     {99'949'999, 120'000'000},
                                                                                     {249'949'999, 250'000'000}}) {
        hud.UpdateExp(exp, max);
        Run(1);
        if (text.FittedSize() < text.Format().size * 0.95f)
            small.push_back(
                fmt::format("\"{}\" at {:.1f} of {:.0f}", text.GetText(), text.FittedSize(), text.Format().size));
    }
    EXPECT_THAT(small, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Hud, HudExperienceTest, EveryLanguage(), LanguageTestName);

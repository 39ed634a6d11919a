#include "app/helpers/TwHelper.h"
#include "app/ui/DialogManager.h"
#include "app/ui/SettingDialog.h"
#include "content/facilities/CardPlacement.h"
#include "content/guide/GuideArrow.h"
#include "dinos/collection/DinoInfoDialog.h"
#include "dinos/collection/DinoMapDialog.h"
#include "dinos/nests/NestPresenter.h"
#include "dinos/nests/NestTitle.h"
#include "dinos/nests/NestTriggerPresenter.h"
#include "dinos/nests/dialog/DinoInfoCellView.h"
#include "dinos/nests/dialog/DinoNestedCellViewPresenter.h"
#include "dinos/nests/dialog/DinoNestedDialog.h"
#include "dinos/nests/dialog/DinoNestedStarDialog.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Icons.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "platform/Services.h"
#include "platform/local/LocalAndroidBridge.h"
#include "support/Languages.h"
#include "support/NestTest.h"
#include "support/UiChecks.h"
#include "visitors/avatar/CharacterManager.h"
#include "visitors/guide/ArrowGuideManager.h"
#include "visitors/guide/ArrowGuiderPresenter.h"
#include "world/grounds/GroundManager.h"
#include "world/grounds/GroundManagerHelper.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

using namespace TWGame;

namespace {

// South of the doorstep, on the way in from the gate, well clear of it.
const Vec3 kOffTheDoorstep = -kForward * 9.0f;

class NestDialogTest : public NestTest {
protected:
    static Object& Doorstep() { return ViewPart("Ground_2_0", "Surface/Level2/nest_1"); }
    static DinoNestedDialog& Dialog() { return Dialogs().GetDinoNestedDialog(); }
    static DinoNestedCellViewPresenter& List() { return *Dialog().dinoNestedCellViewPresenter; }
    static DinoInfoCellView& Cell(const std::string& name) {
        return Ref(Dialog().GetObject().FindDescendant("dinoInfoCell-" + name))->Require<DinoInfoCellView>();
    }
};

TEST_F(NestDialogTest, ListsCandidatesOverResidentsAndSettlesTheOneChosen) {
    EnterNest({{"styracosaurus", 160}, {"triceratops", 50}});
    const DinoModelPtr newcomer = Own("protoceratops");
    Own("stegosaurus"); // of another type
    StandAt(Doorstep().Position());
    ASSERT_TRUE(RunUntil([] { return Dialog().IsShowing(); }));
    Run(0.5);

    EXPECT_EQ(Dialog().title->GetText(), "Triceratops Nest") << "the rare one does not name it";
    ASSERT_EQ(List().GetNumberOfCells(*List().scroller), 3);
    const auto card = [](const char* name) { return Cell(name).bgImage->GetWidget().ScreenRect().Center(); };
    const auto scrollTo = [this](float position) {
        List().scroller->SetNormalizedPosition(position);
        Run(0.3);
    };
    scrollTo(0); // down to the residents, below the newcomer
    EXPECT_EQ(Cell("Triceratops").emotion->GetText(), fmt::format("{}%", Dinos().UnlockedDinoModels[1]->emotion));
    EXPECT_GT(std::stoi(Cell("Styracosaurus").emotion->GetText()), 100) << "a fed one reads past 100%";
    EXPECT_FALSE(Cell("Triceratops").settleButton->GetObject().IsActive());
    EXPECT_TRUE(List().bgSettledCreatures->ScreenRect().Contains(card("Styracosaurus")));
    EXPECT_GT(card("Styracosaurus").y, card("Triceratops").y);
    EXPECT_EQ(UnreadableTexts(Dialog().GetObject()), std::vector<std::string>{});
    scrollTo(1);
    EXPECT_TRUE(List().bgSedentaryOrganisms->ScreenRect().Contains(card("Protoceratops")));
    EXPECT_EQ(UnreadableTexts(Dialog().GetObject()), std::vector<std::string>{});

    Tap(*Cell("Protoceratops").settleButton);
    EXPECT_EQ(newcomer->nestedID, kNest);
    EXPECT_FALSE(Dialog().IsShowing());
}

// Walking in through the gateway, a player had the panel's ribbon and top drawn over her: only her hat showed above
// them. However long its list, the panel stays below her knees, wherever on the doorstep she stands.
// Where the language's nouns change with their place, the nest is its species' own: "Вольер трицератопса", not its
// name set in quotes after the word for a nest.
TEST_F(NestDialogTest, InRussianANestIsNamedForItsSpeciesAsARussianSaysIt) {
    EnterPark([] {
        dynamic_cast<Platform::LocalAndroidBridge&>(*Platform::Current().android).languages = "ru";
        SaveNest({{"triceratops", 50}});
    });
    EXPECT_EQ(NestTitle(kNest), "Вольер трицератопса");
}

TEST_F(NestDialogTest, ThePanelStaysBelowTheAvatarWhateverItLists) {
    EnterNest({{"triceratops"}, {"styracosaurus"}, {"protoceratops"}});
    Own("triceratops");
    Own("protoceratops");
    const Vec3 doorstep = Doorstep().Position();
    for (const Vec3& place : {Vec3(0), -kForward * 4.6f}) {
        SCOPED_TRACE(place.z);
        StandAt(doorstep + kOffTheDoorstep);
        Run(1.5);
        StandAt(doorstep + place);
        ASSERT_TRUE(RunUntil([] { return Dialog().IsShowing(); }));
        Run(0.5);
        EXPECT_EQ(PanelPartsOverHer(Dialog()), std::vector<std::string>{});
    }
}

// As it popped up, the panel swelled past its size and stood with its close button cut by the screen's right edge. It
// swells no farther than keeps it, its ribbon and its close button on the screen, and settles at its size.
TEST_F(NestDialogTest, ThePanelPopsUpWithinTheScreen) {
    EnterNest({{"triceratops"}});
    auto& nest = Doorstep().Require<NestPresenter>();
    nest.PlayerEnterManagerTrigger();
    const Rect screen{Vec2(0), Service<Screen>().Size()};
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        for (const char* part : {"", "Ribbon", "Close"}) {
            Object* each = *part ? Dialog().bgImageRect->FindDescendant(part) : Dialog().bgImageRect.Get();
            ASSERT_TRUE(each) << part;
            const Rect drawn = Widget::Of(*each).ScreenRect();
            EXPECT_EQ(drawn.Intersection(screen), drawn) << part << " at frame " << frame;
        }
    }
    EXPECT_EQ(Dialog().bgImageRect->LocalScale(), Vec3(1));
}

// With two residents the second was cut at the foot of the panel until it was scrolled. The panel shows every row
// whole where that leaves it below her knees, and else as many whole rows as fit, with the rest to scroll to.
TEST_F(NestDialogTest, ThePanelShowsItsRowsWholeAndAllOfThemWhereThereIsRoom) {
    EnterNest({{"triceratops"}, {"styracosaurus"}});
    auto& nest = Doorstep().Require<NestPresenter>();
    for (const auto& [newcomers, all] : {std::pair{0, true}, {1, false}, {4, false}}) {
        SCOPED_TRACE(newcomers);
        for (int each = 0; each < newcomers; ++each)
            Own("triceratops");
        nest.PlayerEnterManagerTrigger();
        Run(0.5);
        const Rect view = Widget::Of(List().scroller->GetObject()).ScreenRect();
        int whole = 0;
        for (const DinoInfoCellView* cell : Dialog().GetObject().GetAllInChildren<DinoInfoCellView>()) {
            if (!cell->GetObject().IsActive())
                continue;
            const Rect card = cell->bgImage->GetWidget().ScreenRect();
            const float seen = std::max(0.0f, card.Intersection(view).Size().y);
            EXPECT_TRUE(seen < 0.5f || seen > card.Size().y - 0.5f) << cell->dinoName->GetText() << " is cut";
            whole += seen > card.Size().y - 0.5f;
        }
        const float high = Widget::Of(*Dialog().bgImageRect).ScreenRect().Size().y / ScreenCanvas::PixelsPerUnit();
        EXPECT_LE(high, Dialog().MaxHeight + 0.5f);
        if (all) {
            EXPECT_EQ(whole, List().GetNumberOfCells(*List().scroller));
        } else {
            const float next = List().GetCellViewSize(*List().scroller, whole) + List().scroller->spacing;
            EXPECT_GT(high + next, Dialog().MaxHeight) << "room for one more row";
        }
        nest.PlayerExitManagerTrigger();
        Run(1);
    }
}

// At 99% the face was plain, though nothing more could be done for the animal: the face follows what it wants.
TEST_F(NestDialogTest, AResidentsFaceIsSadWhileItMopesPlainWhileItWouldLikeAStrokeAndHappyPastThat) {
    EnterNest({{"triceratops"}});
    StandAt(Doorstep().Position());
    ASSERT_TRUE(RunUntil([] { return Dialog().IsShowing(); }));
    DinoModel resident = *Dinos().UnlockedDinoModels[0];
    for (const auto& [emotion, face] : {std::pair{50, "mood_sad"},
                                        {70, "mood_sad"},
                                        {71, "mood_neutral"},
                                        {95, "mood_neutral"},
                                        {96, "mood_happy"},
                                        {100, "mood_happy"},
                                        {160, "mood_happy"}}) {
        resident.emotion = emotion;
        Cell("Triceratops").SetModel(resident);
        EXPECT_TRUE(Cell("Triceratops").emotionFace->GetSprite() == IconSprite(face)) << emotion << ": " << face;
    }
}

// The billboard said 39 a visitor while the dialog that opened beside it said 38: the mood had sunk a point between.
// Whatever moves a mood, its sinking, a meal or a stroke, both follow it, and so does the resident's row.
TEST_F(NestDialogTest, TheBillboardAndTheDialogTellTheSamePriceWhateverMovesTheMoods) {
    EnterNest({{"triceratops", 98}});
    const Text& card = *Doorstep().GetInChildren<NestTriggerPresenter>()->fareText;
    DinoModel& resident = *Dinos().UnlockedDinoModels[0];
    const auto agree = [&] {
        const std::string price = TwHelper::DisplayCoin(Nests().NestDinoVisitPrice(kNest));
        EXPECT_EQ(card.GetText(), price);
        EXPECT_EQ(Dialog().dinoVisitPriceLabel->GetText(), price);
        EXPECT_EQ(Cell("Triceratops").visitPrice->GetText(), price);
        EXPECT_EQ(Cell("Triceratops").emotion->GetText(), fmt::format("{}%", resident.emotion));
    };

    StandAt(Doorstep().Position() - kForward * 4.0f);
    const std::string first = card.GetText();
    Dinos().DinoRefreshEmotion(resident, 90);
    StandAt(Doorstep().Position());
    ASSERT_TRUE(RunUntil([] { return Dialog().IsShowing(); }));
    agree();
    for (const int mood : {80, 150}) {
        SCOPED_TRACE(mood);
        Dinos().DinoRefreshEmotion(resident, mood);
        agree();
    }
    EXPECT_NE(card.GetText(), first);
}

TEST_F(NestDialogTest, LingersWhenLeftAndIsRebuiltOnAQuickReturn) {
    EnterNest();
    auto& nest = Doorstep().Require<NestPresenter>();
    nest.PlayerEnterManagerTrigger();
    EXPECT_TRUE(List().theSettlersHere->GetObject().IsActive());

    nest.PlayerExitManagerTrigger();
    Run(0.4);
    Own("triceratops");
    nest.PlayerEnterManagerTrigger();
    Run(1);
    EXPECT_TRUE(Dialog().IsShowing());
    EXPECT_TRUE(List().HasCandidates());
    EXPECT_FALSE(List().theSettlersHere->GetObject().IsActive());

    nest.PlayerExitManagerTrigger();
    Run(0.8);
    EXPECT_FALSE(Dialog().canvas->IsActive());
}

// A player pressed Settle on a panel that closed as she pressed: it took nothing, and the nest still had no dinosaur.
// A panel that lingers once the avatar has left is on its way out and takes no presses; back on the doorstep, Settle
// settles.
TEST_F(NestDialogTest, APanelThatLingersTakesNoPressesAndOnTheDoorstepSettleSettles) {
    EnterNest();
    const DinoModelPtr newcomer = Own("triceratops");
    auto& nest = Doorstep().Require<NestPresenter>();
    const auto settleIsPressable = [] {
        const Button* settle = Cell("Triceratops").settleButton.Get();
        return std::ranges::any_of(Service<Pointer>().PressableButtons(),
                                   [settle](const Pointer::Target& target) { return target.button.Get() == settle; });
    };
    nest.PlayerEnterManagerTrigger();
    Run(0.5);
    EXPECT_TRUE(settleIsPressable());

    nest.PlayerExitManagerTrigger();
    Run(0.3);
    ASSERT_TRUE(Dialog().canvas->IsActive()) << "it lingers";
    EXPECT_FALSE(settleIsPressable());

    nest.PlayerEnterManagerTrigger();
    Run(0.5);
    ASSERT_TRUE(settleIsPressable()) << "back on the doorstep";
    Tap(*Cell("Triceratops").settleButton);
    EXPECT_EQ(newcomer->nestedID, kNest);
    EXPECT_FALSE(Dialog().IsShowing());
}

// A player collected at the doorstep and, while the coins flew, opened the collection and a dinosaur's card in it. The
// panel, which opens once the coins have landed, came up under the card: its close button was the only one shown, and
// the card covered it. Nothing could be closed, and the park took no touches again. Whatever opens late, the dialog
// drawn on top shows its close button, and closing each in turn gives the touches back.
TEST_F(NestDialogTest, APanelThatOpensLateUnderTheCollectionsCardLeavesEveryDialogToClose) {
    EnterNest({{"triceratops"}});
    DinoMapDialog& collection = Dialogs().GetDinoMapDialog();
    DinoInfoDialog& card = Dialogs().GetDinoInfoDialog();
    Store().StoredCoin = 500;
    StandAt(Doorstep().Position() + kOffTheDoorstep);
    StandAt(Doorstep().Position());
    ASSERT_EQ(Store().StoredCoin, 0);
    ASSERT_FALSE(Dialog().IsShowing()) << "not while the coins fly";
    collection.Show();
    card.SetDinoModel(Dinos().UnlockedDinoModels.front()).Show();
    ASSERT_TRUE(RunUntil([] { return Dialog().IsShowing(); }, 4));
    Run(0.5);

    const std::vector<BaseDialog*> open{&collection, &card, &Dialog()};
    for (int presses = 0; std::ranges::any_of(open, &BaseDialog::IsShowing); ++presses) {
        ASSERT_LT(presses, 3) << "a dialog came back";
        const std::vector<Pointer::Target> pressable = Service<Pointer>().PressableButtons();
        const auto isClose = [&](const Pointer::Target& target) {
            return std::ranges::any_of(open,
                                       [&](const BaseDialog* each) { return each->closeButton == target.button; });
        };
        const auto close = std::ranges::find_if(pressable, isClose);
        ASSERT_NE(close, pressable.end()) << "no close button to press";
        ASSERT_EQ(std::ranges::count_if(pressable, isClose), 1) << "two close buttons at once";
        Tap(*close->button);
        Run(0.5);
    }
    EXPECT_TRUE(Park().characterManager->IsTouchActive());
}

TEST_F(NestDialogTest, TheGuideHandPointsUntilThePanelHasGoneOrADinosaurSettles) {
    EnterPark([] {
        SaveNest();
        Saved::Write(ArrowGuideManager::Keys::GUIDE_KEY,
                     std::vector<std::string>{"guide_1", "guide_2", "guide_3", "guide_4", "guide_5"});
    });
    Run(2.5);
    auto& nest = Doorstep().Require<NestPresenter>();
    const Object& hand = *Dialog().guiderHand;
    nest.PlayerEnterManagerTrigger();
    EXPECT_FALSE(hand.IsActiveSelf()) << "there is nobody to settle";
    nest.PlayerExitManagerTrigger();
    Run(1);

    Own("triceratops");
    nest.PlayerEnterManagerTrigger();
    Run(0.5);
    EXPECT_TRUE(hand.IsActiveSelf());
    nest.PlayerExitManagerTrigger();
    Run(0.4);
    EXPECT_TRUE(hand.IsActiveSelf()) << "while the panel lingers";
    Run(0.4);
    EXPECT_FALSE(hand.IsActiveSelf());

    nest.PlayerEnterManagerTrigger();
    Run(0.5);
    ASSERT_TRUE(hand.IsActiveSelf());
    Tap(*Cell("Triceratops").settleButton);
    EXPECT_FALSE(hand.IsActiveSelf());
}

// While the hand points at the candidates, the guide's pointer over the doorstep makes way wherever the panel opens:
// drawn standing on the mat, the avatar stood further south than the guide's ring reaches, and two pointers showed.
// It opens where the avatar is drawn in the ring from the shoulders up, as a player stops who comes from the gate:
// there it stayed shut.
TEST_F(NestDialogTest, TheGuidesPointerMakesWayWhereverTheDoorstepOpensThePanel) {
    EnterPark([] {
        SaveNest();
        Saved::Write(ArrowGuideManager::Keys::GUIDE_KEY,
                     std::vector<std::string>{"guide_1", "guide_2", "guide_3", "guide_4", "guide_5"});
    });
    Own("triceratops");
    Run(2.5);
    const Vec3 doorstep = Doorstep().Position();
    for (const auto& [offset, opens] : {std::pair{Vec3(0), true},
                                        {-kForward * 3.4f, true},
                                        {-kForward * 4.6f, true},
                                        {-kForward * 5.8f, false},
                                        {kRight * 3.6f, false}}) {
        SCOPED_TRACE(testing::Message() << offset.x << ", " << offset.z);
        StandAt(doorstep + kOffTheDoorstep);
        Run(1);
        StandAt(doorstep + offset);
        Run(1);
        ASSERT_EQ(ArrowGuiderPresenter::Find()->Target(), doorstep);
        ASSERT_EQ(Dialog().IsShowing(), opens);
        EXPECT_EQ(Content::GuidePointerRoom(*Camera::Main()).has_value(), !opens);
    }
}

// A player who stops at the ring's rim keeps the panel: it closed by itself as she stood there. But one who walked out
// of the nest through its gateway, and stopped on the promenade to look for the gate's booth, kept it too, over the
// booth. It stays while she stands anywhere on the volume that opened it, and goes once she is off it, as a shop's
// does.
TEST_F(NestDialogTest, StaysOpenWhileTheAvatarStandsOnTheDoorstepAndGoesAsSoonAsSheIsOff) {
    EnterNest();
    const Vec3 doorstep = Doorstep().Position();
    for (const auto& [offset, stays] : {std::pair{kRight * 1.9f, true},
                                        {-kRight * 1.9f, true},
                                        {-kForward * 4.8f, true},
                                        {kRight * 2.4f, false},
                                        {-kForward * 5.4f, false},
                                        {kForward * 2.4f, false}}) {
        SCOPED_TRACE(testing::Message() << offset.x << ", " << offset.z);
        StandAt(doorstep + kOffTheDoorstep);
        Run(1);
        StandAt(doorstep);
        ASSERT_TRUE(RunUntil([] { return Dialog().IsShowing(); }));
        StandAt(doorstep + offset);
        Run(2);
        EXPECT_EQ(Dialog().IsShowing(), stays);
        EXPECT_EQ(Dialog().canvas->IsActive(), stays);
    }
}

// The guide led a player out of the nest through its gateway, over the doorstep, and the panel came up on her way out;
// she had to close it. It comes up for one who steps onto the doorstep from without, and for one who stops on it from
// within, but not for one who walks out over it. One who walks in over it collects the nest's coins on her way. So
// too where the nest's view, with its doorstep, is turned: the way into the pen goes by how the pen lies.
TEST_F(NestDialogTest, OpensForWhoComesOntoTheDoorstepOrStopsOnItNotForWhoWalksOutOverIt) {
    for (const float turn : {0.0f, 180.0f}) {
        SCOPED_TRACE(turn);
        EnterNest();
        Doorstep().SetLocalEuler({0, turn, 0});
        Run(0.5);
        const Vec3 doorstep = Doorstep().Position();
        const Object& avatar = *Park().PlayerObject();
        Engine::Input& input = Engine::Service<Engine::Input>();
        constexpr Vec2 kThumbDown{270, 600};
        constexpr Vec2 kSouth{0, -60};
        const auto walkSouthUntil = [&](float south) {
            StandAt(doorstep + kForward * 7.0f);
            Run(1);
            input.Press(0, kThumbDown);
            Step(2);
            input.Move(0, kThumbDown + kSouth);
            bool opened = false;
            EXPECT_TRUE(RunUntil(
                [&] {
                    opened |= Dialog().IsShowing();
                    return avatar.Position().z < doorstep.z - south;
                },
                4));
            input.Release(0);
            Run(1);
            return opened || Dialog().IsShowing();
        };
        EXPECT_FALSE(walkSouthUntil(9)) << "walked out over the doorstep";
        EXPECT_TRUE(walkSouthUntil(0)) << "stopped on it from within";
        StandAt(doorstep + kOffTheDoorstep);
        Run(1);
        EXPECT_FALSE(Dialog().IsShowing());
        input.Press(0, kThumbDown);
        Step(2);
        input.Move(0, kThumbDown - kSouth);
        EXPECT_TRUE(RunUntil([] { return Dialog().IsShowing(); }, 3)) << "walked on from without";
        input.Release(0);

        // From without, the doorstep takes her as she walks in, and collects the nest's coins, though she walks on.
        Store().StoredCoin = 500;
        const std::int64_t before = Coins();
        StandAt(doorstep + kOffTheDoorstep);
        Run(1);
        input.Press(0, kThumbDown);
        Step(2);
        input.Move(0, kThumbDown - kSouth);
        EXPECT_TRUE(RunUntil([&] { return avatar.Position().z > doorstep.z + 7; }, 6)) << "walked in";
        input.Release(0);
        EXPECT_GE(Coins(), before + 500) << "collected on her way in";
    }
}

// A player dragged from the panel to walk on, and nothing happened: she had to start her drags above it. A finger that
// comes down on its plate, its ribbon or its figures walks her as one on the park does; one on its list is the list's.
TEST_F(NestDialogTest, ADragFromThePanelWalksHerUnlessItStartsOnTheList) {
    EnterNest({{"triceratops"}});
    const auto rectOf = [](Object& part) { return Widget::Of(part).ScreenRect(); };
    const auto middleOf = [&](std::string_view part) {
        return [&, part] { return rectOf(*Ref(Dialog().GetObject().FindDescendant(part))).Center(); };
    };
    // Where the finger comes down, on the panel as it stands open.
    const auto walksFrom = [&](const std::function<Vec2()>& where) {
        StandAt(Doorstep().Position());
        EXPECT_TRUE(RunUntil([] { return Dialog().IsShowing(); }));
        Run(0.5);
        return DragFromWalksHer(where());
    };
    EXPECT_TRUE(walksFrom(middleOf("Ribbon")));
    EXPECT_TRUE(walksFrom(middleOf("Rating")));
    EXPECT_TRUE(walksFrom([&] {
        const Rect plate = rectOf(*Dialog().bgImageRect);
        return Vec2(plate.Center().x, plate.min.y + 8);
    })) << "the plate's rim below the list";
    EXPECT_FALSE(walksFrom([&] { return rectOf(List().scroller->GetObject()).Center(); }));
}

// Following the way to the dig, a player crossed the rim of the board that raises the nest's land, where the doorstep
// was to be. The nest went up round her, and its panel opened over the dig she was making for. Another stayed where she
// had paid, on the ring of the doorstep, and no panel came until she stepped off and on again. The doorstep lets her be
// as it comes up, and takes her as if she had walked in once she has stood on it a second with the park in sight; a
// dialog over the park starts that second again once it has gone. Coming onto it opens the panel as ever.
TEST_F(NestDialogTest, ANestBuiltRoundTheAvatarOpensItsPanelOnceSheStaysOnItsDoorstepInSightOfIt) {
    EnterPark([] {
        SaveLedger(1000);
        auto progress = GroundManagerHelper::SavedPoint();
        progress["Ground_1_0"].level = GroundLevel::Level1;
        progress["Ground_2_0"].level = GroundLevel::Level1;
        Saved::Write(GroundManager::Keys::RESTRICTION_MODELS_KEY, progress);
    });
    Run(1);
    const Vec3 doorstep = Doorstep().Position();
    const Vec3 board = ViewPart("Ground_2_0", "Surface/Level1/UnlockToLv2").Position();
    // On the doorstep's rim nearest the board, within the board's reach.
    StandAt(doorstep + kForward * 1.0f + kRight * std::copysign(0.7f, board.x - doorstep.x));
    bool opened = false;
    const auto opens = [&](double seconds) {
        opened |= RunUntil([] { return Dialog().IsShowing(); }, seconds);
        return std::exchange(opened, false);
    };
    ASSERT_TRUE(RunUntil([&] {
        opened |= Dialog().IsShowing();
        return Doorstep().IsActive() && Ground("Ground_2_0").Level() == GroundLevel::Level2;
    }));
    // The settings, opened as the nest came up, cover the park while she stands there.
    Dialogs().GetSettingDialog().Show();
    EXPECT_FALSE(opens(3)) << "it opened where she paid, or under the settings";
    Dialogs().GetSettingDialog().Dismiss();
    ASSERT_TRUE(RunUntil([] { return Dialogs().Shown().empty(); }));
    EXPECT_FALSE(opens(0.5)) << "at once as the settings closed";
    EXPECT_TRUE(opens(1)) << "she stayed where she paid";

    StandAt(doorstep + kOffTheDoorstep);
    ASSERT_TRUE(RunUntil([] { return !Dialog().IsShowing(); }));
    StandAt(doorstep);
    EXPECT_TRUE(opens(2)) << "came onto the doorstep";
}

TEST_F(NestDialogTest, ANewStarBringsAToastThatGoesByItself) {
    EnterNest();
    Bus().PostNotification(Notification::NestStarIncrease, std::string(kNest));
    const DinoNestedStarDialog& toast = Dialogs().GetDinoNestedStarDialog();
    ASSERT_TRUE(RunUntil([&] { return toast.IsShowing(); }));
    Run(0.05);
    EXPECT_EQ(toast.canvasGroup->alpha, 1) << "it pops up whole";
    EXPECT_EQ(toast.title->GetText(), "Sunny Meadow");
    Run(1);
    EXPECT_TRUE(toast.canvas->IsActive());
    Run(0.4);
    EXPECT_FALSE(toast.canvas->IsActive());
}

// The first nest built, its name and stars rose over what the nest's dialog showed, which came up with them.
TEST_F(NestDialogTest, TheStarToastRisesClearOfTheNestsDialogWhicheverComesFirst) {
    EnterNest();
    const DinoNestedStarDialog& toast = Dialogs().GetDinoNestedStarDialog();
    const auto openTheDialog = [this] {
        StandAt(Doorstep().Position());
        ASSERT_TRUE(RunUntil([] { return Dialog().IsShowing(); }));
    };
    const auto toastTheStars = [] { Bus().PostNotification(Notification::NestStarIncrease, std::string(kNest)); };
    for (const bool dialogFirst : {true, false}) {
        SCOPED_TRACE(dialogFirst ? "the dialog first" : "the toast first");
        dialogFirst ? openTheDialog() : toastTheStars();
        Run(0.1);
        dialogFirst ? toastTheStars() : openTheDialog();
        ASSERT_TRUE(RunUntil([&] { return toast.IsShowing(); }));
        Run(0.3); // risen
        ASSERT_TRUE(toast.canvas->IsActive());
        const Rect drawn = Widget::Of(*toast.bgImageRect).ScreenRect();
        for (const char* part : {"", "Ribbon", "Close"}) {
            Object* each = *part ? Dialog().bgImageRect->FindDescendant(part) : Dialog().bgImageRect.Get();
            ASSERT_TRUE(each) << part;
            EXPECT_TRUE(drawn.Intersection(Widget::Of(*each).ScreenRect()).IsEmpty()) << "over the panel " << part;
        }
        StandAt(Doorstep().Position() - kForward * 9.0f);
        Dialog().Dismiss();
        ASSERT_TRUE(RunUntil([&] { return !Dialog().IsShowing() && !toast.canvas->IsActive(); }));
    }
}

class StarToastTest : public NestTest, public testing::WithParamInterface<std::string> {};

// As the first nest was built round her, its name rose over the park's own on the main gate's sign below her, and
// neither could be read. In every language the toast rises clear of the sign.
TEST_P(StarToastTest, RisesClearOfTheGatesSign) {
    EnterPark([] {
        dynamic_cast<Platform::LocalAndroidBridge&>(*Platform::Current().android).languages = GetParam();
        SaveNest();
        SaveBuildings({"Constructions_1_damen1"});
    });
    Run(2.5);
    // In the pen, just past its doorstep, with the gate in sight below her.
    StandAt(ViewPart("Ground_2_0", "Surface/Level2/nest_1").Position() + kForward * 3.0f);
    Run(1);
    const std::vector<Rect> signs = Content::LandmarksOnScreen(*Camera::Main());
    ASSERT_EQ(signs.size(), 1U) << "the main gate's sign in sight";

    Bus().PostNotification(Notification::NestCompleted, std::string(kNest));
    const DinoNestedStarDialog& toast = Dialogs().GetDinoNestedStarDialog();
    ASSERT_TRUE(RunUntil([&] { return toast.IsShowing(); }));
    Run(0.3); // risen
    ASSERT_TRUE(toast.canvas->IsActive());
    const Rect over = Widget::Of(*toast.bgImageRect).ScreenRect();
    EXPECT_TRUE(over.Intersection(signs.front()).IsEmpty())
        << "the toast from " << over.min.y << " to " << over.max.y << ", the sign from " << signs.front().min.y
        << " to " << signs.front().max.y;
}

INSTANTIATE_TEST_SUITE_P(Nests, StarToastTest, EveryLanguage(), LanguageTestName);

} // namespace

/*
 * Plays through the dialogs that offer or pay something: boosts, help without coins, the bank's
 * card, the liner, found things and level-ups. A test enters the park, often with saved values or
 * patched tables set up in the callback, and raises a dialog directly or through the event that
 * causes it. It then taps the buttons and checks the coins, boosts and logged events that follow.
 * Run, Step and RunUntil move the game on between these steps, so their lengths matter: they leave
 * time for an animation, an ad or a delayed button.
 */
#include "ads/ADManager.h"
#include "app/storage/Saved.h"
#include "app/ui/DialogManager.h"
#include "app/ui/FullScreen.h"
#include "app/ui/SettingDialog.h"
#include "app/ui/widgets/RewardPresenter.h"
#include "dinos/registry/DinoManager.h"
#include "economy/boosts/BuffManager.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/DiamondManager.h"
#include "economy/ledger/LevelManager.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "hud/offers/DoubleBoostDialog.h"
#include "hud/offers/HaveNoMoneyDialog.h"
#include "hud/offers/OneTimeGainGoodsDialog.h"
#include "hud/offers/SteamerDialog.h"
#include "hud/rewards/EventItemDialog.h"
#include "hud/rewards/LevelUpDialog.h"
#include "support/ParkTest.h"
#include "support/UiChecks.h"
#include "visitors/avatar/CharacterManager.h"
#include "visitors/npc/NPCManager.h"
#include "world/widgets/SelectBoxPresenter.h"

#include <algorithm>

using namespace TWGame;

namespace {

class OffersTest : public ParkTest {
protected:
    static bool IsShown(const Ref<Button>& button) { return button->GetObject().IsActive(); }
    static bool TakesTouches() { return Park().characterManager->IsTouchActive(); }

    // Gives the dialog two seconds before the tap, and the ad five seconds after it, by when the
    // callers expect the reward to be paid.
    void WatchAd(const Ref<Button>& button) {
        Run(2);
        Tap(*button);
        Run(5);
    }

    // The close button comes up late, so this waits for it. A failed ASSERT leaves only this
    // helper, and the test that called it goes on. On the way, each level-up closed here is also
    // checked for texts that can't be read.
    void Close(const LevelUpDialog& dialog) {
        ASSERT_TRUE(RunUntil([&] { return IsShown(dialog.closeButton); }));
        EXPECT_EQ(UnreadableTexts(dialog.GetObject()), std::vector<std::string>{});
        Tap(*dialog.closeButton);
        Run(1);
    }
};

} // namespace

TEST_F(OffersTest, TheFourthWatchBurstsTheBoxesAndPaysTheBonus) {
    // Three watches are already saved, so the one below is the fourth.
    EnterPark([] { Saved::SetInt(BuffManager::Keys::DOUBLE_COIN_TOTAL_COUNT_KEY, 3); });
    DoubleCoinDialog& dialog = Dialogs().GetDoubleCoinDialog();
    const auto ticked = [&] {
        return std::ranges::count_if(dialog.selectBoxs, [](auto& box) { return box->IsSelect; });
    };
    dialog.Show();
    EXPECT_EQ(ticked(), 3);
    EXPECT_EQ(dialog.sliderText->GetText(), "00:00:00");

    WatchAd(dialog.button);
    EXPECT_EQ(ticked(), 0);
    EXPECT_EQ(dialog.bonus->GetText(), "300 S");
    // The label is hidden by its scale and not by its colour, which has to stay opaque for the
    // next burst.
    EXPECT_EQ(dialog.bonus->GetObject().LocalScale(), Vec3(0)) << "out of sight, and ready for the next time";
    EXPECT_EQ(dialog.bonus->color.a, 1);
    // The boost started from nothing, so the bonus of 300 seconds accounts for five minutes, and
    // the watch itself for most of the sixth. The last digit is left open because a few seconds
    // have already run off.
    EXPECT_TRUE(dialog.sliderText->GetText().starts_with("00:05:5"));
    EXPECT_EQ(log.Count("dialog_ticket_price_up,label: claim_display_ad"), 1);
    EXPECT_EQ(log.Count("game_ad_manual,label: rewarded,value: ,refer: ticket_price_up"), 1);
}

TEST_F(OffersTest, HelpWithoutCoinsIsFreeOnceAndGoesAwayWhenCoinsArrive) {
    EnterPark([] { SaveLedger(0); });
    HaveNoMoneyDialog& dialog = Dialogs().GetHaveNoMoneyDialog();
    dialog.Show();
    Run(0.5);
    EXPECT_FALSE(dialog.adIcon->IsActive());
    Tap(*dialog.button);
    EXPECT_EQ(log.Count("dialog_no_coin,label: click_without_ad"), 1);

    // Spends whatever the free help paid, so that the player is again without coins. This second
    // time the ad icon shows and the guiding hand does not.
    Park().coinManage->ConsumeCoin(Coins());
    dialog.Show();
    Run(3);
    EXPECT_TRUE(dialog.adIcon->IsActive());
    EXPECT_FALSE(dialog.guiderHand->IsActive());
    // A single coin is enough for the dialog to go away by itself.
    Park().coinManage->IncreaseCoin(1);
    Run(2);
    EXPECT_FALSE(dialog.IsShowing());
}

TEST_F(OffersTest, TheBanksOfferStaysForAnAvatarThatStepsBackIn) {
    EnterPark();
    OneTimeGainGoodsDialog& dialog = Dialogs().GetOneTimeGainGoodsDialog();
    dialog.Show(GroundPartType::Part1);
    dialog.Dismiss();
    // The avatar steps back in soon after the dismissal. The full second that follows gives a
    // leftover hide the time to strike, if the second Show had not called it off.
    Run(0.4);
    dialog.Show(GroundPartType::Part1);
    Run(1);
    EXPECT_TRUE(dialog.IsShowing());
    // Without a return, the same dismissal does take the dialog away.
    dialog.Dismiss();
    Run(0.7);
    EXPECT_FALSE(dialog.IsShowing());
}

// The park goes on earning while the card is up, and through its ad: what it says last is what the claim pays.
TEST_F(OffersTest, TheBanksOfferSaysWhatItsClaimPays) {
    constexpr char kGate[] = "Constructions_1_damen1";
    EnterPark([&] { SaveBuildings({kGate}); });
    const auto earn = [&](std::int64_t coins) { Revenue().IncreaseSingleGoods(&Building(kGate), coins, 0); };
    const auto says = [](const OneTimeGainGoodsDialog& card) { return std::stoll(card.coinLabel->GetText()); };
    OneTimeGainGoodsDialog& dialog = Dialogs().GetOneTimeGainGoodsDialog();
    earn(300);
    dialog.Show(GroundPartType::Part1);
    Run(0.5);
    // Earned with the card already open, so the label has to follow and not keep the amount it
    // opened with.
    earn(200);
    Run(0.1);
    EXPECT_EQ(says(dialog), Park().buffManager->CurrentTotalNeedGainCoins(GroundPartType::Part1));

    const std::int64_t before = Coins();
    Tap(*dialog.button);
    Run(1);
    // Comes in after the tap, while the ad is running, and must still be part of the claim.
    earn(150);
    Run(4);
    ASSERT_FALSE(dialog.IsShowing());
    // The claim covers 300, 200 and 150, which is 650. It is a lower bound because the park may
    // earn more meanwhile; the next check is exact and compares the payment with the card's last
    // words.
    EXPECT_GE(Coins() - before, 650);
    EXPECT_EQ(says(dialog), Coins() - before);
}

TEST_F(OffersTest, ALinerWithoutAnAdCanBeDeclined) {
    EnterPark([] { Saved::SetInt(BuffManager::Keys::MANY_TOURIST_COMING_TOTAL_COUNT_KEY, 2); });
    NPCManager::Instance().ManyTouristsNeedComing();
    Run(2);
    // Takes away the manager that would show the ad, so the tap on the ad button below has nothing
    // to play.
    ZOLT::Ads::ADManager::Instance().passiveADManager.reset();
    const SteamerDialog& dialog = Dialogs().GetSteamerDialog();
    EXPECT_FALSE(IsShown(dialog.closeButton));
    EXPECT_FALSE(Dialogs().MainUI().IsActive());

    // The first tap starts no boost, and the close button, which was hidden until then, must take
    // the second. After it the main UI and the avatar's touches are back.
    Tap(*dialog.adButton);
    Tap(*dialog.closeButton);
    EXPECT_FALSE(Park().buffManager->ManyTouristsBuffModel().IsActive());
    EXPECT_TRUE(TakesTouches());
    EXPECT_TRUE(Dialogs().MainUI().IsActive());
}

TEST_F(OffersTest, WhatIsFoundPaysOnlyWhenItIsClaimedAndItsAdWatched) {
    EnterPark();
    EventItemDialog& dialog = Dialogs().GetEventItemDialog();
    // A reference to the live model, so the checks further down see the boost as it is at that
    // moment.
    const BuffModel& ride = Park().buffManager->CurrentBuffModelFor(GrowthType::VehicleDriving);
    const PropModel vehicle{.MetaModel = {.CurrentRewardType = PropMetaModel::RewardType::UserSpeed,
                                          .RewardParameter = 2,
                                          .RewardDuration = 60}};
    // Switches the avatar's touches off before the dialog opens, so the last check proves that the
    // dialog switched them on again.
    const auto find = [&] {
        Park().characterManager->TryChangeTouchActiveStatus(false);
        dialog.Initialize(vehicle).Show(vehicle);
        Run(0.5);
    };
    find();
    Tap(*dialog.closeButton);
    EXPECT_FALSE(ride.IsActive());
    EXPECT_EQ(log.Count("dialog_find_vehicle,label: close"), 1);

    find();
    WatchAd(dialog.adButton);
    EXPECT_TRUE(ride.IsActive());
    EXPECT_EQ(log.Count("game_ad_manual,label: rewarded,value: ,refer: find_vehicle"), 1);
    EXPECT_TRUE(TakesTouches());
}

// Giving a lost property back earns nothing: what it is worth is shown on the claim that keeps it, and a vehicle, which
// earns no coins, shows no worth at all.
TEST_F(OffersTest, WhatAFindIsWorthIsShownOnTheClaimThatEarnsIt) {
    EnterPark();
    EventItemDialog& dialog = Dialogs().GetEventItemDialog();
    // Climbs from the object through its parents, and is true if the button is the object itself
    // or stands anywhere above it.
    const auto isOn = [](const Object& object, const Object& button) {
        for (const Object* up = &object; up; up = up->Parent())
            if (up == &button)
                return true;
        return false;
    };
    for (const auto kind : {PropMetaModel::RewardType::UnitProduction, PropMetaModel::RewardType::UserSpeed}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const PropModel prop{.MetaModel = {.CurrentRewardType = kind, .RewardParameter = 2, .RewardDuration = 60}};
        Park().characterManager->TryChangeTouchActiveStatus(false);
        dialog.Initialize(prop).Show(prop);
        Run(0.5);
        const Object& worth = dialog.coinText->GetObject();
        EXPECT_TRUE(isOn(worth, dialog.adButton->GetObject()));
        EXPECT_EQ(worth.IsActive(), kind == PropMetaModel::RewardType::UnitProduction);
        // Closed and given a second to go, so that the next kind opens a fresh dialog.
        dialog.Dismiss();
        Run(1);
    }
}

TEST_F(OffersTest, LevelsReachedAtOnceEachGetTheirTurnAndTheirReward) {
    EnterPark([] {
        SaveLedger(0);
        // Level 3 names a species that doesn't exist, to show that a reward which can't be given
        // doesn't hold up those behind it.
        PatchTable("Data/Level", R"({
            "2": {"reward_type": "coin", "reward_coin": 100},
            "3": {"reward_type": "dino", "reward_dino_id": "no_such_species"},
            "4": {"reward_type": "dino", "reward_dino_id": "triceratops"},
            "5": {"reward_type": "diamond", "reward_diamond": 10}})");
    });
    // Four levels are gained without a frame in between, so their dialogs have to queue. Each call
    // adds the full experience of the level reached so far, which is just enough for the next.
    for (int level = 2; level <= 5; ++level)
        Park().levelManager->IncreaseExp(Park().levelManager->CurrentLvMaxExp());
    const LevelUpDialog& dialog = Dialogs().GetLevelUpDialog();
    Run(3.6);
    EXPECT_FALSE(IsShown(dialog.closeButton));

    Close(dialog);
    EXPECT_EQ(Coins(), 100);
    Close(dialog);
    // The unknown species had its turn and was closed like the others, but unlocked nothing.
    EXPECT_TRUE(Park().dinoManager->UnlockedDinoModels.empty());
    Close(dialog);
    EXPECT_FALSE(Park().dinoManager->IsNewSpecies("triceratops"));
    WatchAd(dialog.diamondReward.adButton);
    // The ad triples the 10 diamonds of level 5.
    EXPECT_EQ(Park().diamondManager->Diamond(), 30);
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(TakesTouches());
}

TEST_F(OffersTest, TheLevelUpOpensAtOnceOverASkyThatDimsAndLevelTwosTripleIsFree) {
    EnterPark([] {
        SaveLedger(0);
        PatchTable("Data/Level", R"({"2": {"reward_type": "coin", "reward_coin": 100}})");
    });
    Park().levelManager->IncreaseExp(Park().levelManager->CurrentLvMaxExp());
    const LevelUpDialog& dialog = Dialogs().GetLevelUpDialog();
    ASSERT_TRUE(RunUntil([&] { return dialog.IsShowing(); }));
    EXPECT_EQ(dialog.canvasGroup->alpha, 1);
    // The card is opaque from its first frame, while the sky behind it starts nearly clear and
    // reaches its 0.6 within the next 0.3 seconds.
    EXPECT_LT(dialog.bgImage->color.a, 0.2f);
    Run(0.3);
    EXPECT_FLOAT_EQ(dialog.bgImage->color.a, 0.6f);

    // Three times the table's 100, with no ad icon beside it because this level's triple is free.
    EXPECT_EQ(dialog.coinReward.adButtonText->GetText(), "300");
    EXPECT_FALSE(dialog.coinReward.adIcon->IsActive());
    Run(2);
    // The tag that says so rests on the button, clear of its rim, and of the amount above.
    ASSERT_TRUE(dialog.coinReward.freeTag->IsActive());
    const Rect tag = Widget::Of(*dialog.coinReward.freeTag).ScreenRect();
    const Rect button = dialog.coinReward.adButton->GetObject().Require<Widget>().ScreenRect();
    // Up is the larger y on the screen, so the tag's lower edge lies on the button's upper edge or
    // less than 20 pixels above it.
    EXPECT_GE(tag.min.y, button.max.y);
    EXPECT_LT(tag.min.y, button.max.y + 20);
    EXPECT_TRUE(tag.Intersection(dialog.coinReward.presenter->tip->ScreenRect()).IsEmpty());
    Tap(*dialog.coinReward.adButton);
    // Paid on the tap itself, with no time run for an ad. The log below confirms that no ad event
    // was written.
    EXPECT_EQ(Coins(), 300);
    EXPECT_FALSE(dialog.IsShowing());
    EXPECT_EQ(log.Count("game_ad"), 0);
}

TEST_F(OffersTest, RewardsLeftUnclaimedAtQuitAreOfferedAtTheNextLaunchAndOnlyThen) {
    // Kept in a variable because each launch has to patch the table again.
    const auto setRewards = [] {
        PatchTable("Data/Level", R"({
            "2": {"reward_type": "coin", "reward_coin": 100},
            "3": {"reward_type": "dino", "reward_dino_id": "triceratops"},
            "4": {"reward_type": "coin", "reward_coin": 7}})");
    };
    EnterPark(setRewards);
    const std::int64_t coins = Coins();
    for (int level = 2; level <= 4; ++level)
        Park().levelManager->IncreaseExp(Park().levelManager->CurrentLvMaxExp());
    // Claims level 2 only, which leaves levels 3 and 4 open when the game quits.
    Close(Dialogs().GetLevelUpDialog());

    Relaunch(0, setRewards);
    Close(Dialogs().GetLevelUpDialog());
    Close(Dialogs().GetLevelUpDialog());

    // On this launch nothing is left to offer. The avatar takes touches, so no level-up is up, and
    // the dinosaur and coins below were given once: 100 for level 2 and 7 for level 4 make 107.
    Relaunch(0, setRewards);
    EXPECT_TRUE(TakesTouches());
    EXPECT_EQ(Park().dinoManager->UnlockedDinoModels.size(), 1U);
    EXPECT_EQ(Coins(), coins + 107);
}

TEST_F(OffersTest, ALevelUpThatAnotherScreenHasCoveredShowsItsRewardAgain) {
    EnterPark();
    Park().levelManager->IncreaseExp(Park().levelManager->CurrentLvMaxExp());
    Run(4);
    // Another screen takes over while the level-up is up, and leaves again at once.
    FullScreen::Enter(Dialogs().DialogParent().AddChild("Reveal"));
    FullScreen::Leave();
    Run(4);
    // Full scale means that the reward's button has come in again completely and was not left
    // shrunken when it was covered.
    EXPECT_EQ(Dialogs().GetLevelUpDialog().coinReward.adButton->GetObject().LocalScale(), Vec3(1));
}

// A dialog that opened while a level-up filled the screen was kept out of sight under it, and yet, as the newest, it
// took the close away from the level-up: the player was left with nothing to press but the rewarded ad.
TEST_F(OffersTest, ADialogThatOpensBehindALevelUpLeavesItsCloseToIt) {
    EnterPark();
    SettingDialog& behind = Dialogs().GetSettingDialog(); // made before, so the level-up puts it out of sight
    Park().levelManager->IncreaseExp(Park().levelManager->CurrentLvMaxExp());
    const LevelUpDialog& levelUp = Dialogs().GetLevelUpDialog();
    ASSERT_TRUE(RunUntil([&] { return IsShown(levelUp.closeButton); }));
    // Opened second, this dialog is the newest, though it can't be seen yet.
    behind.Show();
    Run(0.5);
    ASSERT_FALSE(behind.GetObject().IsActive()) << "out of sight while the level-up fills the screen";

    Tap(*levelUp.closeButton);
    Run(1);
    EXPECT_FALSE(levelUp.IsShowing());
    // Closing the level-up brings the waiting dialog into sight without another call to Show.
    ASSERT_TRUE(behind.GetObject().IsActive());
    Tap(*behind.closeButton);
    Run(1);
    EXPECT_FALSE(behind.IsShowing()) << "in sight and on top, it has the close again";
}

// The avatar was walked onto a pad and the level it paid for came up under the finger, which let go over the better
// reward: that is no choice of the player's, and only a tap of its own takes it.
TEST_F(OffersTest, AFingerThatWalkedTheAvatarIntoALevelUpTakesNoRewardWhereItLetsGo) {
    EnterPark([] {
        PatchTable("Data/Level", R"({"2": {"reward_type": "dino", "reward_dino_id": "triceratops",
                                           "ad_reward_dino_id": "styracosaurus"}})");
    });
    Engine::Input& input = Engine::Service<Engine::Input>();
    const Vec2 down{270, 300};
    input.Press(0, down);
    Step(2);
    // Drags the finger 60 units from where it went down, enough for the park to take it as
    // walking. It stays down while the level is gained.
    input.Move(0, down + Vec2(0, 60));
    Run(0.5);
    ASSERT_FALSE(input.Touches().empty()) << "the park has the finger";
    Park().levelManager->IncreaseExp(Park().levelManager->CurrentLvMaxExp());
    const LevelUpDialog& dialog = Dialogs().GetLevelUpDialog();
    const Button& rare = *dialog.dinoReward.adButton;
    ASSERT_TRUE(RunUntil([&] { return IsShown(dialog.closeButton); }));
    // The finger slides onto the better reward and lets go there. The press began elsewhere, so
    // the release must not count as a tap: the dialog stays and the species is still new.
    input.Move(0, rare.GetObject().Require<Widget>().ScreenRect().Center());
    Step(2);
    input.Release(0);
    Run(1);
    EXPECT_TRUE(dialog.IsShowing());
    EXPECT_TRUE(Park().dinoManager->IsNewSpecies("styracosaurus"));

    // A press and release that both belong to the button do take the reward, and the species is
    // unlocked at once.
    Tap(rare);
    EXPECT_FALSE(Park().dinoManager->IsNewSpecies("styracosaurus"));
}

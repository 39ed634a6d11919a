/*
 * Shows the HUD in its various states and the dialogs that come up over it: settings, offers,
 * finds and level rewards. Open serves the plain cases, showing a dialog, presenting it and
 * leaving it closed. Where a toast, an advertisement or a find is involved, the steps do this by
 * hand. They all work on the same park, so some put back what they took, as the purse does, while
 * added boost time and levels stay for whatever follows.
 */
#include "app/GameCenter.h"
#include "app/NotificationCenter.h"
#include "app/i18n/I18N.h"
#include "app/storage/StaticTable.h"
#include "app/ui/DialogManager.h"
#include "app/ui/SettingDialog.h"
#include "app/ui/WeakTipDialog.h"
#include "economy/boosts/BuffManager.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/LevelManager.h"
#include "economy/props/PropModel.h"
#include "hud/main/UIPanelPresenter.h"
#include "hud/offers/DoubleBoostDialog.h"
#include "hud/offers/GainExtraCoinDialog.h"
#include "hud/offers/HaveNoMoneyDialog.h"
#include "hud/offers/OnetimeRaiseDinosUpDialog.h"
#include "hud/offers/SteamerDialog.h"
#include "hud/push/PushDialog.h"
#include "hud/rating/ScoringDilaog.h"
#include "hud/rewards/EventItemDialog.h"
#include "hud/rewards/LevelUpDialog.h"
#include "playtest/Player.h"
#include "playtest/scenarios/gallery/Exhibition.h"
#include "visitors/avatar/CharacterManager.h"
#include "visitors/guide/ArrowGuideManager.h"
#include "visitors/npc/NPCManager.h"

#include <map>
#include <set>
#include <string>

namespace Playtest::Gallery {

using namespace TWGame;

namespace {

constexpr double kCelebrationSeconds = 6;

void Open(const Exhibition& show, std::string_view name, BaseDialog& dialog) {
    dialog.Show();
    show.Present(name, dialog);
}

void ShowHud(const Exhibition& show) {
    show.Present("hud");
    // Each step's text replaces the one before, so the last is still up when the toast joins it
    // for the picture.
    for (const std::string_view step : ArrowGuideManager::GUIDE_ORDER) {
        Bus().PostNotification(Notification::GuideTipUpdated, I18N::Text(step));
        show.Inspect(step);
    }
    Refuse("error_no_ad");
    show.Present("guide-and-toast", 0.7);
    // Sent without a text, to take back the tip left up for the picture. The two seconds let the
    // toast go as well.
    Bus().PostNotification(Notification::GuideTipUpdated);
    show.player.Idle(2);

    Open(show, "settings", Dialogs().GetSettingDialog());
    // Open has closed the dialog again, and the toast is to be seen over it, so it is shown a
    // second time.
    Dialogs().GetSettingDialog().Show();
    show.player.Idle(1);
    Refuse("setting_no_mail");
    show.Present("settings-toast", Dialogs().GetSettingDialog(), 0.7);
    show.player.Idle(2);
    UIPanelPresenter::MapButtonClicked();
    show.Present("map");
    show.player.Press("Close");
    Open(show, "rating", Dialogs().GetScoringDilaog());
    Open(show, "push", Dialogs().GetPushDialog());
}

void ShowBoosts(const Exhibition& show) {
    BuffManager& boosts = *Park().buffManager;
    Open(show, "double-visitors", Dialogs().GetDoubleNPCDialog());
    // The visitors' dialog was pictured before any time was added. The coins' dialog follows after
    // two helpings, so the pair shows a boost both idle and running.
    for (int watch = 0; watch < 2; ++watch) {
        boosts.IncreaseDoubleNPCTime();
        boosts.IncreaseDoubleCoinTime();
    }
    boosts.IncreaseVehicle(1.5f, 6);
    Open(show, "double-coins", Dialogs().GetDoubleCoinDialog());
    // The tip and the count of visitors start together, on top of the boosts, so that one picture
    // after 0.8 seconds has them all.
    UIPanelPresenter::Current().ShowManyTouristComingTip();
    UIPanelPresenter::Current().PlayTouristIncreaseAnim(12);
    show.Present("hud-busy", 0.8);
    show.player.Idle(2);
    Open(show, "extra-coins", Dialogs().GetGainExtraCoinDialog());
    Open(show, "raise-moods", Dialogs().GetOnetimeRaiseDionsUp());

    // Shown anew because Open closed it. This time its button is pressed to bring up the
    // advertisement, and the dialog is dismissed by hand afterwards.
    Dialogs().GetOnetimeRaiseDionsUp().Show();
    show.player.Press(*Dialogs().GetOnetimeRaiseDionsUp().button);
    show.Present("ad", 1);
    show.player.Press("CloseAd");
    Dialogs().GetOnetimeRaiseDionsUp().Dismiss();
}

void ShowFinds(const Exhibition& show) {
    for (const auto& [id, kind] : LoadTable<PropMetaModel>("Data/DropPropsMetaData")) {
        const PropModel prop{.MetaModel = kind};
        EventItemDialog& dialog = Dialogs().GetEventItemDialog();
        // Touch is turned off as the find goes up. The StandAside that ends this step expects it
        // to be on again.
        Park().characterManager->TryChangeTouchActiveStatus(false);
        dialog.Initialize(prop).Show(prop);
        // Two of the finds are photographed, as found-Suitcase and found-BalanceCar. The others
        // are only inspected.
        if (id == "Suitcase" || id == "BalanceCar")
            show.Present("found-" + id);
        else
            show.Inspect("found-" + id);
        dialog.Dismiss();
    }
    show.player.Idle(0.6);

    NPCManager::Instance().ManyTouristsNeedComing();
    show.Present("liner", 1);
    // The call above brought the liner's dialog up, so there was no Show. Both effects are undone
    // here: the dialog is destroyed and the visitors are sent off.
    Dialogs().GetSteamerDialog().DismissWithDestroy();
    NPCManager::Instance().ManyTouristsLeave();
    show.StandAside();
}

/// The park rises through the next levels as a player's does, so that the HUD behind each celebration shows the level
/// that it celebrates, until it has shown a reward of each kind.
void ShowLevelRewards(const Exhibition& show) {
    const std::map<std::string, std::string> shotOfReward{
        {"coin", "coins"}, {"dino", "dinosaur"}, {"diamond", "diamonds"}};
    LevelManager& levels = *Park().levelManager;
    std::set<std::string> shown;
    while (shown.size() < shotOfReward.size()) {
        // Looked up before the experience is added, as Level() moves on with it and would then
        // point one level too far.
        const LevelInfoModel* next = levels.LevelInfo(levels.Level() + 1);
        show.player.Expect(next != nullptr, "a level of each reward to follow the park's");
        if (!next)
            return;
        // Adds just what is missing: with 400 of 1000, it adds 600. That is one level per round,
        // so no reward is skipped.
        levels.IncreaseExp(levels.CurrentLvMaxExp() - levels.Exp());
        const auto shot = shotOfReward.find(next->rewardType);
        // insert reports true only for a name that is new to the set. The first level that pays
        // coins gets its picture; a later one, or one with a reward outside the map, has its
        // dialog dismissed.
        if (shot != shotOfReward.end() && shown.insert(shot->second).second)
            show.Present("level-up-" + shot->second, Dialogs().GetLevelUpDialog(), kCelebrationSeconds);
        else
            Dialogs().GetLevelUpDialog().Dismiss();
    }
}

void ShowEmptyPurse(const Exhibition& show) {
    CoinManager& purse = *Park().coinManage;
    // Remembered so that the same sum can be paid back below, and the level rewards are then seen
    // over a full purse.
    const std::int64_t coins = purse.CurrentCoin();
    purse.ConsumeCoin(coins);
    Open(show, "no-money", Dialogs().GetHaveNoMoneyDialog());
    purse.IncreaseCoin(coins);
}

} // namespace

void ShowHudAndOffers(const Exhibition& show) {
    ShowHud(show);
    ShowBoosts(show);
    ShowFinds(show);
    ShowEmptyPurse(show);
    ShowLevelRewards(show);
}

} // namespace Playtest::Gallery

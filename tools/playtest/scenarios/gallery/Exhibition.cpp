/*
 * Runs the whole tour and supplies the moves that its parts share. ShowScreens plays three games
 * in turn, a new one, one with bare land and one well along, and calls Forget before each. The
 * third then serves the retry tip, the HUD, the facilities and the dinosaurs without another
 * launch. Present is the step they have in common: it idles, runs the inspector and takes the
 * picture, and its overload for a dialog also closes what it has shown.
 */
#include "playtest/scenarios/gallery/Exhibition.h"

#include "app/GameCenter.h"
#include "app/i18n/I18N.h"
#include "app/storage/Saved.h"
#include "app/storage/StaticTable.h"
#include "app/ui/DialogManager.h"
#include "app/ui/TipDialog.h"
#include "dinos/relics/RelicManager.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/DiamondManager.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "hud/main/UIPanelPresenter.h"
#include "hud/rating/ScoringDilaog.h"
#include "playtest/FinishedPark.h"
#include "playtest/Player.h"
#include "playtest/PreparedPark.h"
#include "visitors/avatar/CharacterManager.h"

namespace Playtest::Gallery {

using namespace TWGame;

namespace {

constexpr Vec3 kStreet{9, 3, 49};
constexpr Vec3 kPromenade{-9, 3, 21};
constexpr double kLingerSeconds = 0.9;
constexpr double kClosingSeconds = 0.3;
constexpr double kFadingSeconds = 0.4;
constexpr int kGloomyMood = 60;

/// The highland is still to be bought, so that there are price boards, and species to discover.
void SavePark() {
    // Handed to Launch as a function, like the smaller save in ShowBareLand, and not called
    // directly.
    SaveFinishedPark(GroundPartType::Part2);
    SaveFullNests(GroundPartType::Part2, kGloomyMood);
    Saved::SetText(RelicManager::Keys::RELIC_SAVED_KEY, "");
    SaveGuideDone();
    Saved::SetInt(ScoringDilaog::Keys::IS_USER_SCORED_KEY, 1);
    SaveLevel(21, 2'345'600);
    Saved::SetInt64(CoinManager::Keys::COIN_KEY, 14'200'000);
    Saved::SetInt64(DiamondManager::Keys::DIAMOND_KEY, 2'480);
}

void ShowNewGame(const Exhibition& show) {
    show.player.Forget();
    show.player.Start();
    // The splash is caught a fiftieth of a second after the start, and Present is given 0 in place
    // of its usual half second.
    show.player.Wait(0.02);
    show.Present("splash", 0);
    show.player.AwaitPark();
    show.Present("first-step");
    UIPanelPresenter::MapButtonClicked();
    show.Present("first-map");
}

void ShowBareLand(const Exhibition& show) {
    show.player.Forget();
    show.player.Launch([] {
        SaveCompleteGrounds(GroundPartType::Part1);
        SaveGuideDone();
        SaveLevel(8, 3'150);
        Saved::SetInt64(CoinManager::Keys::COIN_KEY, 46'000);
        Saved::SetInt64(DiamondManager::Keys::DIAMOND_KEY, 85);
    });
    ExpectSavedAmountsFit(show.player);
    show.DismissWalkingHint();
    show.StandAt(FirstNestDoorstep());
    show.Present("empty-nest", 1);
    show.StandAt(kPromenade);
    show.Present("price-boards", 1);
}

} // namespace

void Exhibition::Present(std::string_view name, double afterSeconds) const {
    player.Idle(afterSeconds);
    // Nothing idles between the inspection and the picture, so both are of the same moment.
    Inspect(name);
    player.Shot(name);
}

void Exhibition::Present(std::string_view name, BaseDialog& dialog, double afterSeconds) const {
    // The dialog may be destroyed while time passes below. This reference then tests as false,
    // which the check and the wait for closing both use, where the plain one would dangle.
    const Ref<BaseDialog> shown = dialog;
    Present(name, afterSeconds);
    player.Expect(shown && shown->IsShowing(), fmt::format("\"{}\" to be open", name));
    shown->Dismiss();
    // Ends as soon as the dialog is gone or hidden, after 0.9 seconds at most, and a further 0.3
    // follow. A dialog that takes 0.4 to close thus costs 0.7 in all.
    player.Idle(kLingerSeconds, [&] { return !shown || !shown->IsShowing(); });
    player.Idle(kClosingSeconds);
}

void Exhibition::Inspect(std::string_view name) const {
    // The inspector is empty by default, and calling an empty std::function throws.
    if (inspect_)
        inspect_(name);
}

void Exhibition::TryTexts(Text& label, std::string_view idPrefix) const {
    // A copy, because SetText replaces the words. It is put back at the end, so the label leaves
    // as it came.
    const std::string original = label.GetText();
    // The English table is read for its ids alone. The words tried on the label come from
    // I18N::Text.
    for (const auto& [id, english] : LoadTable<std::string>("Localization/en")) {
        if (id.starts_with(idPrefix)) {
            label.SetText(I18N::Text(id));
            Inspect(id);
        }
    }
    label.SetText(original);
}

void Exhibition::ScrollThrough(std::string_view name, ScrollView& list) const {
    constexpr int kStops = 8;
    for (int stop = 1; stop <= kStops; ++stop) {
        // 1 is the top and 0 the bottom: the first stop is at 0.875, the fourth at 0.5 and the
        // eighth at exactly 0. The top is left to the caller to present. Without the cast, the
        // integer division would give 0 for the first seven stops.
        list.SetNormalizedPosition(1 - static_cast<float>(stop) / kStops);
        player.Idle(0.1);
        Inspect(name);
    }
}

void Exhibition::DismissWalkingHint() const {
    player.Push({0, 1}, 0.1);
}

void Exhibition::StandAt(Vec3 place) const {
    Park().PlayerObject()->SetPosition(place);
    // Whatever now stands before her fades as it is drawn, and a picture is only one frame.
    player.PlayDrawn(kFadingSeconds);
}

void Exhibition::StandAside() const {
    StandAt(kStreet);
    player.Idle(kLingerSeconds);
    // Touch that is still off is taken as the sign of an open dialog. A part that leaves one
    // behind is thus caught here, and not in some later picture.
    player.Expect(Park().characterManager->IsTouchActive(), "no dialog to have been left open");
}

void ShowScreens(const Exhibition& show) {
    ShowNewGame(show);
    ShowBareLand(show);
    show.player.Forget();
    show.player.Launch(SavePark);
    ExpectSavedAmountsFit(show.player);
    show.DismissWalkingHint();
    show.StandAside();
    TipDialog& tip = Dialogs().GetTipDialog();
    // The callback is empty because the tip is only looked at; its button is not pressed.
    tip.Initialize(true, I18N::Text("network_error_retry"), I18N::Text("retry"), [] {}).Show();
    show.Present("retry", tip);

    ShowHudAndOffers(show);
    ShowFacilities(show);
    ShowDinosaurScreens(show);
}

} // namespace Playtest::Gallery

/*
 * Takes the offers that come up by chance while the avatar is about: liners at the quay, rubbish
 * dropped by the crowd, and props lying on the road. Each part waits for its find with a time
 * limit, walks or presses to take it, and compares a value read beforehand with the live one.
 * Since a liner's dialog can open in the middle of another search, the walks are repeated after
 * clearing the screen instead of being trusted to arrive.
 */
#include "app/GameCenter.h"
#include "app/Tags.h"
#include "app/ui/DialogManager.h"
#include "economy/boosts/BuffManager.h"
#include "economy/props/RandomDropPropPresenter.h"
#include "engine/scene/World.h"
#include "hud/offers/SteamerDialog.h"
#include "hud/rewards/EventItemDialog.h"
#include "playtest/scenarios/offers/Chapters.h"
#include "playtest/scenarios/offers/Steps.h"

namespace Playtest::Offers {

using namespace TWGame;

namespace {

using RewardType = PropMetaModel::RewardType;

constexpr Vec3 kQuay{0, 3, 0};
constexpr double kLongestWaitSeconds = 400;

// A dialog that has not been loaded yet counts as not showing.
template <typename Dialog>
bool IsShowing() {
    const auto* dialog = Dialogs().Loaded<Dialog>();
    return dialog && dialog->IsShowing();
}

// Walks half a second one way and half a second back, so the avatar stays near the quay. The limit
// of 400 legs comes to about 200 seconds of walking.
void PaceUntilALinerCalls(Player& player) {
    constexpr int kMostLegs = 400;
    GoTo(player, kQuay);
    for (int leg = 0; leg < kMostLegs && !IsShowing<SteamerDialog>(); ++leg)
        player.Push({leg % 2 == 0 ? 1 : -1, 0}, 0.5);
    Show(player, "liner");
}

/// The first is free. After that there is an interstitial, which lets the liner in however it ends.
void WelcomeLiners(Player& player) {
    for (const bool breaksOff : {false, false, true}) {
        PaceUntilALinerCalls(player);
        player.Press("Welcome");
        // The second round leaves its ad to run out and the third closes it early; both must end
        // with the dialog gone within kAdSeconds.
        if (breaksOff)
            player.Press("CloseAd");
        player.WaitUntil("the liner to be let in", [] { return !IsShowing<SteamerDialog>(); }, kAdSeconds);
        Show(player, "liner-coming", 2);
        ExpectBackInThePark(player);
    }
}

// Returns null when no prop of that kind lies about. On equal distances the one found first stays,
// and the distance to `nearest` is measured only once there is one.
Ref<RandomDropPropPresenter> NearestProp(Vec3 place, RewardType kind) {
    Ref<RandomDropPropPresenter> nearest;
    const auto distance = [place](const auto& prop) { return glm::distance(prop->GetObject().Position(), place); };
    for (const auto& prop : Service<World>().FindAll<RandomDropPropPresenter>()) {
        if (prop->propModel.MetaModel.CurrentRewardType == kind && (!nearest || distance(prop) < distance(nearest)))
            nearest = prop;
    }
    return nearest;
}

/// Tells whether its dialog asks for an ad.
bool WalkIntoProp(Player& player, RewardType kind) {
    for (;;) {
        player.Idle(kLongestWaitSeconds, [&] { return static_cast<bool>(NearestProp(player.Position(), kind)); });
        const Ref prop = NearestProp(player.Position(), kind);
        player.Expect(static_cast<bool>(prop), "something to lie on the road");
        // Both values are read before the walk, because picking the prop up may remove it.
        const bool needsAd = prop->propModel.NeedAD;
        const Vec3 place = prop->GetObject().Position();
        // Stops 7 short of the prop first, so that the picture shows it still lying there.
        player.WalkTo(place, 7);
        player.Shot("on-the-road");
        player.WalkTo(place);
        Show(player, "found", 1);
        if (IsShowing<EventItemDialog>())
            return needsAd;
        // A liner came first.
        ClearTheScreen(player);
    }
}

/// The first of each type is free, so it takes them until one asks for an ad.
void TakeProps(Player& player, RewardType kind, std::string_view button, const std::function<std::int64_t()>& reward) {
    for (bool needsAd = false; !needsAd;) {
        needsAd = WalkIntoProp(player, kind);
        // `before` is read when the lambda is made, ahead of the press. With 500 coins at that
        // point, 501 or more counts as granted.
        const auto isGranted = [&reward, before = reward()] { return reward() > before; };
        if (needsAd)
            TakeOffer(player, button, isGranted);
        else
            player.Press(button);
        player.Expect(isGranted(), "the finder's reward");
        Show(player, "taken", 1.5);
        ExpectBackInThePark(player);
    }
}

void PickUpRubbish(Player& player) {
    const auto anyPiece = [] { return Object::FindWithTag(TWConstant::RUBBISH_TAG); };
    player.WaitUntil("the crowd to drop something", [&] { return anyPiece() != nullptr; }, kLongestWaitSeconds);
    const Ref<Object> piece = anyPiece();
    const std::int64_t before = Coins();
    player.WalkTo(*piece, 5);
    player.Shot("rubbish");
    // A dialog can end the walk early, so it starts again until the Ref empties, which means the
    // piece has been picked up.
    while (piece) {
        player.WalkTo(*piece, 0.2f);
        ClearTheScreen(player);
    }
    player.Expect(Coins() > before, "coins for the rubbish");
}

} // namespace

void TakeWhatTurnsUp(Player& player) {
    WelcomeLiners(player);
    PickUpRubbish(player);
    TakeProps(player, RewardType::UnitProduction, "Keep it", Coins);
    // Renting pays in time, not in coins, so the reward watched here is the end of the driving
    // buff, which has to move later.
    TakeProps(player, RewardType::UserSpeed, "Rent",
              [] { return Park().buffManager->CurrentBuffModelFor(GrowthType::VehicleDriving).BuffEndTs; });
}

} // namespace Playtest::Offers

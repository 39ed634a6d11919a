// A new player opens and upgrades grounds, previews and buys a building and quits half-way through paying. Then one who
// has come far buys the first bridge and the first slope, and walks over both.
#include "app/GameCenter.h"
#include "app/storage/Saved.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/LevelManager.h"
#include "playtest/Player.h"
#include "world/constructions/ConstructionItemPresenter.h"
#include "world/constructions/ConstructionManager.h"
#include "world/grounds/GroundItemPresenter.h"
#include "world/grounds/GroundManager.h"
#include "world/grounds/GroundManagerHelper.h"
#include "world/scene/GroundObjManager.h"

namespace Playtest {

using namespace TWGame;

namespace {

constexpr char kGate[] = "Constructions_1_damen1";
constexpr char kBridge[] = "Ground_5_-1";
constexpr char kSlope[] = "Ground_9_-1";
constexpr float kWalkHeight = 3;

// Looks the model up on each call, so it is also right after a relaunch, when a reference kept
// from before would not be.
GroundItemModel& Ground(std::string_view id) {
    return *Park().groundManager->ItemModel(id);
}

Ref<GroundItemPresenter> View(std::string_view id) {
    return Park().groundObjManage->GroundItemPresenterForGID(id);
}

// A ground is paid for from its neighbour: with a source side of Up, the board is the one on the
// upper neighbour that faces back, at Opposite(Up). The neighbour's view must therefore exist
// already. A direction that names no side throws.
Vec3 OpeningBoard(std::string_view id) {
    const Side source = SideNamed(Ground(id).SourceTriggerDirection).value();
    return View(Ground(id).RelationModel[source])->PriceBoardForSide(Opposite(source)).Position();
}

void Open(Player& player, const std::string& id) {
    const auto isOpen = [&] { return Ground(id).IsUnlocked(); };
    // Paying goes on while the avatar stands at the board, so the walk may end early once the
    // ground is open.
    player.WalkTo(OpeningBoard(id), 0.5f, isOpen);
    player.WaitUntil(id + " is paid for", isOpen);
    player.Wait(0.2);
    player.Shot("rising");
    // The view can still be missing just after the payment, so it is tested before IsAnimating is
    // asked.
    player.WaitUntil(id + " has risen", [&] { return View(id) && !View(id)->IsAnimating(); });
    player.Shot("risen");
}

void Upgrade(Player& player, const std::string& id) {
    const auto isUpgraded = [&] { return Ground(id).IsAtMaxLevel(); };
    // The upgrade has its own board on the ground itself, so the ground must have been opened
    // first.
    player.WalkTo(View(id)->UnlockToLv2Obj()->Position(), 0.5f, isUpgraded);
    player.Wait(0.3);
    player.Shot("paying-for-an-upgrade");
    player.WaitUntil(id + " is upgraded", isUpgraded);
    player.Wait(0.8);
    player.Shot("upgraded");
}

void PreviewAndBuy(Player& player, const std::string& id) {
    const ConstructionItemModel& building = *Park().constructionManager->ItemModel(id);
    const Ref view = Park().constructionManager->ObjManager->ConstructionItemPresenterForConstructionID(id);
    const Vec3 board = view->PriceBoardGameObject().Position();
    // Stopping 3.5 away is close enough for the preview but not for paying; the second walk goes
    // up to 0.5 and pays.
    player.WalkTo(board, 3.5f);
    player.Wait(0.3);
    player.Expect(view->ConstructionContainer().IsActive() && !building.IsUnlocked(), "the building is previewed");
    player.Shot("preview");
    player.WalkTo(board, 0.5f, [&] { return building.IsUnlocked(); });
    player.WaitUntil(id + " is paid for", [&] { return building.IsUnlocked(); });
    player.Wait(0.45);
    player.Shot("building");
    // Being paid for comes before standing: the function trigger is active only once the building
    // is finished.
    player.WaitUntil(id + " stands", [&] { return view->FunctionTriggerContainer()->IsActive(); });
    player.Shot("built");
}

void QuitHalfWay(Player& player, const std::string& id) {
    // The restriction model appears with the first payment, so the walk stops as soon as paying
    // has begun.
    player.WalkTo(OpeningBoard(id), 0.5f, [&] { return Ground(id).CurrentRestrictionModel.has_value(); });
    // With a price of 100 this ends at 50 or less. Payment comes in steps, so the check below
    // makes sure that the last one didn't settle the whole price.
    player.WaitUntil("half is paid", [&] { return Ground(id).RemainingUnlockPrice() <= Ground(id).UnlockPrice / 2; });
    // Both numbers are copied with no play in between, so they belong to the same moment and
    // outlive the relaunch.
    const std::int64_t coins = Park().coinManage->CurrentCoin();
    const std::int64_t owed = Ground(id).RemainingUnlockPrice();
    player.Expect(owed > 0, "something is still to pay");
    player.Relaunch();
    player.Expect(Park().coinManage->CurrentCoin() == coins, "the balance is kept");
    player.Expect(Ground(id).RemainingUnlockPrice() == owed, "the part paid is kept");
    player.Expect(Park().constructionManager->ItemModel(kGate)->IsUnlocked(), "the gate is kept");
}

void TryToFallIn(Player& player, std::initializer_list<Vec2> directions) {
    for (const Vec2& direction : directions) {
        // Each direction is pushed for 2.5 seconds and the height checked every tenth, so that a
        // short dip below 2 is caught as well.
        for (int tenth = 0; tenth < 25; ++tenth) {
            player.Push(direction, 0.1);
            player.Expect(player.Position().y > kWalkHeight - 1, "the avatar stays out of the sea");
        }
    }
}

/// The saved state of a rich player who has opened all the low ground but the first bridge and the first slope.
void SaveAsVeteran() {
    Table<GroundItemModel::RestrictionModel> progress;
    for (const auto& [id, ground] : GroundManagerHelper::ObtainGroundItemModels()) {
        // Slopes are left out by type and the bridge by its id. Grounds higher up get no entry at
        // all, so they stay closed.
        if (ground.Altitude == GroundAltitude::Altitude1 && ground.Type() != GroundType::Slope && id != kBridge)
            progress[id].level = GroundLevel::Level1;
    }
    Saved::Write(GroundManager::Keys::RESTRICTION_MODELS_KEY, progress);
    Saved::SetInt(LevelManager::Keys::LEVEL_KEY, 20);
    Saved::SetInt64(CoinManager::Keys::COIN_KEY, 500'000'000);
}

} // namespace

void PlayBuild(Player& player) {
    player.Launch();
    player.Wait(1);
    player.Shot("start");
    Open(player, GroundManager::GROUND_1_0_ID);
    PreviewAndBuy(player, kGate);
    Open(player, GroundManager::GROUND_2_0_ID);
    Upgrade(player, GroundManager::GROUND_2_0_ID);
    QuitHalfWay(player, GroundManager::GROUND_2_1_ID);
    player.Quit();

    player.Launch(SaveAsVeteran);
    player.Wait(1);
    Open(player, kBridge);
    // Combines the board's x with the bridge's z, which puts the avatar at the near end, on the
    // bridge's middle line.
    player.WalkTo(Vec3(OpeningBoard(kBridge).x, 0, Ground(kBridge).GridPosition().z));
    TryToFallIn(player, {{-1, 0}, {1, 0}});
    player.Shot("on-the-bridge");
    // The order matters: OpeningBoard needs the view of the ground before, so the slope must be
    // open before the plateau's board can be reached.
    Open(player, kSlope);
    player.WalkTo(OpeningBoard("Ground_10_-1"), 2.5f);
    player.Shot("on-the-slope");
    Open(player, "Ground_10_-1");
    player.WalkTo(Ground("Ground_10_-1").GridPosition(), 3);
    // The plateau lies kAltitudeStep above the low ground; half a unit is allowed below its
    // walking height.
    player.Expect(player.Position().y > kAltitudeStep + kWalkHeight - 0.5f, "the avatar has climbed the plateau");
    player.Shot("on-the-plateau");
    TryToFallIn(player, {{0, 1}, {1, 0}, {-1, 0}});
}

} // namespace Playtest

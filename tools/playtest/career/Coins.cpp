/*
 * Turns what the park sells for coins into Purchase records, and the places where coins wait into
 * Takings. Both carry closures that read the live game models when called, so one list keeps up
 * with payments made after it was built. PurchasesLeft builds the list, CheapestOnOffer picks from
 * it, and Pay stands on the board of the one picked. CollectTakings gathers Stores and Rubbish,
 * weighs each against the walk, and runs the collect closure of the best one.
 */
#include "playtest/career/Coins.h"

#include "app/GameCenter.h"
#include "app/Tags.h"
#include "dinos/nests/NestManager.h"
#include "economy/ledger/CoinManager.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "playtest/career/Outings.h"
#include "world/constructions/ConstructionManager.h"
#include "world/grounds/GroundItemPresenter.h"
#include "world/grounds/GroundManager.h"
#include "world/scene/GroundObjManager.h"

#include <algorithm>

namespace Playtest {

using namespace TWGame;

namespace {

constexpr double kPayingSeconds = 8;
constexpr double kArrivalSeconds = 1.5;
constexpr std::int64_t kRubbishCoins = 130;
// What a stop costs besides the walk.
constexpr float kStopSeconds = 3;
// A diamond is worth fetching as much as this many seconds of the park's income.
constexpr std::int64_t kSecondsPerDiamond = 2;

std::optional<Vec3> PlaceIfActive(const Object* board) {
    return board && board->IsActive() ? std::optional(board->Position()) : std::nullopt;
}

// The board that opens a ground stands on its neighbour: RelationModel names the ground on the
// source side, and that ground carries the board on the side facing back, hence Opposite. So the
// neighbour has to be unlocked before there is a place to pay. The closures refer to the ground's
// model and don't copy it.
Purchase Opening(const GroundItemModel& ground) {
    const auto board = [&ground]() -> std::optional<Vec3> {
        const Side source = SideNamed(ground.SourceTriggerDirection).value();
        const std::string& from = ground.RelationModel[source];
        if (!Park().groundManager->IsGroundUnlocked(from) || !Park().groundManager->MayBePaidFor(ground))
            return std::nullopt;
        const Ref view = Park().groundObjManage->GroundItemPresenterForGID(from);
        return PlaceIfActive(view ? &view->PriceBoardForSide(Opposite(source)) : nullptr);
    };
    return {ground.GroundID, ground.UnlockPrice, [&ground] { return ground.RemainingUnlockPrice(); },
            [&ground] { return ground.IsUnlocked(); }, board};
}

Purchase Upgrade(const GroundItemModel& ground) {
    const auto board = [&ground]() -> std::optional<Vec3> {
        if (!ground.IsUpgradable())
            return std::nullopt;
        const Ref view = Park().groundObjManage->GroundItemPresenterForGID(ground.GroundID);
        return PlaceIfActive(view ? view->UnlockToLv2Obj() : nullptr);
    };
    // The prefix keeps this id apart from that of the same ground's opening, which is the bare
    // GroundID.
    return {"Upgrade_" + ground.GroundID, ground.UpgradeL2Price, [&ground] { return ground.RemainingUpgradePrice(); },
            [&ground] { return ground.IsAtMaxLevel(); }, board};
}

Purchase Building(ConstructionItemModel& building) {
    const auto board = [&building]() -> std::optional<Vec3> {
        ConstructionManager& buildings = *Park().constructionManager;
        if (buildings.GetSingleConstructionStatus(building) != ConstructionStatus::TriggerEnabled)
            return std::nullopt;
        return PlaceIfActive(buildings.PriceBoardObjectForItemModel(&building));
    };
    return {building.ConstructionID, building.MetaData.UnlockPrice, [&building] { return building.RemainingPrice(); },
            [&building] { return building.IsUnlocked(); }, board};
}

/// Somewhere that goods wait.
struct Takings {
    Vec3 place;
    std::int64_t coins = 0;
    std::int64_t diamonds = 0;
    std::function<void(Player&)> collect;
};

std::vector<Takings> Stores() {
    std::vector<Takings> stores;
    for (const auto& [id, building] : Park().constructionManager->DisplayedConstructionDict) {
        const ConsFunctionStoredModel store = Revenue().CurrentStorageModelFor(*building);
        // A building without an interaction trigger is left out, because BuildingDoorstep on the
        // next line takes its position from that trigger. One that holds diamonds but no coins is
        // skipped too.
        if (store.Coin() > 0 && Park().constructionManager->InteractionTriggerForItemModel(building)) {
            stores.push_back({BuildingDoorstep(id), store.Coin(), store.Diamond,
                              [id](Player& player) { CollectFromBuilding(player, id); }});
        }
    }
    // Nests are added even when they hold no coins; CollectTakings drops those before it chooses.
    for (const NestModel* nest : Park().nestManager->NPCVisitableNestModels()) {
        const NestModel::StorageModel& store = nest->CurrentStorageModel;
        stores.push_back({NestDoorstep(nest->nestID), store.StoredCoin, store.StoredDiamond,
                          [nest](Player& player) { CollectFromNest(player, nest->nestID); }});
    }
    return stores;
}

Takings Rubbish(Object& piece) {
    // The closure keeps a Ref to the piece, since it runs after the loop that found the piece has
    // ended. Walking onto the piece is all the collecting there is.
    return {.place = piece.Position(), .coins = kRubbishCoins, .collect = [piece = Ref(piece)](Player& player) {
                player.WalkTo(*piece);
                player.Wait(0.1);
            }};
}

} // namespace

std::vector<Purchase> PurchasesLeft() {
    std::vector<Purchase> purchases;
    for (const auto& [id, ground] : Park().groundManager->GroundItemModels()) {
        purchases.push_back(Opening(ground));
        // A closed ground that can reach level 2 gives two entries, its opening and its upgrade.
        // The upgrade has no board until the ground is upgradable, so it can't be picked too
        // early.
        if (ground.MaxLevel == GroundLevel::Level2)
            purchases.push_back(Upgrade(ground));
    }
    for (auto& [id, building] : Park().constructionManager->ConstructionItemModels())
        purchases.push_back(Building(building));
    std::erase_if(purchases, [](const Purchase& purchase) { return purchase.isMade(); });
    return purchases;
}

const Purchase* CheapestOnOffer(const std::vector<Purchase>& purchases) {
    const Purchase* cheapest = nullptr;
    for (const Purchase& purchase : purchases) {
        // Compares what is still owed, not the full price: a purchase of 1000 with 200 left to pay
        // beats an untouched one of 300. The board is looked up last, and just for a purchase that
        // would beat the best so far; one without a board never becomes the best. On a tie the
        // earlier entry stays.
        if ((!cheapest || purchase.owed() < cheapest->owed()) && purchase.board())
            cheapest = &purchase;
    }
    return cheapest;
}

void Pay(Player& player, const Purchase& purchase) {
    // Running out of coins ends the payment as well, so Pay can return with the purchase unmade.
    // What is still owed is then read afresh from the model the next time.
    const auto isOver = [&] { return purchase.isMade() || Park().coinManage->CurrentCoin() == 0; };
    // The purchase must have a board at this moment, or value() throws; CheapestOnOffer returns
    // only purchases that had one when it looked.
    player.WalkTo(purchase.board().value(), 0.5f, isOver);
    player.Await(isOver, kPayingSeconds);
    player.Wait(kArrivalSeconds);
}

std::int64_t CoinsWaiting() {
    std::int64_t coins = 0;
    for (const Takings& store : Stores())
        coins += store.coins;
    return coins;
}

void CollectTakings(Player& player) {
    std::vector<Takings> all = Stores();
    for (Object* piece : Object::FindAllWithTag(TWConstant::RUBBISH_TAG))
        all.push_back(Rubbish(*piece));
    std::erase_if(all, [](const Takings& takings) { return takings.coins == 0; });
    if (all.empty())
        return player.Wait(1);

    // The result is a whole number of coins: an income of 90 a minute makes a diamond worth 90 * 2
    // / 60 = 3, and below 30 a minute it is worth nothing.
    const std::int64_t diamondWorth = Revenue().CreateCoinsPerMin() * kSecondsPerDiamond / 60;
    const auto coinsPerSecond = [&](const Takings& takings) {
        const auto worth = static_cast<float>(takings.coins + takings.diamonds * diamondWorth);
        // The fixed cost of a stop keeps the divisor above zero and stops tiny piles nearby from
        // always winning. Rubbish of 130 coins one second away gives 130 / 4 = 32.5 a second; a
        // store of 400 coins seven seconds away gives 400 / 10 = 40, and is fetched first.
        return worth / (SecondsTo(player, takings.place) + kStopSeconds);
    };
    std::ranges::max_element(all, {}, coinsPerSecond)->collect(player);
}

void CollectFromBuilding(Player& player, const std::string& buildingID) {
    // Must stay a reference: the condition below watches this store run empty, which a copy would
    // never show.
    const ConsFunctionStoredModel& store = *Revenue().GoodsStoredModel(buildingID);
    StepOnto(player, BuildingDoorstep(buildingID), [&store] { return store.Coin() == 0; });
}

void CollectFromNest(Player& player, const std::string& nestID) {
    const NestModel::StorageModel& store = Park().nestManager->NestModelForID(nestID).CurrentStorageModel;
    StepOnto(player, NestDoorstep(nestID), [&store] { return store.StoredCoin == 0; });
}

} // namespace Playtest

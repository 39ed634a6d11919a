// The side of NestManager that prices visits, and fills and empties the stores. Every conversion here is deliberate:
// the figures depend on what is rounded in single precision, and in which order.
#include "dinos/nests/NestManager.h"

#include "app/GameCenter.h"
#include "app/audio/VibrateHelper.h"
#include "app/telemetry/Tracker.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/DiamondManager.h"

#include <algorithm>
#include <utility>

namespace TWGame {
namespace {

// What a nest gets once all its grounds are complete. By itself this is worth 50 / 25 = 2 stars.
constexpr float kDecorationOfAllGrounds = 50;
constexpr float kDecorationPerStar = 25;
constexpr int kMostStars = 10;

} // namespace

int NestManager::DecorateValueForNestID(std::string_view nestID) const {
    const NestModel& nest = nestModels_.at(nestID);
    const NestModel::StorageModel& store = nest.CurrentStorageModel;
    // Divides as floats, since whole numbers would give 0 until the last ground is done. LoadNests
    // refuses a groundCount of 0 or less, so the divisor is above 0. With 2 of 4 grounds complete
    // and 30 from buildings, the result is 30 + 0.5 * 50 = 55.
    const float completed =
        static_cast<float>(store.NestGroundCompleteCount) / static_cast<float>(nest.metadataModel.groundCount);
    return SaturatingAdd(store.ConstructDecorateValue, Saturate<int>(completed * kDecorationOfAllGrounds));
}

int NestManager::StarValueForNestID(std::string_view nestID) const {
    const float stars = static_cast<float>(DecorateValueForNestID(nestID)) / kDecorationPerStar;
    // A decoration of 75 gives 3 stars. An undecorated nest still shows 1, and from 250 upwards
    // the result stays at 10.
    return std::clamp(Saturate<int>(stars), 1, kMostStars);
}

std::int64_t NestManager::NestDinoVisitPrice(std::string_view nestID) const {
    std::int64_t price = 0;
    for (const DinoModelPtr& dino : NestedDinoModelsWithNestID(nestID)) {
        // Multiplies before dividing, so that a mood below kContentEmotion lowers the price in
        // proportion instead of being cut to 0 by whole-number division.
        const std::int64_t hundredths = SaturatingMultiply(dino->metadata.visitPrice, dino->emotion);
        // The fraction is dropped for each dinosaur, not once for the sum: two that come to 10.5
        // each add 20, not 21. Dividing the sum instead would change the prices.
        price = SaturatingAdd(price, hundredths / DinoModel::kContentEmotion);
    }
    return price;
}

float NestManager::CurrentEarningRate() const {
    return EarningRate(AbilityType::DinoVisit);
}

std::int64_t NestManager::NestVisitPrice(std::string_view nestID) const {
    // The decoration works as a percentage. A dinosaur share of 20 with a decoration of 55 gives
    // 1100, which at an earning rate of 1 becomes a visit price of 11. A nest without dinosaurs
    // comes to 0 whatever its decoration.
    const std::int64_t decorated = SaturatingMultiply(NestDinoVisitPrice(nestID), DecorateValueForNestID(nestID));
    const float hundredths = CurrentEarningRate() * static_cast<float>(decorated);
    return Saturate<std::int64_t>(static_cast<double>(hundredths) / 100);
}

std::int64_t NestManager::CreateCoinsPerMin() {
    const float visits = PayingVisitorsPerMin();
    std::int64_t coins = 0;
    for (const NestModel* nest : UnlockedNestModels()) {
        const auto price = static_cast<float>(NestVisitPrice(nest->nestID));
        // Each nest is turned into whole coins before it is added, so the sum can differ from
        // visits times the sum of all prices. This is only a forecast and leaves the stores as
        // they are.
        coins = SaturatingAdd(coins, Saturate<std::int64_t>(visits * price));
    }
    return coins;
}

void NestManager::RefreshGoods() {
    // Without a span there is nothing to pay, and stores and totals stay as they were. One span
    // serves all nests, so the clock must be advanced once here and not inside the loop.
    const std::optional<AccrualSpan> span = accrualClock_.Advance();
    if (!span)
        return;
    for (NestModel* nest : UnlockedNestModels()) {
        // Never below 0, also for a mood that a damaged save has sunk below nothing.
        const auto gain =
            std::max<std::int64_t>(0, Saturate<std::int64_t>(span->Takings(NestVisitPrice(nest->nestID))));
        std::int64_t& stored = nest->CurrentStorageModel.StoredCoin;
        // What the nest holds already stays, also above a cap that has come out lower.
        const std::int64_t capacity = std::max(stored, nest->metadataModel.CoinCapacity);
        // With a capacity of 100, a store of 90 that gains 20 stops at 100, while a store already
        // at 120 stays at 120.
        stored = std::max<std::int64_t>(0, std::min(SaturatingAdd(stored, gain), capacity));
    }
    // Counts afresh instead of adding the gains, which also brings in the capacity of a nest that
    // has opened since the last accrual.
    RecountTotals();
}

void NestManager::RecountTotals() {
    // Emptied first, because Add builds on what is there and would otherwise count each nest again
    // at every accrual.
    CurrentTotalCoinCountDictionary = {};
    CurrentTotalDiamondCountDictionary = {};
    CurrentTotalCoinCapacityDictionary = {};
    for (const NestModel* nest : UnlockedNestModels()) {
        CurrentTotalCoinCountDictionary.Add(nest->metadataModel.Part, nest->CurrentStorageModel.StoredCoin);
        CurrentTotalDiamondCountDictionary.Add(nest->metadataModel.Part, nest->CurrentStorageModel.StoredDiamond);
        CurrentTotalCoinCapacityDictionary.Add(nest->metadataModel.Part, nest->metadataModel.CoinCapacity);
    }
}

void NestManager::IncreaseGoodsForNestID(std::string_view nestID, std::int64_t coin, std::int64_t diamond) {
    NestModel& nest = NestModelForID(nestID);
    if (!nest.IsUnlocked())
        return;
    NestModel::StorageModel& store = nest.CurrentStorageModel;
    const std::int64_t before = store.StoredCoin;
    store.StoredCoin = std::min(SaturatingAdd(before, coin), nest.metadataModel.CoinCapacity);
    // Adds what the store really took in, not what was offered: 20 coins offered to a store of 95
    // with a capacity of 100 raise the total by 5.
    CurrentTotalCoinCountDictionary.Add(nest.metadataModel.Part, store.StoredCoin - before);
    IncreaseDiamondForNestID(nestID, diamond);
}

void NestManager::IncreaseDiamondForNestID(std::string_view nestID, std::int64_t diamondCount) {
    NestModel& nest = NestModelForID(nestID);
    if (!nest.IsUnlocked())
        return;
    NestModel::StorageModel& store = nest.CurrentStorageModel;
    // Diamonds have no capacity, unlike coins, so the full count goes into both the store and the
    // total.
    store.StoredDiamond = SaturatingAdd(store.StoredDiamond, diamondCount);
    // At once, or collecting a tip before the next accrual would take the total below zero.
    CurrentTotalDiamondCountDictionary.Add(nest.metadataModel.Part, diamondCount);
}

void NestManager::GainSingleGoodsFor(NestModel& nestModel, bool isManual) {
    NestModel::StorageModel& store = nestModel.CurrentStorageModel;
    const std::int64_t coins = std::max<std::int64_t>(0, store.StoredCoin);
    if (coins > 0) {
        CurrentTotalCoinCountDictionary.Add(nestModel.metadataModel.Part, -coins);
        // The exchange empties the store before IncreaseCoin begins, so anything that call sets
        // off finds no coins left to collect twice.
        Park().coinManage->IncreaseCoin(std::exchange(store.StoredCoin, 0));
    }
    if (store.StoredDiamond > 0) {
        // Must come before the exchange below, which sets the StoredDiamond read here to 0.
        CurrentTotalDiamondCountDictionary.Add(nestModel.metadataModel.Part, -store.StoredDiamond);
        Park().diamondManager->IncreaseDiamond(std::exchange(store.StoredDiamond, 0));
    }
    // A visit by the player is reported and felt even when the store held no coins, with an amount
    // of 0. Collecting a whole part stays quiet.
    if (isManual) {
        Tracker::Send("nest", "collect", "coin", {.extra = {{"amount", coins}}});
        VibrateHelper::Vibrate();
    }
}

void NestManager::GainAllGoods(GroundPartType partType) {
    for (auto& [id, nest] : nestModels_) {
        if (nest.metadataModel.Part == partType)
            GainSingleGoodsFor(nest, false);
    }
}

} // namespace TWGame

/*
 * Keeps the coins, experience and diamonds that wait in the park's buildings until they are
 * collected. Awake sets up the facilities, reads the stores and starts a timer; each tick takes
 * one span from the clock and fills the stores of the earning buildings. Collecting empties a
 * store and passes its contents to the coin, diamond and level managers. Buildings are listed by
 * construction ID, stores by function key, so a lookup goes through the building to its store.
 */
#include "economy/revenue/ConsFunctionManager.h"

#include "app/GameCenter.h"
#include "app/NotificationCenter.h"
#include "app/audio/VibrateHelper.h"
#include "app/storage/Saved.h"
#include "app/telemetry/Tracker.h"
#include "dinos/research/ResearchCreatureManager.h"
#include "economy/gates/TicketGateManager.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/DiamondManager.h"
#include "economy/ledger/LevelManager.h"
#include "economy/rides/PirateShipManager.h"
#include "visitors/landing/LandingFieldManager.h"
#include "visitors/npc/NPCManager.h"
#include "visitors/wharves/WharfManager.h"
#include "world/constructions/ConstructionManager.h"

#include <algorithm>

namespace TWGame {
namespace {

// Guards accrual, the totals and added goods alike, so a new earning type has to be listed here to
// take part in them.
bool EarnsCoins(const ConstructionItemModel& building) {
    const FunctionType type = building.Type();
    return type == FunctionType::TicketGate || type == FunctionType::GoldEarning ||
           type == FunctionType::EntertainmentFacilities;
}

} // namespace

ConsFunctionManager& Revenue() {
    return *Park().constructionManager->FunctionManager;
}

// Both are defined here, where the facility types are complete, because a unique_ptr needs the
// full type to destroy its object.
ConsFunctionManager::ConsFunctionManager() = default;
ConsFunctionManager::~ConsFunctionManager() = default;

void ConsFunctionManager::Awake() {
    WakeFacilities();
    consFunctionStorageDict_ = Saved::Read<Table<ConsFunctionStoredModel>>(Keys::STORAGE_KEY);
    for (auto& [key, store] : consFunctionStorageDict_) {
        // Values below zero are raised to 0 and the others kept: a store with -3 coins and 12
        // experience goes on with 0 and 12.
        if (store.coin >= 0 && store.exp >= 0 && store.Diamond >= 0)
            continue;
        Saved::KeepAside(Keys::STORAGE_KEY, fmt::format("{} holds less than nothing", key));
        store = {.ID = store.ID,
                 .coin = std::max(store.coin, 0.0),
                 .exp = std::max(store.exp, 0.0),
                 .Diamond = std::max<std::int64_t>(store.Diamond, 0)};
    }
    clock_.Load();
    // Has to follow the reading of the stores. It adds an empty store for each key that has none,
    // and the assignment above would discard those.
    RefreshFunctionModels();
    Every(*this, kFirstAccrualSeconds, kAccrualPeriodSeconds, [this] { RefreshGoods(); });
}

void ConsFunctionManager::WakeFacilities() {
    NPCManager::Instance().LoadData();

    // All facilities are constructed before the first Awake, so one that looks up another through
    // this manager meets an object, though perhaps one not yet awake.
    WharfManager = std::make_unique<TWGame::WharfManager>();
    TicketGateManager = std::make_unique<TWGame::TicketGateManager>();
    ResearchManager = std::make_unique<ResearchCreatureManager>();
    LandingManager = std::make_unique<LandingFieldManager>();
    PirateShipManager = std::make_unique<TWGame::PirateShipManager>();

    WharfManager->Awake();
    TicketGateManager->Awake();
    ResearchManager->Awake();
    LandingManager->Awake();
    PirateShipManager->Awake();
}

bool ConsFunctionManager::Save() {
    WharfManager->Save();
    TicketGateManager->Save();
    ResearchManager->Save();
    LandingManager->Save();

    clock_.Save();
    // Only the write of the stores is covered: its failure is logged and reported as false, while
    // an exception from a facility or the clock reaches the caller.
    try {
        Saved::Write(Keys::STORAGE_KEY, consFunctionStorageDict_);
        return true;
    } catch (const std::exception& error) {
        Log::Error("Save ConsFunctionManager Exception {}", error.what());
        return false;
    }
}

void ConsFunctionManager::RefreshFunctionModels() {
    // The list is rebuilt from what is displayed now, but stores are only added. A building that
    // leaves the list keeps its goods and finds them again on its return.
    consFunctionItemDict_.clear();
    for (const auto& [id, building] : Park().constructionManager->DisplayedConstructionDict) {
        const std::string key = building->FunctionKey();
        // Without a function or a key there is no store to fill, so such a building stays off the
        // list.
        if (building->Type() == FunctionType::Unknown || key.empty())
            continue;
        consFunctionItemDict_[id] = building;
        if (!consFunctionStorageDict_.contains(key))
            consFunctionStorageDict_[key].ID = key;
    }
}

void ConsFunctionManager::RefreshGoods() {
    const std::optional<AccrualSpan> span = clock_.Advance();
    // The clock was set back, so this tick pays nothing and sends no notification.
    if (!span)
        return;
    for (const auto& [id, building] : consFunctionItemDict_) {
        if (!EarnsCoins(*building))
            continue;
        // A gate takes only its part of the visitors, while each other earner uses the default
        // share.
        const Share share = VisitorShare(*building);
        const double takings = span->Takings(ConstructionVisitPrice(id), share.weight, share.totalWeight);
        // Not null for a listed building, since RefreshFunctionModels gives each listed key a
        // store.
        ConsFunctionStoredModel& store = *StoreOfListed(id);
        store.coin = Accrued(store.Coin(), takings, CoinCapacity(*building));
    }
    Bus().PostNotification(Notification::ConsFunctionCoinChanged);
}

ConsFunctionStoredModel* ConsFunctionManager::StoreOfListed(std::string_view constructionID) {
    // Limited to listed buildings: a store whose building is not displayed is out of reach here,
    // though it still exists.
    const auto* building = consFunctionItemDict_.Find(constructionID);
    return building ? consFunctionStorageDict_.Find((*building)->FunctionKey()) : nullptr;
}

const ConsFunctionStoredModel* ConsFunctionManager::GoodsStoredModel(std::string_view constructionId) const {
    const ConstructionItemModel* building = Park().constructionManager->ItemModel(constructionId);
    // Unlike StoreOfListed, this goes by the construction manager's own record. A locked or
    // unknown building gives null quietly; only an unlocked one without a store is logged.
    if (!building || !building->IsUnlocked())
        return nullptr;
    const ConsFunctionStoredModel* store = consFunctionStorageDict_.Find(building->FunctionKey());
    if (!store)
        Log::Info("Error: ConsFunctionManager not contains constructionId {}", constructionId);
    return store;
}

ConsFunctionStoredModel ConsFunctionManager::CurrentStorageModelFor(const ConstructionItemModel& model) const {
    // Returns a copy, empty if there is no store, so changes to it do not reach the stored goods.
    const ConsFunctionStoredModel* store = consFunctionStorageDict_.Find(model.FunctionKey());
    return store ? *store : ConsFunctionStoredModel{};
}

std::int64_t ConsFunctionManager::ConstructionVisitPrice(std::string_view constructionID) const {
    const auto* listed = consFunctionItemDict_.Find(constructionID);
    if (!listed)
        return 0;
    const CFunctionalModel& function = *(*listed)->MetaData.FunctionalModel;
    // A gate's price comes from its own manager as it stands; the rates below apply to the other
    // types only.
    if (function.Type == FunctionType::TicketGate)
        return TicketGateManager->ItemMetaModel(constructionID)->TicketRates();
    const bool isRide = function.Type == FunctionType::EntertainmentFacilities;
    const float rate = isRide ? CurrentEntertainmentEarningRate() : CurrentGoldConsEarningRate();
    // A rate of 1.5 on a gain of 10 gives 15. The result is held within 32 bits although the
    // function returns 64.
    return Saturate<std::int32_t>(rate * static_cast<float>(function.UnitGains));
}

ConsFunctionManager::Share ConsFunctionManager::VisitorShare(const ConstructionItemModel& building) const {
    if (building.Type() != FunctionType::TicketGate)
        return {};
    // A gate with 3 check-ins out of 10 in total gets three tenths of the takings.
    return {TicketGateManager->SingleGateCheckInCount(building.FunctionKey()), TicketGateManager->TotalCheckInCount()};
}

std::int64_t ConsFunctionManager::CoinCapacity(const ConstructionItemModel& building) const {
    if (building.Type() == FunctionType::TicketGate)
        return TicketGateManager->CoinCapacity(building);
    return building.MetaData.FunctionalModel->MaxGains();
}

std::int64_t ConsFunctionManager::CreateCoinsPerMin() const {
    const float visitors = PayingVisitorsPerMin();
    std::int64_t total = 0;
    for (const auto& [id, building] : consFunctionItemDict_) {
        // Skipping a total weight of 0 avoids a division by zero while no gate has a check-in
        // count.
        const Share share = VisitorShare(*building);
        if (!EarnsCoins(*building) || share.totalWeight <= 0)
            continue;
        // With 60 visitors a minute, a price of 10 and a share of 3 in 10, a building makes 180
        // coins. Neither stored coins nor capacity count, so full buildings contribute too.
        const float coins = visitors * static_cast<float>(ConstructionVisitPrice(id)) *
                            static_cast<float>(share.weight) / static_cast<float>(share.totalWeight);
        total = SaturatingAdd(total, Saturate<std::int64_t>(coins));
    }
    return total;
}

// Calls the given function once for each listed earner and adds the result to the total of its
// part of the park. The three totals below differ only in that function.
PartTotals ConsFunctionManager::SumOverEarners(const Amount& amount) const {
    PartTotals totals;
    for (const auto& [id, building] : consFunctionItemDict_) {
        if (EarnsCoins(*building))
            totals.Add(building->MetaData.Part, amount(*building));
    }
    return totals;
}

PartTotals ConsFunctionManager::CurrentTotalCoinCountDictionary() const {
    return SumOverEarners([this](const auto& building) { return CurrentStorageModelFor(building).Coin(); });
}

PartTotals ConsFunctionManager::CurrentTotalDiamondCountDictionary() const {
    return SumOverEarners([this](const auto& building) { return CurrentStorageModelFor(building).Diamond; });
}

PartTotals ConsFunctionManager::CurrentTotalCoinCapacityDictionary() const {
    return SumOverEarners([this](const auto& building) { return CoinCapacity(building); });
}

void ConsFunctionManager::GainSingleGoodsFor(std::string_view consObjName, bool isManual) {
    ConsFunctionStoredModel* store = StoreOfListed(consObjName);
    if (!store)
        return;
    // The store is emptied before anything is paid out, keeping only its ID. Experience may bring
    // a level and rebuild the list, and by then these goods can no longer be collected twice. From
    // here on only the copy is used.
    const ConsFunctionStoredModel goods = std::exchange(*store, {.ID = store->ID});
    const std::int64_t coins = std::max<std::int64_t>(goods.Coin(), 0);
    if (coins > 0)
        Park().coinManage->IncreaseCoin(coins);
    if (goods.Diamond > 0)
        Park().diamondManager->IncreaseDiamond(goods.Diamond);
    if (goods.Exp() > 0)
        Park().levelManager->IncreaseExp(goods.Exp());
    // Tracking and vibration belong to the player's own collection; GainAllGoods passes false, so
    // a sweep over many buildings triggers neither.
    if (isManual) {
        Tracker::Send("construction", "building", "collect_coin", {.extra = {{"amount", coins}}});
        VibrateHelper::Vibrate();
    }
}

void ConsFunctionManager::GainAllGoods(GroundPartType partType) {
    // Over a copy: experience may bring a level, which reveals buildings and rebuilds the list.
    for (const auto buildings = consFunctionItemDict_; const auto& [id, building] : buildings) {
        if (building->MetaData.Part == partType)
            GainSingleGoodsFor(id, false);
    }
}

void ConsFunctionManager::IncreaseDiamondForConsID(std::string_view constructionID, std::int64_t diamondCount) {
    ConsFunctionStoredModel* store = StoreOfListed(constructionID);
    if (!store)
        return;
    const ConstructionItemModel& building = *consFunctionItemDict_.at(constructionID);
    // Buildings that earn experience may hold diamonds too, although they earn no coins. For other
    // types the call does nothing.
    if (EarnsCoins(building) || building.Type() == FunctionType::ExpEarning)
        store->Diamond = SaturatingAdd(store->Diamond, diamondCount);
}

void ConsFunctionManager::IncreaseSingleGoods(const ConstructionItemModel* itemModel, std::int64_t coin,
                                              std::int64_t diamond) {
    // Goes straight to the store by function key, so the building need not be listed now, as long
    // as it has a store.
    ConsFunctionStoredModel* store = itemModel ? consFunctionStorageDict_.Find(itemModel->FunctionKey()) : nullptr;
    if (!store || !EarnsCoins(*itemModel))
        return;
    // Added coins obey the capacity like earned ones: 90 held and 25 added with room for 100 leave
    // 100, and the rest is lost. Diamonds have no such limit.
    store->coin = Accrued(store->Coin(), static_cast<double>(coin), CoinCapacity(*itemModel));
    store->Diamond = SaturatingAdd(store->Diamond, diamond);
}

} // namespace TWGame

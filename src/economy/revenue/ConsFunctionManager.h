#pragma once

#include "app/Prelude.h"
#include "app/Table.h"
#include "economy/revenue/Accrual.h"
#include "economy/revenue/ConsFunctionStoredModel.h"
#include "economy/revenue/PartTotals.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace TWGame {

class LandingFieldManager;
class PirateShipManager;
class ResearchCreatureManager;
class TicketGateManager;
class WharfManager;
struct ConstructionItemModel;

/// The takings of the park's buildings. Every five seconds it adds coins to the stores of the gates, shops and rides,
/// at a lower rate for time spent away, and it pays a store out when the player collects it. It also owns the managers
/// of the facilities.
class ConsFunctionManager : public Tracked {
public:
    struct Keys {
        static constexpr char STORAGE_KEY[] = "TW.StorageKeys.ConsFunctionManager.STORAGE_KEY";
        static constexpr char LATEST_CAL_TS_KEY[] = "TW.StorageKeys.ConsFunctionManager.LATEST_CAL_TS_KEY";
    };

    // Made when this wakes.
    std::unique_ptr<TWGame::WharfManager> WharfManager;
    std::unique_ptr<TWGame::TicketGateManager> TicketGateManager;
    std::unique_ptr<ResearchCreatureManager> ResearchManager;
    std::unique_ptr<LandingFieldManager> LandingManager;
    std::unique_ptr<TWGame::PirateShipManager> PirateShipManager;

    ConsFunctionManager();
    ~ConsFunctionManager();

    void Awake();
    /// Tells whether the stores were written.
    bool Save();
    /// Lists the buildings that stand now, and gives a store to each function that has none.
    void RefreshFunctionModels();

    /// The store of an unlocked building, or null.
    const ConsFunctionStoredModel* GoodsStoredModel(std::string_view constructionId) const;
    /// A copy of the building's store, or an empty one.
    ConsFunctionStoredModel CurrentStorageModelFor(const ConstructionItemModel& model) const;

    /// What a visitor pays there, with bonuses and boosts; 0 for a building that does not stand.
    std::int64_t ConstructionVisitPrice(std::string_view constructionID) const;
    float CurrentGoldConsEarningRate() const { return EarningRate(AbilityType::BusinessConsEarnings); }
    float CurrentEntertainmentEarningRate() const { return EarningRate(AbilityType::EntertainmentEarnings); }
    /// What all buildings make in a minute of play, however full they are.
    std::int64_t CreateCoinsPerMin() const;

    /// Summed over the gates, shops and rides as they are now.
    PartTotals CurrentTotalCoinCountDictionary() const;
    PartTotals CurrentTotalDiamondCountDictionary() const;
    PartTotals CurrentTotalCoinCapacityDictionary() const;

    /// Moves a building's store into the balances. The caller shows the goods flying.
    void GainSingleGoodsFor(std::string_view consObjName, bool isManual);
    void GainAllGoods(GroundPartType partType);

    /// A senior visitor's tip.
    void IncreaseDiamondForConsID(std::string_view constructionID, std::int64_t diamondCount);
    /// A gift into the store of a gate, shop or ride, as far as there is room for it.
    void IncreaseSingleGoods(const ConstructionItemModel* itemModel, std::int64_t coin, std::int64_t diamond);

private:
    /// The share of all visitors that pays at a building.
    struct Share {
        int weight = 1;
        int totalWeight = 1;
    };
    using Amount = std::function<std::int64_t(const ConstructionItemModel&)>;

    void WakeFacilities();
    void RefreshGoods();
    ConsFunctionStoredModel* StoreOfListed(std::string_view constructionID);
    Share VisitorShare(const ConstructionItemModel& building) const;
    std::int64_t CoinCapacity(const ConstructionItemModel& building) const;
    PartTotals SumOverEarners(const Amount& amount) const;

    Table<const ConstructionItemModel*> consFunctionItemDict_; ///< by building id; each has a store
    Table<ConsFunctionStoredModel> consFunctionStorageDict_;   ///< by function key
    AccrualClock clock_{Keys::LATEST_CAL_TS_KEY};
};

/// The park's own: `Revenue().TicketGateManager->...`.
ConsFunctionManager& Revenue();

} // namespace TWGame

#pragma once

#include "app/Prelude.h"
#include "app/Table.h"
#include "dinos/nests/NestModel.h"
#include "dinos/registry/DinoModel.h"
#include "economy/revenue/Accrual.h"
#include "economy/revenue/PartTotals.h"

#include <string>
#include <string_view>
#include <vector>

namespace TWGame {

/// Runs the nests: which are open, which dinosaurs may settle where, and what each earns. Every five seconds a nest
/// earns from the park's flow of visitors, by the moods and prices of its dinosaurs and by its decoration; the coins
/// wait in its store for the player. Nests stay put for the whole game. An id that is not in the table throws.
class NestManager : public Tracked {
public:
    struct Keys {
        static constexpr char NEST_SAVED_KEY[] = "TW.StorageKeys.NestManager.NEST_SAVED_KEY";
        static constexpr char REFRESH_GOODS_TS_KEY[] = "TW.StorageKeys.NestManager.REFRESH_GOODS_TS_KEY";
    };

    static constexpr char NEST_1_ID[] = "nest_1";

    /// What the open nests hold and can hold, by the number of their park part. A part without one has no entry.
    PartTotals CurrentTotalCoinCountDictionary;
    PartTotals CurrentTotalDiamondCountDictionary;
    PartTotals CurrentTotalCoinCapacityDictionary;

    void Awake();
    bool Save() const;
    void ReportProgress();

    // The nests, in the table's order.

    bool HasNest(std::string_view nestID) const { return nestModels_.contains(nestID); }
    NestModel& NestModelForID(std::string_view nestID) { return nestModels_.at(nestID); }
    std::vector<NestModel*> UnlockedNestModels();
    /// Open, and with a dinosaur to look at.
    std::vector<NestModel*> NPCVisitableNestModels();
    std::vector<NestModel*> UnlockedEmptyNests();
    /// Null when no open nest houses that type.
    NestModel* UnlockedNestForDinoType(int type);
    static bool IsGroundIDRelateNest(std::string_view nestID, std::string_view groundID);
    /// The tag of the points between which the nest's dinosaurs walk.
    static std::string NestNavTag(std::string_view nestID) { return std::string(nestID) + "NavPoint"; }

    void NestGroundCompleted(std::string_view groundID);
    void NestConstructionCompleted(std::string_view nestID, int decorateValue);

    // Their dinosaurs.

    DinoModels NestedDinoModelsWithNestID(std::string_view nestID) const;
    /// The homeless dinosaurs that may settle there. Each type lives in one nest only.
    DinoModels UnNestedDinoModelsWithNestID(std::string_view nestID) const;
    /// Does not ask whether the dinosaur fits. Posts DinoSettledNest with the DinoModelPtr.
    bool SettleDinoToNest(const DinoModelPtr& dinoModel, std::string_view nestID);

    // Their income.

    int DecorateValueForNestID(std::string_view nestID) const;
    /// From 1 to 10.
    int StarValueForNestID(std::string_view nestID) const;
    /// The dinosaurs' share of the visit price.
    std::int64_t NestDinoVisitPrice(std::string_view nestID) const;
    float CurrentEarningRate() const;
    std::int64_t NestVisitPrice(std::string_view nestID) const;
    /// Of all open nests together.
    std::int64_t CreateCoinsPerMin();

    void IncreaseGoodsForNestID(std::string_view nestID, std::int64_t coin, std::int64_t diamond);
    void IncreaseDiamondForNestID(std::string_view nestID, std::int64_t diamondCount);
    /// Empties the store into the balances. `isManual` when the player has walked in.
    void GainSingleGoodsFor(NestModel& nestModel, bool isManual);
    void GainAllGoods(GroundPartType partType);

private:
    void LoadNests();
    void RefreshGoods();
    void RecountTotals();

    Table<NestModel> nestModels_;
    AccrualClock accrualClock_{Keys::REFRESH_GOODS_TS_KEY};
};

} // namespace TWGame

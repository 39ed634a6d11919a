#pragma once

#include "app/Table.h"
#include "engine/core/Ref.h"
#include "world/grounds/GroundItemModel.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace TWGame {

/// The catalogue of the park's tiles with the player's progress on each, and the rules for opening and upgrading them.
/// It decides levels and shows nothing. Lists come in catalogue order, and a record stays put for the whole game.
class GroundManager : public Engine::Tracked {
public:
    struct Keys {
        static constexpr char RESTRICTION_MODELS_KEY[] = "TW.StorageKeys.GroundManager.RESTRICTION_MODELS_KEY";
    };

    // The grounds of the beginner guide.
    static constexpr char GROUND_1_0_ID[] = "Ground_1_0";
    static constexpr char GROUND_2_0_ID[] = "Ground_2_0";
    static constexpr char GROUND_2_1_ID[] = "Ground_2_1";

    void Awake();
    void Save() const;
    void ReportProgress();

    /// Null for the empty id. Throws for an id that is not in the catalogue.
    GroundItemModel* ItemModel(std::string_view gid);
    /// The neighbour on that side, or null.
    GroundItemModel* ItemModel(std::string_view originModelGID, Side side);
    GroundItemModel* ItemModel(std::string_view originModelGID, std::string_view targetPositionName);
    Table<GroundItemModel>& GroundItemModels() { return groundItemModels_; }

    int TotalGroundCount() const;
    int UnlockedGroundCount() const { return unlockedGroundCount_; }
    void UpdateGroundCountInfo();

    /// These two take any id: a place in the sea is simply locked.
    bool IsGroundUnlocked(std::string_view groundID) const;
    GroundLevel GroundLevelForGID(std::string_view groundID) const;
    bool IsGroundLockedByGameLevel(const GroundItemModel& model) const;
    bool IsGroundCountLocked(const GroundItemModel& targetModel) const;
    /// Whether neither the player's level nor the number of open grounds holds it back.
    bool MayBePaidFor(const GroundItemModel& model) const;

    /// Each books coins that have left the balance, and gives the ground its level once the price is paid.
    void ConsumeCoinToUnlockGroundLv1(GroundItemModel& model, std::int64_t coin);
    void ConsumeCoinToUnlockGroundLv2(GroundItemModel& model, std::int64_t coin);
    void TryUnlockGroundLv2(GroundItemModel& model);

    std::vector<std::string> UnlockedGroundIDs();
    std::vector<std::string> IncompleteUnlockGroundIDs();
    std::vector<std::string> MaxLevelGroundIDs();
    /// The closed grounds whose price boards take coins now.
    std::vector<std::string> LockableGroundIDs();

    /// The ground with the least still to pay, or null. "CoinAvailable" asks that the balance covers it.
    GroundItemModel* LeastCostLockingGroundItemModel();
    GroundItemModel* LeastCostLockingNeedUpgradeGroundItemModel();
    GroundItemModel* LeastCostCoinAvailableLockingGroundItemModel();
    GroundItemModel* LeastCostCoinAvailableLockingUpgradeGroundItemModel();

private:
    using Grounds = std::vector<GroundItemModel*>;

    void TryUnlockGroundLv1(GroundItemModel& model);
    Grounds GroundsWhere(bool (GroundItemModel::*holds)() const);
    Grounds LockableGrounds();

    Table<GroundItemModel> groundItemModels_;
    int unlockedGroundCount_ = 0;
};

} // namespace TWGame

#pragma once

#include "engine/core/Math.h"
#include "world/grounds/GroundTypes.h"

#include <cstdint>
#include <optional>
#include <string>

namespace TWGame {

/// The id of a ground's neighbour on each side; empty where there is none.
using GroundRelationModel = PerSide<std::string>;
/// The sides of a ground that carry a price board for the neighbour there.
using UnlockGroundTriggerInfoModel = PerSide<bool>;

/// One tile of the park: its row of "Data/GroundItems", its neighbours and the player's progress on it.
struct GroundItemModel {
    /// The saved progress.
    struct RestrictionModel {
        GroundLevel level = GroundLevel::Locked;
        std::int64_t consumedUnlockLv1Coin = 0;
        std::int64_t consumedUnlockLv2Coin = 0;

        void Members(auto& member) {
            member("level", level);
            member("consumedUnlockLv1Coin", consumedUnlockLv1Coin);
            member("consumedUnlockLv2Coin", consumedUnlockLv2Coin);
        }
    };

    std::string GroundID;
    GroundLevel MaxLevel = GroundLevel::Locked;
    std::string UpgradeL2PreID; ///< the ground that must be complete before this one's upgrade is on offer
    std::int64_t UpgradeL2Price = 0;
    std::int64_t UnlockPrice = 0;       ///< 0 for a ground that is open from the start
    std::int64_t UnlockGroundCount = 0; ///< open grounds needed before it can be paid for
    std::int64_t UnlockLevel = 0;       ///< player level needed before it can be paid for
    int Row = 0;
    int Column = 0;
    GroundAltitude Altitude = GroundAltitude::Altitude1;
    std::string type;
    std::string SourceTriggerDirection; ///< the side from whose neighbour it is opened
    GroundPartType Part = GroundPartType::Part1;

    GroundRelationModel RelationModel;
    UnlockGroundTriggerInfoModel TriggerDirection;
    std::optional<RestrictionModel> CurrentRestrictionModel; ///< none until it is first paid for

    static std::string IdAt(int row, int column);

    GroundLevel Level() const { return CurrentRestrictionModel ? CurrentRestrictionModel->level : GroundLevel::Locked; }
    bool IsLocked() const { return Level() == GroundLevel::Locked; }
    bool IsUnlocked() const { return !IsLocked(); }
    bool IsAtMaxLevel() const { return CurrentRestrictionModel && Level() == MaxLevel; }
    /// Open, with a level still to be bought.
    bool IsUpgradable() const { return IsUnlocked() && Level() < MaxLevel; }

    /// What is still to pay; below 0 when more than the price has been paid.
    std::int64_t RemainingUnlockPrice() const;
    std::int64_t RemainingUpgradePrice() const;

    /// Unlike Type, this is false for a row that names no type.
    bool IsTypeGround() const { return type == "ground"; }
    GroundType Type() const;

    /// Where the tile's origin lies, measured from that of Ground_0_0.
    Engine::Vec3 GridPosition() const;

    void Members(auto& member) {
        member("id", GroundID);
        member("max_level", MaxLevel);
        member("upgrade_l2_pre_id", UpgradeL2PreID);
        member("upgrade_l2_price", UpgradeL2Price);
        member("unlock_price", UnlockPrice);
        member("unlock_ground_count", UnlockGroundCount);
        member("unlock_level", UnlockLevel);
        member("row", Row);
        member("column", Column);
        member("altitude", Altitude);
        member("type", type);
        member("source_trigger_direction", SourceTriggerDirection);
        member("part", Part);
    }
};

} // namespace TWGame

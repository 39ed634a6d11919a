#pragma once

#include "app/Prelude.h"
#include "engine/core/Math.h"
#include "world/constructions/ConstructionTypes.h"
#include "world/grounds/GroundTypes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace TWGame {

/// A building's row of "Data/ConstructionFunctionalItems": what it does.
struct CFunctionalModel {
    std::string ReplaceID; ///< the building that this one is an upgrade of
    int Rate = 0;          ///< its weight as a destination; visitors come when it is above 0
    FunctionType Type = FunctionType::Wharf;
    std::int64_t UnitGains = 0; ///< the base price of one visit
    std::int64_t maxGains = 0;  ///< read it through MaxGains
    int UnlockAnimationType = 0;
    std::string FunctionKey; ///< names its data in the facility managers; shared along a chain of upgrades
    std::string NestID;      ///< the nest that it decorates
    int NestWeight = 0;      ///< what it adds to that nest's stars

    /// The capacity of its store of takings, with the management centre's bonus.
    std::int64_t MaxGains() const;

    void Members(auto& member) {
        member("replace_id", ReplaceID);
        member("rate", Rate);
        member("function_type", Type);
        member("unit_gains", UnitGains);
        member("max_gains", maxGains);
        member("unlock_animation_type", UnlockAnimationType);
        member("function_key", FunctionKey);
        member("nest_id", NestID);
        member("nest_weight", NestWeight);
    }
};

/// A building's row of "Data/ConstructionPositionItems".
struct PositionInfo {
    float x = 0;
    float y = 0;
    float z = 0;

    Engine::Vec3 Position() const { return {x, y, z}; }

    void Members(auto& member) {
        member("x", x);
        member("y", y);
        member("z", z);
    }
};

/// A building's row of "Data/ConstructionMetaItems", joined with its rows of the other two tables.
struct MetaModel {
    CommonUnlockType UnlockType = CommonUnlockType::Coin;
    std::int64_t UnlockPrice = 0;
    int UnlockLevel = 0;
    std::vector<std::string> UnlockedGroundIDs;  ///< the grounds that must be at their highest level first
    std::vector<std::string> PREConstructionIDs; ///< the buildings that must be unlocked first
    std::string DisplayKey;                      ///< the localization key of its title
    GroundPartType Part = GroundPartType::Part1;
    PositionInfo Position;
    std::optional<CFunctionalModel> FunctionalModel;

    void Members(auto& member) {
        member("unlock_type", UnlockType);
        member("unlock_price", UnlockPrice);
        member("unlock_level", UnlockLevel);
        member("pre_ground_ids", UnlockedGroundIDs);
        member("pre_building_ids", PREConstructionIDs);
        member("display_key", DisplayKey);
        member("part", Part);
    }
};

/// One building of the catalogue, with what the player has paid for it.
struct ConstructionItemModel {
    /// The saved state.
    struct RestrictionModel {
        bool IsUnlocked = false;
        CommonUnlockType UnlockType = CommonUnlockType::Coin;
        std::int64_t UnlockPrice = 0;
        std::int64_t consumedCoin = 0;

        void Members(auto& member) {
            member("is_unlocked", IsUnlocked);
            member("unlock_type", UnlockType);
            member("unlock_price", UnlockPrice);
            member("consumed_coin", consumedCoin);
            member("ConsumedCoin", std::as_const(consumedCoin));
        }
    };

    std::string ConstructionID;
    MetaModel MetaData;
    std::shared_ptr<RestrictionModel> Restriction; ///< shared with the saved set; null until it is first paid for

    bool IsUnlocked() const { return Restriction && Restriction->IsUnlocked; }
    std::int64_t ConsumedCoin() const { return Restriction ? Restriction->consumedCoin : 0; }
    /// What is still to pay; below 0 when more than the price has been paid.
    std::int64_t RemainingPrice() const;
    /// Stores the total paid, making the saved state if there is none.
    void UpdateConsumedCoin(std::int64_t coin);

    /// These give Unknown or the empty text for a building without a function.
    FunctionType Type() const;
    std::string FunctionKey() const;
    std::string ReplaceID() const;
};

} // namespace TWGame

/*
 * Holds one ability at one level as plain data: its kind, its bonus with the unit it is counted
 * in, and the price of the level. Members pairs each field with its key in stored data, so a
 * renamed key no longer matches data written under the old one.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace TWGame {

/// One ability of the management centre, at one of its levels.
struct ManagementCenterModel {
    // The numbers run from 0 in this order and index kAbilityNames: DinoVisit is 6 and finds the
    // seventh name. ManagementCenterManager keys its tables by them too, so an insertion in the
    // middle would shift each later ability.
    enum class AbilityType {
        WharfCreate,
        LandingCreate,
        NPCVisitSpeedRate,
        OfflineEarnings,
        BusinessConsEarnings,
        BusinessConsReserves,
        DinoVisit,
        DinoEmotion,
        DinoInteractiveExp,
        EntertainmentEarnings,
        EntertainmentReserves,
        EntertainmentMaxNPC,
    };
    enum class BonusType { Percentage, FixedValue };

    int Level = 0;
    AbilityType CurrentAbilityType = AbilityType::WharfCreate;
    int Bonus = 0;
    BonusType CurrentBonusType = BonusType::Percentage;
    std::string DescriptionKey;
    std::int64_t UnlockPrice = 0; ///< the diamonds that this level costs

    void Members(auto& member) {
        member("level", Level);
        member("ability_type", CurrentAbilityType);
        member("bonus", Bonus);
        member("bonus_type", CurrentBonusType);
        member("description_key", DescriptionKey);
        member("unlock_price", UnlockPrice);
    }
};

using AbilityType = ManagementCenterModel::AbilityType;

/// By the abilities' numbers. Their icons go by these names.
inline constexpr std::array<std::string_view, 12> kAbilityNames = {
    "WharfCreate",           "LandingCreate",      "NPCVisitSpeedRate", "OfflineEarnings",    "BusinessConsEarnings",
    "BusinessConsReserves",  "DinoVisit",          "DinoEmotion",       "DinoInteractiveExp", "EntertainmentEarnings",
    "EntertainmentReserves", "EntertainmentMaxNPC"};

} // namespace TWGame

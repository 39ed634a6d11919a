#pragma once

#include "app/Prelude.h"
#include "app/Table.h"
#include "economy/management/ManagementCenterModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace TWGame {

/// The park-wide abilities that the player buys with diamonds. Each level adds a fixed step to an ability's bonus. Only
/// the levels are taken from a save, so a changed table changes the bonuses and prices of a game under way.
class ManagementCenterManager : public Tracked {
public:
    struct Keys {
        static constexpr char STORAGE_KEY[] = "ManagementCenterManager.STORAGE_KEY";
    };

    /// A row of "Data/ManagementCenterMetaModelItems".
    struct ManagementCenterMetaModel {
        AbilityType CurrentAbilityType = AbilityType::WharfCreate;
        int UnitBonus = 0;
        ManagementCenterModel::BonusType CurrentBonusType = ManagementCenterModel::BonusType::Percentage;
        std::string DescriptionKey;
        std::vector<std::int64_t> UnlockPrices; ///< of level 1, 2 and so on

        int MaxLevel() const { return static_cast<int>(UnlockPrices.size()); }
        /// The ability at the nearest level that it has.
        ManagementCenterModel AtLevel(int level) const;

        void Members(auto& member) {
            member("ability_type", CurrentAbilityType);
            member("unit_bonus", UnitBonus);
            member("bonus_type", CurrentBonusType);
            member("description_key", DescriptionKey);
            member("unlock_prices", UnlockPrices);
        }
    };

    void Awake();
    void Save() const;

    /// The ability as bought so far. One that the table lacks has no bonus.
    ManagementCenterModel CurrentBonus(AbilityType abilityType) const;
    /// A bonus in percent as a factor: 1.2 for 20.
    float BonusFactor(AbilityType abilityType) const;
    /// The share of its income that the park makes while the player is away.
    float OfflineGainRate() const;

    /// In the order of the abilities' numbers.
    std::vector<ManagementCenterModel> GetCurrentManagementModels() const;
    /// Nothing at the highest level.
    std::optional<ManagementCenterModel> NextModelFor(const ManagementCenterModel& model) const;
    int MaxLevelFor(const ManagementCenterModel& model) const;
    /// Whether the player can afford any level.
    bool HasUpdateEnableItem() const;
    /// Buys the ability's next level, if there is one and the diamonds suffice.
    bool UpgradeForNextLevel(const ManagementCenterModel& model);

private:
    // Both are keyed by the ability's number.
    Table<ManagementCenterMetaModel> metaDataDict_;
    Table<ManagementCenterModel> managementCenterModels_;
};

} // namespace TWGame

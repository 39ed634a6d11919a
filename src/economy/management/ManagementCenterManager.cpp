/*
 * Holds the current level of each ability and sells the next one for diamonds. Awake builds the
 * models from the static table and takes only the levels from the save; the bonus getters and the
 * purchase then work on those models. Models are handed out as copies, so a caller's copy goes
 * stale after an upgrade and has to be fetched again.
 */
#include "economy/management/ManagementCenterManager.h"

#include "app/GameCenter.h"
#include "app/NotificationCenter.h"
#include "app/storage/Saved.h"
#include "app/storage/StaticTable.h"
#include "app/telemetry/Tracker.h"
#include "economy/ledger/DiamondManager.h"

#include <algorithm>

namespace TWGame {
namespace {

constexpr float kBaseOfflineRate = 0.1f;
constexpr std::int64_t kUnreachablePrice = 99'999'999;

// The enumerator's number in text is the key in the static table and the save alike, so
// renumbering abilities would attach saved levels to the wrong ones.
std::string KeyOf(AbilityType ability) {
    return std::to_string(static_cast<int>(ability));
}

// False for no level, which is how the top level and unknown abilities are turned down.
bool IsAffordable(const std::optional<ManagementCenterModel>& level) {
    return level && level->UnlockPrice <= Park().diamondManager->Diamond();
}

} // namespace

// Builds the model from the row alone. With a unit bonus of 5 and prices 10 and 20, level 2 has a
// bonus of 10 and the price 20, which is what reaching level 2 costs; level 0 costs nothing. The
// clamp keeps the price index within the row for a saved level that is out of range.
ManagementCenterModel ManagementCenterManager::ManagementCenterMetaModel::AtLevel(int level) const {
    level = std::clamp(level, 0, MaxLevel());
    return {.Level = level,
            .CurrentAbilityType = CurrentAbilityType,
            .Bonus = SaturatingMultiply(level, UnitBonus),
            .CurrentBonusType = CurrentBonusType,
            .DescriptionKey = DescriptionKey,
            .UnlockPrice = level > 0 ? UnlockPrices[level - 1] : 0};
}

void ManagementCenterManager::Awake() {
    metaDataDict_ = LoadTable<ManagementCenterMetaModel>("Data/ManagementCenterMetaModelItems");
    const auto savedModels = Saved::Read<Table<ManagementCenterModel>>(Keys::STORAGE_KEY);
    managementCenterModels_.clear();
    for (std::size_t number = 0; number < kAbilityNames.size(); ++number) {
        const std::string key = std::to_string(number);
        const ManagementCenterModel* saved = savedModels.Find(key);
        if (const ManagementCenterMetaModel* row = metaDataDict_.Find(key))
            managementCenterModels_[key] = row->AtLevel(saved ? saved->Level : 0);
    }
    // Compares the save with what was built from it. A difference arises when the ability has no
    // row, the level was clamped, or the table's bonus, price or text has changed since.
    for (const auto& [key, saved] : savedModels) {
        const ManagementCenterModel* model = managementCenterModels_.Find(key);
        if (!model || ToJson(*model) != ToJson(saved))
            Saved::KeepAside(Keys::STORAGE_KEY, fmt::format("the ability {} is not as the game has it", key));
    }
}

void ManagementCenterManager::Save() const {
    Saved::Write(Keys::STORAGE_KEY, managementCenterModels_);
}

ManagementCenterModel ManagementCenterManager::CurrentBonus(AbilityType abilityType) const {
    if (const ManagementCenterModel* model = managementCenterModels_.Find(KeyOf(abilityType)))
        return *model;
    // Stands in for an ability without a row, so that callers need no null check.
    return {.CurrentAbilityType = abilityType,
            .CurrentBonusType = ManagementCenterModel::BonusType::FixedValue,
            .UnlockPrice = kUnreachablePrice};
}

float ManagementCenterManager::BonusFactor(AbilityType abilityType) const {
    return static_cast<float>(CurrentBonus(abilityType).Bonus) / 100 + 1;
}

// An offline bonus of 50 gives 1.5 * 0.1 = 0.15.
float ManagementCenterManager::OfflineGainRate() const {
    return BonusFactor(AbilityType::OfflineEarnings) * kBaseOfflineRate;
}

std::vector<ManagementCenterModel> ManagementCenterManager::GetCurrentManagementModels() const {
    std::vector<ManagementCenterModel> models;
    for (const auto& [key, model] : managementCenterModels_)
        models.push_back(model);
    return models;
}

std::optional<ManagementCenterModel> ManagementCenterManager::NextModelFor(const ManagementCenterModel& model) const {
    const ManagementCenterMetaModel* row = metaDataDict_.Find(KeyOf(model.CurrentAbilityType));
    if (!row || model.Level >= row->MaxLevel())
        return std::nullopt;
    // The price in this model is the one to pay for the upgrade, as each level carries its own
    // cost.
    return row->AtLevel(model.Level + 1);
}

int ManagementCenterManager::MaxLevelFor(const ManagementCenterModel& model) const {
    const ManagementCenterMetaModel* row = metaDataDict_.Find(KeyOf(model.CurrentAbilityType));
    return row ? row->MaxLevel() : 0;
}

bool ManagementCenterManager::HasUpdateEnableItem() const {
    return std::ranges::any_of(GetCurrentManagementModels(),
                               [this](const auto& model) { return IsAffordable(NextModelFor(model)); });
}

bool ManagementCenterManager::UpgradeForNextLevel(const ManagementCenterModel& model) {
    const AbilityType ability = model.CurrentAbilityType;
    // Only the ability is taken from the argument; the level comes from the manager, so an
    // outdated copy cannot buy a level twice or at an old price.
    const std::optional<ManagementCenterModel> next = NextModelFor(CurrentBonus(ability));
    // Must come before the spending, because ConsumeDiamond refuses nothing and would take
    // whatever is there.
    if (!IsAffordable(next))
        return false;
    Park().diamondManager->ConsumeDiamond(next->UnlockPrice);
    Tracker::Send("construction", "management_center", "buff",
                  {.extra = {{"id", static_cast<int>(ability)}, {"diamond", next->UnlockPrice}}});
    managementCenterModels_[KeyOf(ability)] = *next;
    // Posted after the new model is stored, so that listeners who ask for the bonus get the raised
    // one.
    if (ability == AbilityType::NPCVisitSpeedRate)
        Bus().PostNotification(Notification::NPCVisitSpeedChanged);
    return true;
}

} // namespace TWGame

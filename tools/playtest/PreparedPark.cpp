/*
 * Writes the saved records that the game's managers load, so that a scenario can start part of the
 * way through, and checks in the running park that the amounts written are plausible.
 */
#include "playtest/PreparedPark.h"

#include "app/GameCenter.h"
#include "app/storage/Saved.h"
#include "economy/ledger/CoinManager.h"
#include "economy/ledger/LevelManager.h"
#include "economy/revenue/Accrual.h"
#include "playtest/Player.h"
#include "visitors/guide/ArrowGuideManager.h"
#include "world/constructions/ConstructionManager.h"
#include "world/grounds/GroundManager.h"
#include "world/grounds/GroundManagerHelper.h"

namespace Playtest {

using namespace TWGame;

// The records are written as one table, so all the buildings belong in a single call: a second one
// would put its own list in place of the first.
void SaveBuildings(std::initializer_list<const char*> ids) {
    Table<ConstructionItemModel::RestrictionModel> records;
    for (const char* id : ids)
        records[id].IsUnlocked = true;
    Saved::Write(ConstructionManager::Keys::PLAYER_PREFS_KEY, records);
}

void SaveGuideDone() {
    const auto& steps = ArrowGuideManager::GUIDE_ORDER;
    Saved::Write(ArrowGuideManager::Keys::GUIDE_KEY, std::vector<std::string>(steps.begin(), steps.end()));
}

// A ground above the level gets no record at all. At level 3, one that unlocks at 3 is opened and
// one that unlocks at 4 is left out.
void SaveGroundsUpToLevel(int level) {
    Table<GroundItemModel::RestrictionModel> progress;
    for (const auto& [id, ground] : GroundManagerHelper::ObtainGroundItemModels()) {
        if (ground.UnlockLevel <= level)
            progress[id].level = GroundLevel::Level1;
    }
    Saved::Write(GroundManager::Keys::RESTRICTION_MODELS_KEY, progress);
}

// Nothing is compared here; ExpectSavedAmountsFit does that once the level table can be asked.
void SaveLevel(int level, std::int64_t experience) {
    Saved::SetInt(LevelManager::Keys::LEVEL_KEY, level);
    Saved::SetInt64(LevelManager::Keys::EXP_KEY, experience);
}

void ExpectSavedAmountsFit(const Player& player) {
    const LevelManager& levels = *Park().levelManager;
    // Strictly less: experience equal to the maximum fails, whereas coins equal to a minute's
    // takings pass.
    player.Expect(levels.Exp() < levels.CurrentLvMaxExp(),
                  fmt::format("{} experience to be less than level {} asks for", levels.Exp(), levels.Level()));
    const std::int64_t coins = Park().coinManage->CurrentCoin();
    const std::int64_t aMinute = ParkCoinsPerMin();
    player.Expect(
        coins >= aMinute,
        fmt::format("{} coins in hand to be at least the {} that the park makes in a minute", coins, aMinute));
}

} // namespace Playtest

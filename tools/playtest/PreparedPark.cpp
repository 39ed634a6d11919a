#include "playtest/PreparedPark.h"

#include "app/storage/Saved.h"
#include "world/constructions/ConstructionManager.h"
#include "world/grounds/GroundManager.h"
#include "world/grounds/GroundManagerHelper.h"

namespace Playtest {

using namespace TWGame;

void SaveEveryGroundComplete() {
    Table<GroundItemModel::RestrictionModel> progress;
    for (const auto& [id, ground] : GroundManagerHelper::ObtainGroundItemModels())
        progress[id].level = ground.MaxLevel;
    Saved::Write(GroundManager::Keys::RESTRICTION_MODELS_KEY, progress);
}

void SaveBuildings(std::initializer_list<const char*> ids) {
    Table<ConstructionItemModel::RestrictionModel> records;
    for (const char* id : ids)
        records[id].IsUnlocked = true;
    Saved::Write(ConstructionManager::Keys::PLAYER_PREFS_KEY, records);
}

} // namespace Playtest

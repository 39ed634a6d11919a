#include "playtest/PreparedPark.h"

#include "app/storage/Saved.h"
#include "world/constructions/ConstructionManager.h"

namespace Playtest {

using namespace TWGame;

void SaveBuildings(std::initializer_list<const char*> ids) {
    Table<ConstructionItemModel::RestrictionModel> records;
    for (const char* id : ids)
        records[id].IsUnlocked = true;
    Saved::Write(ConstructionManager::Keys::PLAYER_PREFS_KEY, records);
}

} // namespace Playtest

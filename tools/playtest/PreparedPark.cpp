#include "playtest/PreparedPark.h"

#include "app/storage/Saved.h"
#include "visitors/guide/ArrowGuideManager.h"
#include "world/constructions/ConstructionManager.h"

namespace Playtest {

using namespace TWGame;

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

} // namespace Playtest

#include "playtest/FinishedPark.h"

#include "app/storage/Saved.h"
#include "dinos/registry/DinoManager.h"
#include "world/constructions/ConstructionManager.h"
#include "world/grounds/GroundManager.h"
#include "world/grounds/GroundManagerHelper.h"

namespace Playtest {

using namespace TWGame;

void SaveFinishedPark(GroundPartType lastPart) {
    Table<GroundItemModel::RestrictionModel> grounds;
    for (const auto& [id, ground] : GroundManagerHelper::ObtainGroundItemModels()) {
        if (ground.Part <= lastPart)
            grounds[id].level = ground.MaxLevel;
    }
    Saved::Write(GroundManager::Keys::RESTRICTION_MODELS_KEY, grounds);

    Table<ConstructionItemModel::RestrictionModel> buildings;
    for (const auto& [id, building] : ConstructionManagerHelper::ObtainConstructionMetaModels()) {
        if (building.MetaData.Part <= lastPart)
            buildings[id].IsUnlocked = true;
    }
    Saved::Write(ConstructionManager::Keys::PLAYER_PREFS_KEY, buildings);

    Json dinosaurs = Json::array();
    for (const char* species : {"triceratops", "styracosaurus"})
        dinosaurs.push_back({{"id", species}, {"meta_id", species}, {"unlocked", true}, {"nested_id", "nest_1"}});
    Saved::Write(DinoManager::Keys::DinoSavedKey, dinosaurs);
}

} // namespace Playtest

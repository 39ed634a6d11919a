/*
 * Writes the save of a park that is far along, by filling the managers' own storage models and
 * storing them under the managers' own keys. The functions build on one another: full nests start
 * from complete grounds, and a finished park from full nests. The metadata tables and the island's
 * plan supply the ids, so an entry added there is covered without a change here.
 */
#include "playtest/FinishedPark.h"

#include "app/storage/Saved.h"
#include "app/storage/StaticTable.h"
#include "content/island/IslandPlan.h"
#include "dinos/nests/NestManager.h"
#include "dinos/registry/DinoManager.h"
#include "dinos/relics/RelicManager.h"
#include "world/constructions/ConstructionManager.h"
#include "world/grounds/GroundManager.h"
#include "world/grounds/GroundManagerHelper.h"

namespace Playtest {

using namespace TWGame;

namespace {

// Takes no last part: the relics of all the plan's grounds count as opened.
void SaveOpenedRelics() {
    Table<bool> opened;
    for (const auto& ground : Service<Content::Island::IslandPlan>().Grounds()) {
        for (const auto& relic : ground.relics)
            opened[relic.id] = true;
    }
    Saved::Write(RelicManager::Keys::RELIC_SAVED_KEY, opened);
}

// Nests with all their grounds complete but no species settled: one with a groundCount of 4 is
// stored with 4 complete.
Table<NestModel::StorageModel> EmptyNests(GroundPartType lastPart) {
    Table<NestModel::StorageModel> stores;
    for (const auto& [id, nest] : LoadTable<NestMetadataModel>("Data/NestMetadata")) {
        if (nest.Part <= lastPart)
            stores[id].NestGroundCompleteCount = nest.groundCount;
    }
    return stores;
}

} // namespace

void SaveCompleteGrounds(GroundPartType lastPart) {
    Table<GroundItemModel::RestrictionModel> progress;
    for (const auto& [id, ground] : GroundManagerHelper::ObtainGroundItemModels()) {
        if (ground.Part <= lastPart)
            progress[id].level = ground.MaxLevel;
    }
    Saved::Write(GroundManager::Keys::RESTRICTION_MODELS_KEY, progress);
    Saved::Write(NestManager::Keys::NEST_SAVED_KEY, EmptyNests(lastPart));
}

void SaveFullNests(GroundPartType lastPart, int mood) {
    SaveCompleteGrounds(lastPart);
    SaveOpenedRelics();
    const auto nests = LoadTable<NestMetadataModel>("Data/NestMetadata");
    Table<NestModel::StorageModel> stores = EmptyNests(lastPart);
    std::vector<DinoModel> dinos;
    for (const auto& [id, species] : LoadTable<DinoMetadataModel>("Data/DinoMetadata")) {
        // A species of type 3 belongs in nest_3, and is left out when that nest lies beyond the
        // last part.
        const NestMetadataModel& nest = nests.at(fmt::format("nest_{}", species.type));
        if (nest.Part > lastPart)
            continue;
        DinoModel& dino = dinos.emplace_back(id);
        dino.unlocked = true;
        dino.emotion = mood;
        dino.nestedID = nest.nestID;
        // The bond is stored on both sides: the dinosaur names its nest, and the nest names the
        // type that lives in it.
        stores[nest.nestID].SettledDinoType = species.type;
    }
    Saved::Write(DinoManager::Keys::DinoSavedKey, dinos);
    // Overwrites the empty nests that SaveCompleteGrounds stored under the same key, so it has to
    // come after that call.
    Saved::Write(NestManager::Keys::NEST_SAVED_KEY, stores);
}

void SaveFinishedPark(GroundPartType lastPart) {
    SaveFullNests(lastPart);
    Table<ConstructionItemModel::RestrictionModel> records;
    for (const auto& [id, building] : ConstructionManagerHelper::ObtainConstructionMetaModels()) {
        // The first wharf is the game's own to keep: it is always open, and free.
        if (building.MetaData.Part <= lastPart && id != ConstructionManager::kFirstWharfID)
            records[id].IsUnlocked = true;
    }
    Saved::Write(ConstructionManager::Keys::PLAYER_PREFS_KEY, records);
}

} // namespace Playtest

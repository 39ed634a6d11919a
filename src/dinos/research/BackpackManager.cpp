/*
 * Holds the fossils the player carries in one in-memory list, newest first, which Awake reads from
 * storage and Save writes back whole under the same key. Awake has to come before Save, or the
 * unread list would replace the stored one.
 */
#include "dinos/research/BackpackManager.h"

#include "app/Prelude.h"
#include "app/Table.h"
#include "app/net/BaseUtilities.h"
#include "app/storage/Saved.h"
#include "dinos/research/ResearchCreatureManager.h"
#include "engine/core/Uuid.h"

namespace TWGame {

void BackpackManager::Awake() {
    storedFossils_ = Saved::Read<std::vector<FossilModel>>(Keys::STORAGE_Fossil_KEY);
}

bool BackpackManager::Save() const {
    try {
        Saved::Write(Keys::STORAGE_Fossil_KEY, storedFossils_);
        return true;
    } catch (const std::exception& error) {
        // Under research's name, since the fossils are on their way there.
        Log::Error("Save ResearchCreatureManager Exception {}", error.what());
        return false;
    }
}

void BackpackManager::Append(std::string fossilMetaID) {
    const auto now = static_cast<float>(BaseUtilities::GetTimestampInMS());
    Append(FossilModel{.ID = NewUuid(), .MetaID = std::move(fossilMetaID), .AddedTS = now});
}

void BackpackManager::Append(FossilModel fossilModel) {
    storedFossils_.insert(storedFossils_.begin(), std::move(fossilModel));
}

// Fossils are counted by MetaID, and an id that the research table lacks is dropped, so the result
// can be empty while the backpack is not. Two fossils of kind a and one of kind b give (a, 2) and
// (b, 1).
std::vector<std::pair<const FossilMetaModel*, int>> BackpackManager::StorageFossilMetaModelTuple() const {
    Table<int> counts;
    for (const FossilModel& fossil : storedFossils_)
        ++counts[fossil.MetaID];

    std::vector<std::pair<const FossilMetaModel*, int>> kinds;
    for (const auto& [id, count] : counts) {
        if (const FossilMetaModel* kind = Research().FossilsMetaDataDict.Find(id))
            kinds.emplace_back(kind, count);
    }
    return kinds;
}

} // namespace TWGame

/*
 * Joins the building tables into the catalogue and reads the record of what has been paid for each
 * building. Records that cannot stand are first noted through KeepAside and then put right in
 * memory, so callers get sums of 0 or more and an open first wharf.
 */
#include "world/constructions/ConstructionManagerHelper.h"

#include "app/storage/Saved.h"
#include "app/storage/StaticTable.h"
#include "world/constructions/ConstructionManager.h"

namespace TWGame::ConstructionManagerHelper {

Table<ConstructionItemModel> ObtainConstructionMetaModels() {
    const auto positions = LoadTable<PositionInfo>("Data/ConstructionPositionItems");
    const auto functions = LoadTable<CFunctionalModel>("Data/ConstructionFunctionalItems");
    Table<ConstructionItemModel> catalogue;
    for (auto& [id, meta] : LoadTable<MetaModel>("Data/ConstructionMetaItems")) {
        const PositionInfo* position = positions.Find(id);
        if (!position)
            continue;
        meta.Position = *position;
        // A building without a functional row still enters the catalogue, so users of
        // FunctionalModel have to test it first.
        if (const CFunctionalModel* function = functions.Find(id))
            meta.FunctionalModel = *function;
        catalogue[id] = {.ConstructionID = id, .MetaData = std::move(meta)};
    }
    return catalogue;
}

SavedSet SavedRestrictionModels() {
    constexpr const char* kKey = ConstructionManager::Keys::PLAYER_PREFS_KEY;
    auto records = Saved::Read<SavedSet>(kKey);
    for (const auto& [id, record] : records) {
        if (record->consumedCoin < 0)
            Saved::KeepAside(kKey, fmt::format("{} has paid less than nothing", id));
        record->consumedCoin = std::max<std::int64_t>(0, record->consumedCoin);
    }
    using Record = ConstructionItemModel::RestrictionModel;
    // Indexing adds an empty entry when the save has none for the wharf; the null test below keeps
    // that case from being reported as a difference.
    auto& firstWharf = records[ConstructionManager::kFirstWharfID];
    const auto open = std::make_shared<Record>(Record{.IsUnlocked = true, .UnlockType = CommonUnlockType::Unknown});
    if (firstWharf && ToJson(*firstWharf) != ToJson(*open))
        Saved::KeepAside(kKey, fmt::format("{} is always open, and free", ConstructionManager::kFirstWharfID));
    firstWharf = open;
    return records;
}

} // namespace TWGame::ConstructionManagerHelper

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
        if (const CFunctionalModel* function = functions.Find(id))
            meta.FunctionalModel = *function;
        catalogue[id] = {.ConstructionID = id, .MetaData = std::move(meta)};
    }
    return catalogue;
}

SavedSet SavedRestrictionModels() {
    auto records = Saved::Read<SavedSet>(ConstructionManager::Keys::PLAYER_PREFS_KEY);
    for (const auto& [id, record] : records)
        record->consumedCoin = std::max<std::int64_t>(0, record->consumedCoin);
    using Record = ConstructionItemModel::RestrictionModel;
    records[ConstructionManager::kFirstWharfID] =
        std::make_shared<Record>(Record{.IsUnlocked = true, .UnlockType = CommonUnlockType::Unknown});
    return records;
}

} // namespace TWGame::ConstructionManagerHelper

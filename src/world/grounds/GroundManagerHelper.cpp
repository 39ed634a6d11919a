/*
 * Loads the ground catalogue, links each tile to its neighbours and marks which tile carries the
 * price board for which neighbour; the saved progress is read separately and returned unchecked.
 */
#include "world/grounds/GroundManagerHelper.h"

#include "app/storage/Saved.h"
#include "app/storage/StaticTable.h"
#include "world/grounds/GroundManager.h"

namespace TWGame::GroundManagerHelper {

namespace {

GroundRelationModel NeighboursOf(const GroundItemModel& ground, const Table<GroundItemModel>& catalogue) {
    const auto neighbour = [&](int rows, int columns) {
        // An id missing from the catalogue becomes an empty string, which marks an edge without a
        // neighbour.
        std::string id = GroundItemModel::IdAt(ground.Row + rows, ground.Column + columns);
        return catalogue.contains(id) ? id : std::string();
    };
    return {.up = neighbour(1, 0), .down = neighbour(-1, 0), .left = neighbour(0, -1), .right = neighbour(0, 1)};
}

} // namespace

Table<GroundItemModel> ObtainGroundItemModels() {
    auto catalogue = LoadTable<GroundItemModel>("Data/GroundItems");
    for (auto& [id, ground] : catalogue) {
        ground.RelationModel = NeighboursOf(ground, catalogue);
        // The board stands on the source tile and faces back: a ground at row 2 with source
        // direction Down sets Up on the tile at row 1.
        const std::optional<Side> side = SideNamed(ground.SourceTriggerDirection);
        if (GroundItemModel* source = side ? catalogue.Find(ground.RelationModel[*side]) : nullptr)
            source->TriggerDirection[Opposite(*side)] = true;
    }
    return catalogue;
}

Table<GroundItemModel::RestrictionModel> SavedPoint() {
    return Saved::Read<Table<GroundItemModel::RestrictionModel>>(GroundManager::Keys::RESTRICTION_MODELS_KEY);
}

} // namespace TWGame::GroundManagerHelper

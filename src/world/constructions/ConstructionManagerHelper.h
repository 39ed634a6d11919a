#pragma once

#include "app/Table.h"
#include "world/constructions/ConstructionItemModel.h"

#include <memory>

// Reads the building catalogue and the saved set.
namespace TWGame::ConstructionManagerHelper {

using SavedSet = Table<std::shared_ptr<ConstructionItemModel::RestrictionModel>>;

/// The three tables joined, in the order of the meta table. A building without a position is left out.
Table<ConstructionItemModel> ObtainConstructionMetaModels();
/// The first wharf is always among them, unlocked.
SavedSet SavedRestrictionModels();

} // namespace TWGame::ConstructionManagerHelper

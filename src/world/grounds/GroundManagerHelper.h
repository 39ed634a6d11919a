#pragma once

#include "app/Table.h"
#include "world/grounds/GroundItemModel.h"

// Reads the ground catalogue and the saved progress.
namespace TWGame::GroundManagerHelper {

/// The catalogue in the order of its text, with every ground's neighbours and price-board sides worked out.
Table<GroundItemModel> ObtainGroundItemModels();
Table<GroundItemModel::RestrictionModel> SavedPoint();

} // namespace TWGame::GroundManagerHelper

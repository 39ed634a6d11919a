/*
 * Derives a ground's id, outstanding prices, type and position from its table row and saved
 * payments, without changing either.
 */
#include "world/grounds/GroundItemModel.h"

#include "app/helpers/GameHelper.h"
#include "engine/core/Saturate.h"

#include <fmt/format.h>

namespace TWGame {

std::string GroundItemModel::IdAt(int row, int column) {
    return fmt::format("Ground_{}_{}", row, column);
}

std::int64_t GroundItemModel::RemainingUnlockPrice() const {
    const std::int64_t paid = CurrentRestrictionModel ? CurrentRestrictionModel->consumedUnlockLv1Coin : 0;
    // No record counts as nothing paid. A price of 500 with 200 paid leaves 300; with 600 paid it
    // gives -100.
    return Engine::SaturatingSubtract(UnlockPrice, paid);
}

std::int64_t GroundItemModel::RemainingUpgradePrice() const {
    const std::int64_t paid = CurrentRestrictionModel ? CurrentRestrictionModel->consumedUnlockLv2Coin : 0;
    return Engine::SaturatingSubtract(UpgradeL2Price, paid);
}

GroundType GroundItemModel::Type() const {
    if (type == "bridge")
        return GroundType::Bridge;
    // An empty or unknown type falls back to Ground.
    return type == "slope" ? GroundType::Slope : GroundType::Ground;
}

Engine::Vec3 GroundItemModel::GridPosition() const {
    const float height = Altitude == GroundAltitude::Altitude2 ? kAltitudeStep : 0;
    // Columns run along x and rows along z, so row 2, column -1 lies at x = -kTileSize, z = 2 *
    // kTileSize.
    return {static_cast<float>(Column) * kTileSize, height, static_cast<float>(Row) * kTileSize};
}

} // namespace TWGame

#pragma once

#include "app/net/BaseUtilities.h"

#include <cstdint>

namespace TWGame {

/// One timed boost. It is not saved: after a restart every boost is off.
struct BuffModel {
    enum class GrowthType { DoubleNPC, DoubleCoin, ManyTouristsComing, VehicleDriving };

    std::int64_t BuffEndTs = -1; ///< Unix milliseconds

    /// Below 0 once it is over.
    std::int64_t MsLeft() const { return BuffEndTs - ZOLT::Utility::BaseUtilities::GetTimestampInMS(); }
    bool IsActive() const { return MsLeft() >= 0; }
};

using GrowthType = BuffModel::GrowthType;

} // namespace TWGame

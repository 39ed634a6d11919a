#pragma once

#include "app/net/BaseUtilities.h"

#include <cstdint>

namespace TWGame {

/// One timed boost. It is not saved: after a restart every boost is off.
struct BuffModel {
    enum class GrowthType { DoubleNPC, DoubleCoin, ManyTouristsComing, VehicleDriving };

    GrowthType CurrentGrowthType = GrowthType::DoubleNPC;
    std::int64_t BuffEndTs = -1; ///< Unix milliseconds

    bool IsActive() const { return BuffEndTs >= ZOLT::Utility::BaseUtilities::GetTimestampInMS(); }
};

using GrowthType = BuffModel::GrowthType;

} // namespace TWGame

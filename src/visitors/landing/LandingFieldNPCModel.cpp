/*
 * Works out how long a guest takes to come, with the bonus taken off, and how much of that wait is
 * left by the clock.
 */
#include "visitors/landing/LandingFieldNPCModel.h"

#include "app/GameCenter.h"
#include "app/net/BaseUtilities.h"
#include "economy/management/ManagementCenterManager.h"

#include <cmath>

namespace PlayRoom::Model {

using namespace ::TWGame;

int LandingFieldNPCMetaData::CreateDuration() const {
    const auto percent =
        static_cast<float>(Park().managementCenterManager->CurrentBonus(AbilityType::LandingCreate).Bonus);
    // A bonus of 25 turns 60000 ms into 0.75 * 60000 = 45000 ms.
    return Saturate<int>(std::nearbyint((1 - percent / 100) * static_cast<float>(createDuration_)));
}

std::int64_t LandingFieldNPCModel::MillisecondsToArrival() const {
    return ExpectedArrivalTs - BaseUtilities::GetTimestampInMS();
}

} // namespace PlayRoom::Model

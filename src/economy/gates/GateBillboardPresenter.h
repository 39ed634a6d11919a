#pragma once

#include "economy/facilities/RevenueConstructionBillboardPresenter.h"

namespace TWGame {

/// The billboard of a ticket gate, which can also point out that the gate has levels to buy.
class GateBillboardPresenter : public RevenueConstructionBillboardPresenter {
public:
    Ref<Object> upgradeParticle;
};

} // namespace TWGame

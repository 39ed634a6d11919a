#pragma once

#include "world/billboards/ConstructionBillboardPresenter.h"

namespace TWGame {

/// What floats over a wharf. It earns nothing itself, so there is only the hint that it can be upgraded.
class WharfBillboardPresenter : public ConstructionBillboardPresenter {
public:
    Ref<Object> upgradeParticle;
};

} // namespace TWGame

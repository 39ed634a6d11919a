#pragma once

#include "world/billboards/ConstructionBillboardPresenter.h"

namespace TWGame {

/// The costume shop's billboard, with the bubble that invites the avatar in while it wears no costume.
class CosplayBillboardPresenter : public ConstructionBillboardPresenter {
public:
    Ref<Object> cosplayAvailable;
};

} // namespace TWGame

#pragma once

#include "app/Prelude.h"
#include "world/billboards/ConstructionBillboardPresenter.h"

namespace TWGame {

/// The billboard of the management centre.
class ManagementBillboardPresenter : public ConstructionBillboardPresenter {
public:
    Ref<Object> upgradeable; ///< says that the player can afford a level
};

} // namespace TWGame

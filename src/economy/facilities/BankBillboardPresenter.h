#pragma once

#include "app/Prelude.h"
#include "world/billboards/ConstructionBillboardPresenter.h"

namespace TWGame {

/// The billboard of a bank.
class BankBillboardPresenter : public ConstructionBillboardPresenter {
public:
    Ref<Object> coinParticle; ///< the earnings bubble, shown while its part of the park is worth collecting
};

} // namespace TWGame

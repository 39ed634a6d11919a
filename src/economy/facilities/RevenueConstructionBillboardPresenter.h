#pragma once

#include "app/Prelude.h"
#include "world/billboards/ConstructionBillboardPresenter.h"

namespace Engine {
class Text;
}

namespace TWGame {

/// The billboard of a building that earns, which also shows the fare and the store.
class RevenueConstructionBillboardPresenter : public ConstructionBillboardPresenter {
public:
    Ref<Text> fareText;
    Ref<Object> coinParticle; ///< the earnings bubble, hidden until the store is worth collecting

    void Start() override {
        ConstructionBillboardPresenter::Start();
        revenueGroup->SetActive(true);
    }
};

} // namespace TWGame

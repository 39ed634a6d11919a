#pragma once

#include "app/Prelude.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace TWGame {

class RevenueBillBord;

/// The base of the components that hold a building's billboard and the bubbles that give way to it.
class ConstructionBillboardPresenter : public Component {
public:
    Ref<Object> bubbles;
    Ref<RevenueBillBord> billBord;
    Ref<Object> revenueGroup; ///< hidden at the start; a building that earns shows it again

    void Start() override {
        if (revenueGroup)
            revenueGroup->SetActive(false);
    }
};

} // namespace TWGame

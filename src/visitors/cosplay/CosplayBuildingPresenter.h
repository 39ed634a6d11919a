#pragma once

#include "economy/facilities/BaseConsFunctionPresenter.h"

namespace TWGame {

class CosplayBillboardPresenter;

/// The costume shop in the park. Its doorstep opens the dialog, which stays when the avatar leaves in a costume.
class CosplayBuildingPresenter : public BaseConsFunctionPresenter {
public:
    Ref<CosplayBillboardPresenter> billboardPresenter;

    void OnInteractionTriggerEntered() override;
    void OnInteractionTriggerExited() override;
    void OnInfoTriggerEntered() override;
    void OnInfoTriggerExited() override;

private:
    void FixedUpdate() override;
};

} // namespace TWGame

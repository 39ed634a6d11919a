#pragma once

#include "economy/facilities/BaseConsFunctionPresenter.h"

namespace TWGame {

class ManagementBillboardPresenter;

/// The view of the management centre, whose list of abilities is open while the avatar stands at its door.
class ManagementCenterPresenter : public BaseConsFunctionPresenter {
public:
    Ref<ManagementBillboardPresenter> billboardPresenter;

    void OnInfoTriggerEntered() override;
    void OnInfoTriggerExited() override;
    void OnInteractionTriggerEntered() override;
    void OnInteractionTriggerExited() override;

private:
    void RefreshUpgradeable();
};

} // namespace TWGame

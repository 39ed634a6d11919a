#pragma once

#include "economy/facilities/BaseConsFunctionPresenter.h"
#include "economy/facilities/BubbleRefresh.h"

namespace TWGame {

class ResearchCenterBillboardPresenter;

/// The research centre's view. It says from afar when there is a reason to come, takes the backpack's fossils off the
/// avatar at the door, and opens the centre's dialog.
class ResearchCenterPresenter : public BaseConsFunctionPresenter {
public:
    Ref<ResearchCenterBillboardPresenter> billboardPresenter;

    void FixedUpdate() override;
    void OnInfoTriggerEntered() override;
    void OnInfoTriggerExited() override;
    void OnInteractionTriggerEntered() override;
    void OnInteractionTriggerExited() override;
    /// Empties the backpack into the warehouse.
    void DealGainGoods() override;

private:
    void RefreshResidentBubble() const;
    void FlyFossilsIn();

    BubbleRefresh bubbleRefresh_;
};

} // namespace TWGame

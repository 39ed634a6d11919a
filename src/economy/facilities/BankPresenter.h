#pragma once

#include "economy/facilities/BaseConsFunctionPresenter.h"
#include "economy/facilities/BubbleRefresh.h"
#include "world/grounds/GroundTypes.h"

namespace TWGame {

class BankBillboardPresenter;

/// The view of a bank, which offers to collect everything that waits in its part of the park.
class BankPresenter : public BaseConsFunctionPresenter {
public:
    GroundPartType groundPartType = GroundPartType::Part1;
    Ref<BankBillboardPresenter> billBoardPresenter;

    void FixedUpdate() override;
    void OnInfoTriggerEntered() override;
    void OnInfoTriggerExited() override;
    void OnInteractionTriggerEntered() override;
    void OnInteractionTriggerExited() override;

    void RefreshBubble();

private:
    bool HasGoodsWaiting() const;

    BubbleRefresh bubbleRefresh_;
};

} // namespace TWGame

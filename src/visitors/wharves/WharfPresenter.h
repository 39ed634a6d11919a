#pragma once

#include "economy/facilities/BaseConsFunctionPresenter.h"
#include "economy/facilities/BubbleRefresh.h"

namespace TWGame {

class WharfBillboardPresenter;

/// The view of a wharf. Its dialog is open while the avatar stands at the end of the pier.
class WharfPresenter : public BaseConsFunctionPresenter {
public:
    void FixedUpdate() override;
    void OnInteractionTriggerEntered() override;
    void OnInteractionTriggerExited() override;

    Ref<WharfBillboardPresenter> billboardPresenter;

private:
    void RefreshBubble() const;

    BubbleRefresh bubbleRefresh_;
};

} // namespace TWGame

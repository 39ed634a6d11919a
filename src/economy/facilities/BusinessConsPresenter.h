#pragma once

#include "economy/facilities/BaseConsFunctionPresenter.h"
#include "economy/facilities/BubbleRefresh.h"
#include "economy/revenue/ConsFunctionStoredModel.h"

namespace TWGame {
class RevenueConstructionBillboardPresenter;
}

namespace ZOLT::Game::PlayRoom {

/// The view of a shop, or of any other building that only earns. Its billboard shows the price and the takings, which
/// the avatar collects by walking up to the counter.
class BusinessConsPresenter : public BaseConsFunctionPresenter {
public:
    Ref<::TWGame::RevenueConstructionBillboardPresenter> billboardPresenter;

    void FixedUpdate() override;
    void OnInfoTriggerEntered() override;
    void OnInfoTriggerExited() override;
    void OnInteractionTriggerEntered() override;

    /// The price, and the earnings bubble.
    void RefreshResidentBubble();
    /// The bars of the store.
    void RefreshBillboard();
    /// The store, or null.
    const ::TWGame::ConsFunctionStoredModel* CurrentFunctionModel() const;

private:
    ::TWGame::BubbleRefresh bubbleRefresh_;
};

} // namespace ZOLT::Game::PlayRoom

namespace TWGame {
using ZOLT::Game::PlayRoom::BusinessConsPresenter;
}

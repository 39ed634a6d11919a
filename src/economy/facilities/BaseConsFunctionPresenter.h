#pragma once

#include "app/Prelude.h"

#include <string>

namespace TWGame {
class RevenueBillBord;
struct ConstructionItemModel;
} // namespace TWGame

namespace ZOLT::Game::PlayRoom {

/// The base of every building's and nest's view, on the object that is named by its id. The avatar walks first into the
/// wide info trigger, where a view shows its billboard, and then into the interaction trigger, where the building acts.
/// An override calls the base first.
class BaseConsFunctionPresenter : public Component {
public:
    bool PlayerIsInInfoTrigger = false;
    bool PlayerIsInInteractionTrigger = false;

    virtual void OnInfoTriggerEntered();
    virtual void OnInfoTriggerExited();
    virtual void OnInteractionTriggerEntered() { PlayerIsInInteractionTrigger = true; }
    virtual void OnInteractionTriggerExited() { PlayerIsInInteractionTrigger = false; }
    /// The stores have been credited while the avatar is in the info trigger.
    virtual void ReceivedConsFunctionCoinChanged() {}
    /// Collects the building's store by hand.
    virtual void DealGainGoods();

    const std::string& ConstructionID() const { return GetObject().Name(); }
    /// Null for a view that is not a building's.
    ::TWGame::ConstructionItemModel* CurrentItemModel() const;
    /// Whether the building is unlocked and has not been replaced.
    bool IsStanding() const;

protected:
    /// An upgrade replaces a building while the avatar stands beside it, and no exit is reported.
    void OnDestroy() override { BaseConsFunctionPresenter::OnInfoTriggerExited(); }

    /// Shows the billboard under the building's name, without a level.
    void ShowNamedBillboard(::TWGame::RevenueBillBord& billboard) const;
};

} // namespace ZOLT::Game::PlayRoom

namespace TWGame {
using ZOLT::Game::PlayRoom::BaseConsFunctionPresenter;
}

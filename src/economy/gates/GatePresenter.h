#pragma once

#include "economy/facilities/BaseConsFunctionPresenter.h"
#include "economy/facilities/BubbleRefresh.h"

namespace Engine {
class NavSurface;
}

namespace TWGame {

class GateBillboardPresenter;
struct TicketGateMetaModel;

/// The view of a ticket gate. Walking up to it collects the fares; with none to collect, or once they have flown to the
/// HUD, it offers the next level.
class GatePresenter : public BaseConsFunctionPresenter {
public:
    Ref<GateBillboardPresenter> billboardPresenter;
    Ref<NavSurface> meshSurface; ///< of the lanes

    void Start() override;
    void FixedUpdate() override;
    void OnInfoTriggerEntered() override;
    void OnInfoTriggerExited() override;
    void OnInteractionTriggerEntered() override;
    void OnInteractionTriggerExited() override;

    void NeedBuildNavMesh() const;
    /// The earnings bubble, or else the one that suggests an upgrade.
    void RefreshResidentBubble() const;
    /// The level, the fare and the bars of the store.
    void RefreshBillboard() const;
    /// The level and the fare on the card, at once after an upgrade.
    void RefreshLevel() const;
    /// Asking puts the gate in play, so only for one that stands.
    const TicketGateMetaModel& CurrentItemMetaModel() const;

private:
    void RefreshFare() const;
    void Collect();
    void OpenDialog() const;

    BubbleRefresh bubbleRefresh_;
};

} // namespace TWGame

/*
 * Switches off each fence whose ground is at Level2, once at the start for progress already made
 * and again after every ground upgrade. Nothing here switches a fence back on.
 */
#include "world/grounds/GroundItemBarrierPresenter.h"

#include "app/GameCenter.h"
#include "app/NotificationCenter.h"
#include "world/grounds/GroundManager.h"

namespace TWGame {

void GroundItemBarrierPresenter::Start() {
    Bus().AddObserver(*this, Notification::GroundUpgraded, [this] { TryHideAllTmpBarriers(); });
    TryHideAllTmpBarriers();
}

void GroundItemBarrierPresenter::TryHideAllTmpBarriers() {
    for (const auto& [fence, hideGid] : barriers) {
        if (fence && Park().groundManager->GroundLevelForGID(hideGid) == GroundLevel::Level2)
            fence->SetActive(false);
    }
}

} // namespace TWGame

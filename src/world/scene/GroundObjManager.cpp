/*
 * Gives access to the ground views under the registered container, and passes a newly opened
 * ground on to the park scene. Both must be registered by the scene before they are of use.
 */
#include "world/scene/GroundObjManager.h"

#include "world/grounds/GroundItemPresenter.h"
#include "world/scene/ParkScenePresenter.h"

namespace TWGame {

void GroundObjManager::RegistParkScenePresenter(ParkScenePresenter& presenter) {
    parkScenePresenter_ = presenter;
}

GroundItemPresenter* GroundObjManager::GroundItemPresenterForGID(std::string_view groundID) {
    return views_.FindView<GroundItemPresenter>(groundID);
}

// The result is false if no scene is registered or if the model has no neighbour on that side.
bool GroundObjManager::UnlockAndShowGroundItem(const GroundItemModel& model, std::string_view direction,
                                               bool animated) {
    return parkScenePresenter_ && parkScenePresenter_->ShowGroundItem(model, direction, animated);
}

void GroundObjManager::RefreshAliveGrounds() {
    if (!views_.container)
        return;
    // Walks the views that stand under the container now, so a ground still waiting to be loaded
    // is not refreshed.
    for (GroundItemPresenter* view : views_.container->GetAllInChildren<GroundItemPresenter>())
        view->RefreshStatus();
}

void GroundObjManager::TryRefreshGround(std::string_view groundID) {
    if (GroundItemPresenter* view = GroundItemPresenterForGID(groundID))
        view->RefreshStatus();
}

} // namespace TWGame

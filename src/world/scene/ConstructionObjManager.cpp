/*
 * Finds building views by id and passes requests to show a building on to the park scene. The
 * scene registers itself and its container first; until it has, nothing can be shown.
 */
#include "world/scene/ConstructionObjManager.h"

#include "world/constructions/ConstructionItemPresenter.h"
#include "world/scene/ParkScenePresenter.h"

namespace TWGame {

// The type needs its namespace here, because within the class the plain name means the member.
void ConstructionObjManager::RegistParkScenePresenter(TWGame::ParkScenePresenter& presenter) {
    ParkScenePresenter = presenter;
}

ConstructionItemPresenter* ConstructionObjManager::ConstructionItemPresenterForConstructionID(std::string_view id) {
    return PresenterForConstructionID<ConstructionItemPresenter>(id);
}

bool ConstructionObjManager::TryShowConstructionItem(ConstructionItemModel& model) {
    return ParkScenePresenter && ParkScenePresenter->TryShowConstructionItem(model);
}

void ConstructionObjManager::TryRefreshConstruction(std::string_view id) {
    if (ConstructionItemPresenter* view = ConstructionItemPresenterForConstructionID(id))
        view->RefreshStatus();
}

} // namespace TWGame

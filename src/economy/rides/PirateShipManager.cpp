/*
 * Ties the general ride cycle to the pirate ship that stands in the park. The number of seats and
 * the view are looked up afresh on each call, so a newly built stage counts without any notice to
 * this class. When no ship stands there are no basic seats, and starting or ending a run does
 * nothing.
 */
#include "economy/rides/PirateShipManager.h"

#include "app/GameCenter.h"
#include "economy/rides/BaseEntertainmentPresenter.h"
#include "world/constructions/ConstructionManager.h"

#include <algorithm>

namespace TWGame {

PirateShipManager::PirateShipType PirateShipManager::JudgePirateShipType(std::string_view consID) {
    const auto* stage = std::ranges::find(kStages, consID, &Stage::constructionID);
    // The position in the table is the enum value: the id of the third stage is at index 2, which
    // is Ship3 with 25 seats.
    return stage == kStages.end() ? PirateShipType::Ship1 : static_cast<PirateShipType>(stage - kStages.begin());
}

int PirateShipManager::BasicsNPCCount() const {
    const ConstructionItemModel* ship = CurrentHighestConstructionItemModel();
    return ship ? kStages.at(static_cast<std::size_t>(JudgePirateShipType(ship->ConstructionID))).seats : 0;
}

ConstructionItemModel* PirateShipManager::CurrentHighestConstructionItemModel() const {
    return Park().constructionManager->DisplayingHighestConstructionItemModel(kStages.back().constructionID);
}

void PirateShipManager::StartPlaying() {
    // The cycle runs whether or not there is a view to show it.
    if (auto* view = View())
        view->StartPlaying();
}

void PirateShipManager::EndPlaying() {
    if (auto* view = View())
        view->EndPlaying();
}

BaseEntertainmentPresenter* PirateShipManager::View() const {
    const ConstructionItemModel* ship = CurrentHighestConstructionItemModel();
    ConstructionObjManager& views = *Park().constructionManager->ObjManager;
    return ship ? views.PresenterForConstructionID<BaseEntertainmentPresenter>(ship->ConstructionID) : nullptr;
}

} // namespace TWGame

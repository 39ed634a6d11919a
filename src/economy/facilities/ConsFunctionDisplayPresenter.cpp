/*
 * Turns the avatar's physics trigger events into calls on the view of the building whose volume
 * was touched. One lookup serves both events: it takes the volume to a construction ID, the ID to
 * its building, and the building to its view.
 */
#include "economy/facilities/ConsFunctionDisplayPresenter.h"

#include "app/GameCenter.h"
#include "app/Tags.h"
#include "economy/facilities/BaseConsFunctionPresenter.h"
#include "engine/physics/Collider.h"
#include "world/constructions/ConstructionManager.h"
#include "world/paying/VolumeOwner.h"

namespace ZOLT::TWGame::PlayRoom {

using namespace ::TWGame;

namespace {

/// The view of the working building that owns a volume of that tag, or null.
BaseConsFunctionPresenter* ViewBehind(const Collider& volume, std::string_view tag) {
    const std::string id = VolumeOwner::Construction(volume, tag);
    ConstructionManager& constructions = *Park().constructionManager;
    const ConstructionItemModel* building = constructions.ItemModel(id);
    // An ID without a building, a locked building and one of unknown type end here, so their
    // volumes stay silent.
    if (!building || !building->IsUnlocked() || building->Type() == FunctionType::Unknown)
        return nullptr;
    return constructions.ObjManager->PresenterForConstructionID<BaseConsFunctionPresenter>(id);
}

} // namespace

void ConsFunctionDisplayPresenter::OnTriggerEnter(Collider& other) {
    // The info tag is tried first. A null answer falls through to the interaction tag, and a
    // second null drops the event.
    if (auto* near = ViewBehind(other, TWConstant::CONS_INFO_TRIGGER))
        near->OnInfoTriggerEntered();
    else if (auto* entered = ViewBehind(other, TWConstant::CONS_INTERACTION_TRIGGER))
        entered->OnInteractionTriggerEntered();
}

void ConsFunctionDisplayPresenter::OnTriggerExit(Collider& other) {
    if (auto* near = ViewBehind(other, TWConstant::CONS_INFO_TRIGGER))
        near->OnInfoTriggerExited();
    else if (auto* entered = ViewBehind(other, TWConstant::CONS_INTERACTION_TRIGGER))
        entered->OnInteractionTriggerExited();
}

} // namespace ZOLT::TWGame::PlayRoom

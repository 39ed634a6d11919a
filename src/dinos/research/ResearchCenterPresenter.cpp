/*
 * Signals from afar that a bench has finished or that the backpack holds fossils, and moves those
 * fossils into the warehouse when the player reaches the door. Entering the interaction trigger
 * either opens the dialog at once, or flies the fossils in and leaves the opening to the flight's
 * callback. The move into the warehouse does not wait for the flight.
 */
#include "dinos/research/ResearchCenterPresenter.h"

#include "app/GameCenter.h"
#include "app/ui/DialogManager.h"
#include "dinos/research/BackpackManager.h"
#include "dinos/research/ResearchCenterBillboardPresenter.h"
#include "dinos/research/ResearchCenterDialog.h"
#include "dinos/research/ResearchCreatureManager.h"
#include "economy/facilities/RevenueBillBord.h"
#include "visitors/avatar/PlayerPresenter.h"

#include <algorithm>

namespace TWGame {

using ResearchModel::WorkbenchModel;

namespace {

bool AnyBench(bool (WorkbenchModel::*test)() const) {
    return std::ranges::any_of(Research().CurrentWorkbenchModels(), test);
}

} // namespace

void ResearchCenterPresenter::FixedUpdate() {
    if (bubbleRefresh_.IsDue() && IsStanding())
        RefreshResidentBubble();
}

void ResearchCenterPresenter::RefreshResidentBubble() const {
    billboardPresenter->geneBubble->SetActive(AnyBench(&WorkbenchModel::IsFinished));
    billboardPresenter->fossilBubble->SetActive(!Park().backpackManager->CurrentFossilModels().empty());
}

void ResearchCenterPresenter::OnInfoTriggerEntered() {
    BaseConsFunctionPresenter::OnInfoTriggerEntered();
    billboardPresenter->newDiscovery->SetActive(AnyBench(&WorkbenchModel::IsFinished));
    billboardPresenter->cloneState->SetActive(AnyBench(&WorkbenchModel::IsBusy));
    ShowNamedBillboard(*billboardPresenter->billBord);
}

void ResearchCenterPresenter::OnInfoTriggerExited() {
    BaseConsFunctionPresenter::OnInfoTriggerExited();
    billboardPresenter->billBord->Dismiss();
    RefreshResidentBubble();
}

void ResearchCenterPresenter::OnInteractionTriggerEntered() {
    BaseConsFunctionPresenter::OnInteractionTriggerEntered();
    if (!IsStanding())
        return;
    // This counts known kinds alone. A backpack of nothing but unknown kinds would start no
    // flight, and so have no callback to open the dialog, which is why it opens here.
    if (Park().backpackManager->StorageFossilMetaModelTuple().empty()) {
        Dialogs().GetResearchCenterDialog().Show();
        return;
    }
    // The flight reads the backpack's list, which DealGainGoods empties, so it has to come first.
    FlyFossilsIn();
    DealGainGoods();
}

void ResearchCenterPresenter::OnInteractionTriggerExited() {
    BaseConsFunctionPresenter::OnInteractionTriggerExited();
    if (!IsStanding())
        return;
    if (auto* dialog = Dialogs().Loaded<ResearchCenterDialog>())
        dialog->Dismiss();
    RefreshResidentBubble();
}

void ResearchCenterPresenter::FlyFossilsIn() {
    // The player may have left, or the presenter may be gone, by the time this runs, so both are
    // tested then. Each flight is given it, and Show copes with a dialog that is already showing.
    const auto openIfStillHere = [self = Ref(*this)] {
        if (self && self->PlayerIsInInteractionTrigger)
            Dialogs().GetResearchCenterDialog().Show();
    };
    for (const FossilModel& fossil : Park().backpackManager->CurrentFossilModels()) {
        if (const FossilMetaModel* kind = Research().KindOf(fossil)) {
            Park().PlayerPresenter().PlayCollectionAnimation(kind->Model, &billboardPresenter->GetObject(),
                                                             CollectionType::Custom, 1, openIfStillHere, false);
        }
    }
}

void ResearchCenterPresenter::DealGainGoods() {
    BackpackManager& backpack = *Park().backpackManager;
    // The warehouse copies straight from the backpack's own list, so the clearing must come after.
    Research().PutFossilInWareHouse(backpack.CurrentFossilModels());
    backpack.ClearFossils();
    RefreshResidentBubble();
}

} // namespace TWGame

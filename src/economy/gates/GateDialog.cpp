/*
 * Fills the upgrade dialog with a ticket gate's figures and passes purchases on to the gate
 * manager. A repaint reads the current and the next table row, shows their differences as gains,
 * and then updates the gate's own card.
 */
#include "economy/gates/GateDialog.h"

#include "app/helpers/TwHelper.h"
#include "economy/gates/GatePresenter.h"
#include "economy/gates/TicketGateManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace TWGame {
namespace {

// A gain of zero or less hides its label.
void ShowGain(Text& label, std::int64_t gain, const std::string& sign = "") {
    label.GetObject().SetActive(gain > 0);
    label.SetText(sign + TwHelper::DisplayCoin(gain));
}

} // namespace

GateDialog& GateDialog::Initialize(std::string consID) {
    SetBuilding(std::move(consID));
    return *this;
}

void GateDialog::RefreshInfo() {
    const TicketGateMetaModel* current = Gates().ItemMetaModel(BuildingID());
    // The manager has no row for a building that is no gate.
    if (!current)
        return;
    const TicketGateMetaModel* next = Gates().NextItemModel(current);
    ShowLevel(*current, next, Gates().WatchedADCount());
    visitPriceLabel->SetText(TwHelper::DisplayCoin(current->BasicPrice()));
    coinCapacityLabel->SetText(TwHelper::DisplayCoin(current->CoinCapacity));
    // A basic price of 10 that becomes 15 shows a gain of 5. At the top level both gains are 0 and
    // disappear.
    ShowGain(*visitPriceAdditionLabel, next ? next->BasicPrice() - current->BasicPrice() : 0, "+");
    ShowGain(*coinCapacityAdditionLabel, next ? next->CoinCapacity - current->CoinCapacity : 0);
    // The gate's card stays up behind the dialog: an upgrade shows on it at once.
    for (const GatePresenter* gate : Engine::Service<Engine::World>().FindAll<GatePresenter>())
        if (gate->ConstructionID() == BuildingID())
            gate->RefreshLevel();
}

bool GateDialog::UpgradeWithDiamonds() {
    return Gates().TryUpgradeTicketGateWithDiamond(BuildingID());
}

void GateDialog::UpgradeByWatchingAd() {
    // There is no result to return here: once the ad is rewarded, the manager counts it and
    // refreshes this dialog.
    Gates().TryUpgradeTicketGateByWatchAD(BuildingID());
}

} // namespace TWGame

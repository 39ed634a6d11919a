#include "economy/gates/GateDialog.h"

#include "app/helpers/TwHelper.h"
#include "economy/gates/TicketGateManager.h"
#include "engine/ui/Text.h"

namespace TWGame {
namespace {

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
    if (!current)
        return;
    const TicketGateMetaModel* next = Gates().NextItemModel(current);
    ShowLevel(*current, next, Gates().WatchedADCount());
    visitPriceLabel->SetText(TwHelper::DisplayCoin(current->BasicPrice()));
    coinCapacityLabel->SetText(TwHelper::DisplayCoin(current->CoinCapacity));
    ShowGain(*visitPriceAdditionLabel, next ? next->BasicPrice() - current->BasicPrice() : 0, "+");
    ShowGain(*coinCapacityAdditionLabel, next ? next->CoinCapacity - current->CoinCapacity : 0);
}

bool GateDialog::UpgradeWithDiamonds() {
    return Gates().TryUpgradeTicketGateWithDiamond(BuildingID());
}

void GateDialog::UpgradeByWatchingAd() {
    Gates().TryUpgradeTicketGateByWatchAD(BuildingID());
}

} // namespace TWGame

/*
 * Connects a ticket gate's triggers to its card, its bubbles, the collection of its fares and the
 * upgrade dialog. The outer trigger shows and hides the card. The inner one collects when the
 * store holds something and opens the dialog otherwise; after a collection, the dialog follows the
 * animation. Levels come from the gate manager and takings from the revenue manager, so the view
 * keeps no copy of either.
 */
#include "economy/gates/GatePresenter.h"

#include "app/GameCenter.h"
#include "app/NotificationCenter.h"
#include "app/helpers/TwHelper.h"
#include "app/ui/DialogManager.h"
#include "economy/facilities/RevenueBillBord.h"
#include "economy/gates/GateBillboardPresenter.h"
#include "economy/gates/GateDialog.h"
#include "economy/gates/TicketGateManager.h"
#include "economy/ledger/LevelManager.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "engine/nav/NavSurface.h"
#include "engine/ui/Text.h"
#include "visitors/guide/ArrowGuideManager.h"
#include "world/constructions/ConstructionItemModel.h"

namespace TWGame {
namespace {

constexpr double kBuildLanesAfterSeconds = 2;
constexpr int kLevelToSuggestUpgrades = 7;

} // namespace

void GatePresenter::Start() {
    After(*this, kBuildLanesAfterSeconds, [this] { NeedBuildNavMesh(); });
    Bus().AddObserver(*this, Notification::BuffStatusChanged, [this] {
        // The check has to come first, because reading the fare of a gate that is not in play
        // would create its entry in the manager.
        if (IsStanding())
            RefreshFare();
    });
}

void GatePresenter::FixedUpdate() {
    if (bubbleRefresh_.IsDue() && IsStanding())
        RefreshResidentBubble();
}

void GatePresenter::OnInfoTriggerEntered() {
    BaseConsFunctionPresenter::OnInfoTriggerEntered();
    if (!IsStanding())
        return;
    // The rows are filled before the panel appears, so it does not open with old figures.
    RefreshBillboard();
    billboardPresenter->billBord->SetTitleWithKey(CurrentItemModel()->MetaData.DisplayKey).Show();
}

void GatePresenter::OnInfoTriggerExited() {
    BaseConsFunctionPresenter::OnInfoTriggerExited();
    billboardPresenter->billBord->Dismiss();
}

void GatePresenter::OnInteractionTriggerEntered() {
    BaseConsFunctionPresenter::OnInteractionTriggerEntered();
    if (!IsStanding())
        return;
    const ConsFunctionStoredModel* store = Revenue().GoodsStoredModel(ConstructionID());
    // Diamonds alone are enough to collect. A missing store counts as an empty one.
    if (store && (store->Coin() > 0 || store->Diamond > 0))
        Collect();
    else
        OpenDialog();
}

void GatePresenter::OnInteractionTriggerExited() {
    BaseConsFunctionPresenter::OnInteractionTriggerExited();
    if (auto* dialog = Dialogs().Loaded<GateDialog>())
        dialog->Dismiss();
}

void GatePresenter::NeedBuildNavMesh() const {
    meshSurface->Build();
}

void GatePresenter::RefreshResidentBubble() const {
    const ConsFunctionStoredModel* store = Revenue().GoodsStoredModel(ConstructionID());
    if (!store)
        return;
    const bool hasEarnings = IsWorthCollecting(store->Coin(), CurrentItemMetaModel().CoinCapacity);
    const bool suggestsUpgrade =
        Gates().IsTicketGateUpgradeEnable(ConstructionID()) && Park().levelManager->Level() >= kLevelToSuggestUpgrades;
    billboardPresenter->coinParticle->SetActive(hasEarnings);
    // The two bubbles exclude each other, and earnings win over the hint to upgrade.
    billboardPresenter->upgradeParticle->SetActive(!hasEarnings && suggestsUpgrade);
}

void GatePresenter::RefreshBillboard() const {
    const ConsFunctionStoredModel* store = Revenue().GoodsStoredModel(ConstructionID());
    if (!store)
        return;
    const TicketGateMetaModel& level = CurrentItemMetaModel();
    RefreshFare();
    billboardPresenter->billBord->SetLevel(level.Level).SetStore(store->Coin(), level.CoinCapacity, store->Diamond);
}

void GatePresenter::RefreshLevel() const {
    if (!IsStanding())
        return;
    RefreshFare();
    // The store's rows are not touched here, so a level bought in the dialog changes only the
    // level and the fare.
    billboardPresenter->billBord->SetLevel(CurrentItemMetaModel().Level);
}

const TicketGateMetaModel& GatePresenter::CurrentItemMetaModel() const {
    // Ask this for a gate only: the manager answers null for other buildings, and the result is
    // dereferenced.
    return *Gates().ItemMetaModel(ConstructionID());
}

void GatePresenter::RefreshFare() const {
    billboardPresenter->fareText->SetText(TwHelper::DisplayCoin(CurrentItemMetaModel().TicketRates()));
}

void GatePresenter::Collect() {
    // Must precede DealGainGoods: the animation flies the counts recorded on the panel, so they
    // have to be taken while the store still holds them.
    RefreshBillboard();
    DealGainGoods();
    // At once: by the end of the animation the store may have earned again.
    ArrowGuideManager& guide = *Park().arrowGuideManager;
    // Only the first gate completes this guide step.
    if (ConstructionID() == TicketGateManager::kFirstGateID && guide.NeedShow(ArrowGuideManager::GUIDE_10))
        guide.TryDismissGuide(ArrowGuideManager::GUIDE_10);
    // The first callback runs when the coin bar is empty and updates the bubbles; the second runs
    // when the flight has ended.
    billboardPresenter->billBord->PlayDealGoodsAnim([this] { RefreshResidentBubble(); },
                                                    [this] {
                                                        // The avatar may have left during the flight. The
                                                        // exit that dismisses the dialog would then be past,
                                                        // and a dialog opened now would stay up.
                                                        if (PlayerIsInInteractionTrigger)
                                                            OpenDialog();
                                                    });
}

void GatePresenter::OpenDialog() const {
    Dialogs().GetGateDialog().Initialize(ConstructionID()).Show();
}

} // namespace TWGame

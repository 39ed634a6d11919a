/*
 * Runs the view of a shop that earns: a fare and an earnings bubble refreshed at a steady pace,
 * and a billboard filled when the avatar comes near. Stepping into the interaction trigger
 * collects the store. Both displays read the store and the functional model afresh each time, so
 * nothing is cached here.
 */
#include "economy/facilities/BusinessConsPresenter.h"

#include "app/helpers/TwHelper.h"
#include "economy/facilities/RevenueBillBord.h"
#include "economy/facilities/RevenueConstructionBillboardPresenter.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "engine/ui/Text.h"
#include "world/constructions/ConstructionItemModel.h"

namespace ZOLT::Game::PlayRoom {

using namespace ::TWGame;

void BusinessConsPresenter::FixedUpdate() {
    if (bubbleRefresh_.IsDue() && IsStanding())
        RefreshResidentBubble();
}

void BusinessConsPresenter::OnInfoTriggerEntered() {
    BaseConsFunctionPresenter::OnInfoTriggerEntered();
    // The base has already run, so the trigger flag and the observer are set even for a shop
    // without a billboard.
    if (!billboardPresenter)
        return;
    // A shop that has only just been built has not had its first refresh, and would show no price.
    RefreshResidentBubble();
    RefreshBillboard();
    ShowNamedBillboard(*billboardPresenter->billBord);
}

void BusinessConsPresenter::OnInfoTriggerExited() {
    BaseConsFunctionPresenter::OnInfoTriggerExited();
    if (billboardPresenter)
        billboardPresenter->billBord->Dismiss();
}

void BusinessConsPresenter::OnInteractionTriggerEntered() {
    BaseConsFunctionPresenter::OnInteractionTriggerEntered();
    // The billboard takes its figures before the goods are collected, so it holds the amount that
    // was waiting when its animation starts. The bubble is left to the animation's callback.
    RefreshBillboard();
    DealGainGoods();
    if (billboardPresenter)
        billboardPresenter->billBord->PlayDealGoodsAnim([this] { RefreshResidentBubble(); });
}

void BusinessConsPresenter::RefreshResidentBubble() {
    const ConsFunctionStoredModel* store = CurrentFunctionModel();
    // The message is logged for a missing store as well as for a missing billboard.
    if (!store || !billboardPresenter) {
        Log::Info("请修复: {}未绑定BillboardPresenter", ConstructionID());
        return;
    }
    // A building that has a store is taken to have a functional model as well.
    const CFunctionalModel& function = CurrentItemModel()->MetaData.FunctionalModel.value();
    billboardPresenter->fareText->SetText(TwHelper::DisplayCoin(function.Rate));
    // The bubble shows from a twentieth of the capacity: with room for 1000 coins, from 50.
    billboardPresenter->coinParticle->SetActive(IsWorthCollecting(store->Coin(), function.MaxGains()));
}

void BusinessConsPresenter::RefreshBillboard() {
    const ConsFunctionStoredModel* store = CurrentFunctionModel();
    // Returns without a message, as collecting also comes through here for views that have no
    // billboard.
    if (!store || !billboardPresenter)
        return;
    const CFunctionalModel& function = CurrentItemModel()->MetaData.FunctionalModel.value();
    billboardPresenter->billBord->SetStore(store->Coin(), function.MaxGains(), store->Diamond);
}

const ConsFunctionStoredModel* BusinessConsPresenter::CurrentFunctionModel() const {
    return Revenue().GoodsStoredModel(ConstructionID());
}

} // namespace ZOLT::Game::PlayRoom

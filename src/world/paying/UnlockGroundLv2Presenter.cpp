/*
 * Takes coins for the second level of a ground while the avatar stays on its upgrade board. The
 * volume gives the ground's id, and the id gives both the view and the model. TakesCoins is the
 * guard for the payment: once it has passed, the stay handler uses the view and the model without
 * testing them again.
 */
#include "world/paying/UnlockGroundLv2Presenter.h"

#include "app/GameCenter.h"
#include "app/Tags.h"
#include "economy/ledger/CoinManager.h"
#include "engine/physics/Collider.h"
#include "world/grounds/GroundItemPresenter.h"
#include "world/grounds/GroundManager.h"
#include "world/paying/VolumeOwner.h"
#include "world/scene/GroundObjManager.h"

namespace TWGame {

namespace {

std::string GroundOf(const Collider& volume) {
    return VolumeOwner::Ground(volume, TWConstant::GROUND_TO_LV2_TRIGGER_TAG, VolumeOwner::kUpgradeBoardDepth,
                               "UnlockGroundLv2Presenter");
}

} // namespace

bool UnlockGroundLv2Presenter::TakesCoins(const Collider& volume) const {
    const std::string id = GroundOf(volume);
    const GroundItemPresenter* view = id.empty() ? nullptr : Park().groundObjManage->GroundItemPresenterForGID(id);
    // A view in the middle of an animation takes no coins, and the stay then ends before the base
    // class hears of it. The model is read without a null test, so a ground that has a view must
    // also have a model.
    return view && !view->IsAnimating() && Park().groundManager->ItemModel(id)->IsUpgradable();
}

void UnlockGroundLv2Presenter::OnTriggerEnter(Collider& volume) {
    if (const std::string id = GroundOf(volume); !id.empty()) {
        Touch(volume);
        EnterBoard(id, volume);
    }
}

void UnlockGroundLv2Presenter::OnTriggerStay(Collider& volume) {
    if (!TakesCoins(volume))
        return;
    const std::string id = GroundOf(volume);
    if (!MayPay(volume))
        return PauseBoard(id);
    if (PassesBy(volume))
        return CoastBoard(id);
    GroundItemPresenter* view = Park().groundObjManage->GroundItemPresenterForGID(id);
    GroundItemModel& ground = *Park().groundManager->ItemModel(id);
    const std::int64_t coin = NextPayment(id, volume, ground.RemainingUpgradePrice(), ground.UpgradeL2Price);
    Park().coinManage->ConsumeCoinForUpgradeGroundToLv2(coin, ground);
    // The level is read after the coins are consumed, so this tells whether that payment completed
    // the upgrade. Until then the view is refreshed after each payment.
    if (ground.IsAtMaxLevel())
        PaidOff(id, volume);
    else
        view->RefreshStatus();
}

void UnlockGroundLv2Presenter::OnTriggerExit(Collider& volume) {
    Untouch(volume);
    LeaveBoard(GroundOf(volume));
}

} // namespace TWGame

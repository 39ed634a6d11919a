/*
 * Takes coins for a closed ground while the avatar stays on its board, and has the ground shown
 * once the price is paid. Each handler works out the board afresh from the volume, so no board is
 * stored here, and reports the visit to the base class. A stay must pass three gates in this order
 * before a payment is drawn: the ground takes coins, paying is allowed, and the avatar is not just
 * passing by.
 */
#include "world/paying/UnLockGroundPresenter.h"

#include "app/GameCenter.h"
#include "app/Tags.h"
#include "app/telemetry/Tracker.h"
#include "economy/ledger/CoinManager.h"
#include "engine/physics/Collider.h"
#include "world/grounds/GroundItemPresenter.h"
#include "world/grounds/GroundManager.h"
#include "world/paying/VolumeOwner.h"
#include "world/scene/GroundObjManager.h"

namespace TWGame {

namespace {

/// A board that opens a ground. It lies on the origin, in a group named after the side on which the target lies.
struct Board {
    GroundItemModel* origin = nullptr;
    GroundItemModel* target = nullptr;
    std::string side;
};

/// Its target is null for any other volume.
Board BoardOf(const Collider& volume) {
    const std::string originID = VolumeOwner::Ground(volume, TWConstant::UNLOCK_GROUND_TRIGGER_TAG,
                                                     VolumeOwner::kOpeningBoardDepth, "UnLockGroundPresenter");
    // Returns before the parent's name is read, because only an opening board is known to lie in a
    // group named after a side.
    if (originID.empty())
        return {};
    GroundManager& grounds = *Park().groundManager;
    const std::string& side = volume.GetObject().Parent()->Name();
    return {grounds.ItemModel(originID), grounds.ItemModel(originID, side), side};
}

} // namespace

bool UnLockGroundPresenter::TakesCoins(const Collider& volume) const {
    const GroundItemModel* target = BoardOf(volume).target;
    return target && !target->IsUnlocked() && Park().groundManager->MayBePaidFor(*target);
}

bool UnLockGroundPresenter::OffersCoinsOnEntry(const Collider& volume) const {
    const GroundItemModel* target = BoardOf(volume).target;
    return target && Park().groundManager->MayBePaidFor(*target);
}

void UnLockGroundPresenter::OnTriggerEnter(Collider& volume) {
    if (const GroundItemModel* target = BoardOf(volume).target) {
        Touch(volume);
        EnterBoard(target->GroundID, volume);
    }
}

void UnLockGroundPresenter::OnTriggerStay(Collider& volume) {
    if (!TakesCoins(volume))
        return;
    const auto [origin, target, side] = BoardOf(volume);
    const std::string& id = target->GroundID;
    if (!MayPay(volume))
        return PauseBoard(id);
    if (PassesBy(volume))
        return CoastBoard(id);
    const std::int64_t coin = NextPayment(id, volume, target->RemainingUnlockPrice(), target->UnlockPrice);
    Park().coinManage->ConsumeCoinForUnlockGroundLv1(coin, *target);
    Park().groundObjManage->GroundItemPresenterForGID(origin->GroundID)->RefreshPriceBoardStatus();
    // The lock is read again after the coins are consumed, as they may have been the last ones
    // needed. While part of the price is left, the stay ends here and a later one pays on.
    if (target->IsLocked())
        return;
    PaidOff(id, volume);
    // The scene finds the target again as the neighbour of the origin, so it is given the origin
    // and the side, not the target.
    Park().groundObjManage->UnlockAndShowGroundItem(*origin, side, true);
    Tracker::Send("ground", "lv1", "unlock", {.extra = {{"ground_id", id}}});
}

void UnLockGroundPresenter::OnTriggerExit(Collider& volume) {
    Untouch(volume);
    // The lock is not tested here, so a board whose ground was paid off during the visit still
    // gets its LeaveBoard.
    if (const GroundItemModel* target = BoardOf(volume).target)
        LeaveBoard(target->GroundID);
}

} // namespace TWGame

/*
 * Lends out one billboard, made from a prefab on demand and attached to whichever object asked
 * last.
 */
#include "world/billboards/BillBoardManager.h"

#include "engine/assets/Assets.h"
#include "world/billboards/BaseBillBoard.h"

namespace TWGame {

BaseBillBoard& BillBoardManager::SharedBillBoard() {
    if (!baseBillBoard_)
        baseBillBoard_ = Instantiate(baseBillBoardPrefab).Require<BaseBillBoard>();
    return *baseBillBoard_;
}

BaseBillBoard& BillBoardManager::GetBaseBillBoard(Object& parent) {
    BaseBillBoard& billBoard = SharedBillBoard();
    // The move takes it from its previous parent, so it serves one place at a time.
    billBoard.GetObject().SetParent(&parent).SetPosition(parent.Position());
    return billBoard;
}

} // namespace TWGame

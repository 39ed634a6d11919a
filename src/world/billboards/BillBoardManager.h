#pragma once

#include "app/Prelude.h"
#include "app/SingletonMono.h"

#include <string>

namespace TWGame {

class BaseBillBoard;

/// Keeps one plain billboard that can be moved over anything that has none of its own.
class BillBoardManager : public SingletonMono<BillBoardManager> {
public:
    std::string baseBillBoardPrefab = "Prefabs/BaseBillBoard";

    /// Made on first use, and again if it has been destroyed.
    BaseBillBoard& SharedBillBoard();
    /// The shared billboard, moved to `parent`.
    BaseBillBoard& GetBaseBillBoard(Object& parent);

private:
    Ref<BaseBillBoard> baseBillBoard_;
};

} // namespace TWGame

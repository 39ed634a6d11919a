/*
 * Derives a fossil's cloning state from its stored end time and the present clock, so nothing has
 * to be updated while it clones.
 */
#include "dinos/research/FossilModel.h"

#include "app/Prelude.h"
#include "app/net/BaseUtilities.h"

#include <algorithm>

namespace TWGame {

FossilModel::FossilCloningStatus FossilModel::CurrentCloningStatus() const {
    if (EndCloningTSUseMS <= 0)
        return FossilCloningStatus::NotCloningYet;
    // Exactly 0 left already counts as Finished.
    return MillisecondsLeft() > 0 ? FossilCloningStatus::Cloning : FossilCloningStatus::Finished;
}

std::int64_t FossilModel::MillisecondsLeft() const {
    return std::max<std::int64_t>(EndCloningTSUseMS, 0) - BaseUtilities::GetTimestampInMS();
}

} // namespace TWGame

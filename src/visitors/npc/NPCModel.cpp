/*
 * Tracks a visitor's progress as doneIndex, the last finished step, so the current step is the one
 * after it and -1 means that none is done.
 */
#include "visitors/npc/NPCModel.h"

#include "engine/core/Uuid.h"

namespace TWGame {

NPCModel::NPCModel(const NPCMetaData& kind, Level level)
    : ID(NewUuid()), MetaData(&kind), level(level), LatestMovingTs(Time::Now()) {}

const NPCModel::PurposeModel* NPCModel::CurrentPurposeModel() const {
    return doneIndex + 1 < std::ssize(purposes) ? &purposes[doneIndex + 1] : nullptr;
}

void NPCModel::ChangeStatus(PurposeStatus status) {
    // Setting off while already on the move keeps the old clock.
    if (status == PurposeStatus::Move && CurrentPurposeStatus != PurposeStatus::Move)
        LatestMovingTs = Time::Now();
    if (status == PurposeStatus::Done)
        ++doneIndex;
    CurrentPurposeStatus = status;
}

void NPCModel::ForceChangeToLeaveStatus() {
    // With CheckIn, stop, stop, Leave, Over and the first stop current, doneIndex goes from 0 to 2
    // and Leave is next.
    while (CurrentPurposeModel() && !CurrentPurposeModel()->IsOnTheWayOut()) {
        ++doneIndex;
        CurrentPurposeStatus = PurposeStatus::Move;
    }
}

} // namespace TWGame

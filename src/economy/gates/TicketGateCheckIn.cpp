// The visitors' way through the gates. No coins change hands here: the fares accrue from the flow of visitors.
#include "app/Layers.h"
#include "economy/gates/CheckIn.h"
#include "economy/gates/TicketGateManager.h"
#include "engine/core/Random.h"
#include "engine/nav/NavAgent.h"
#include "visitors/npc/NPCPresenter.h"

namespace TWGame {
namespace {

constexpr float kLaneY = 3.0927f;

// The stations along a lane, and along the way out.
constexpr float kQueueZ = 8.2f;
constexpr float kCheckInZ = 11;
constexpr float kThroughZ = 15;
constexpr float kLeaveStartZ = 17;
constexpr float kLeaveEndZ = 8;

constexpr float kWayOutEastX = -1.2f;
constexpr float kWayOutWidth = 4.4f;

// Timed from the arrival at the check-in point, independently of the progress bar.
constexpr float kCheckInSeconds = 3;
constexpr float kQueueRadius = 1; // keeps those in line apart
constexpr float kStrollRadius = 0.5f;

/// Straight on from the point of the visitor's step.
void WalkAlongLane(NPCPresenter& visitor, float z, NPCPresenter::Callback onArrival) {
    const NPCModel::PurposeModel* step = visitor.CurrentPurposeModel();
    // Without a current step there is no lane to follow: the visitor gets no order to walk and
    // onArrival does not run.
    if (!step)
        return;
    // Only z changes, which keeps the visitor in its lane: from the queue at z 8.2 it goes on to z
    // 11 with the same x.
    const Vec3 spot = step->Destination.Position;
    visitor.WalkTo({spot.x, spot.y, z}, std::move(onArrival));
}

void DealNPCPaid(NPCPresenter& visitor) {
    WalkAlongLane(visitor, kThroughZ, &NPCPresenter::FinishStep);
    // Halves the radius of 1 that the visitor was given for the queue.
    visitor.Agent->radius = kStrollRadius;
    visitor.DisableAnimationAudioSource();
}

void OnCheckInNpcEnter(NPCPresenter& visitor) {
    CheckIn::StandAndPay(visitor);
    // Undoes the switch to the entry mesh made in OnNpcEnteredQueue.
    CheckIn::SetAgentType(visitor, AgentTypes::kHumanoid);
    After(visitor, kCheckInSeconds, [&visitor] { DealNPCPaid(visitor); });
}

} // namespace

TicketGateTag TicketGateManager::ChooseRandomTag() const {
    // Weights the gates by their lanes. With gates of 2 and 3 lanes, draws 1 and 2 choose the
    // first, and draws 3 to 5 the second: a draw of 4 drops to 2, then to -1.
    int draw = Service<Random>().Range(1, TotalCheckInCount() + 1);
    for (const auto& [key, gate] : ticketGateModels_) {
        draw -= SingleGateCheckInCount(key);
        if (draw <= 0)
            return ChooseTagWithFunctionKey(key);
    }
    // With no gate in play the loop has nothing to visit, and visitors are sent to the first gate.
    return TicketGateTag::Gate1;
}

NPCModel::DestinationModel TicketGateManager::OnJudgeNpcPrepareQueueDestinationModel() const {
    const TicketGateTag tag = ChooseRandomTag();
    // The gate is drawn first and then one of its lanes, whose x the later stations keep.
    const float x = Service<Random>().Pick(LanesOf(tag));
    return {std::string(ToDescription(tag)), {x, kLaneY, kQueueZ}};
}

Vec3 TicketGateManager::LeaveStartPosition() {
    // Spreads the visitors westwards: a random value of 0 gives x -1.2, and 1 gives -5.6.
    return {Service<Random>().Value() * -kWayOutWidth + kWayOutEastX, kLaneY, kLeaveStartZ};
}

void TicketGateManager::OnNpcEnteredQueue(NPCPresenter& visitor) {
    // The entry mesh and the wider radius apply until the visitor has checked in and paid.
    CheckIn::SetAgentType(visitor, AgentTypes::kNpcEnter);
    visitor.Agent->radius = kQueueRadius;
    WalkAlongLane(visitor, kCheckInZ, OnCheckInNpcEnter);
}

void TicketGateManager::OnNPCNeedExit(NPCPresenter& visitor) {
    // Leaves along the x of its current step, so visitors keep the spread they started with.
    WalkAlongLane(visitor, kLeaveEndZ, &NPCPresenter::FinishStep);
}

} // namespace TWGame

/*
 * Runs a ride as a cycle of four phases, driven by a repeating tick. Each visitor passes through
 * four lists: waiting at the entrance, boarding, riding, and waiting to be set down. A phase
 * function does its work on every tick and reports when its phase is over, and Tick then moves the
 * status on and restarts the phase's time. The lines at the entrance and exit move only while the
 * status is Preparing, one visitor from each per tick.
 */
#include "economy/rides/BaseEntertainmentManager.h"

#include "app/GameCenter.h"
#include "app/Layers.h"
#include "economy/gates/CheckIn.h"
#include "economy/management/ManagementCenterManager.h"
#include "economy/revenue/ConsFunctionManager.h"
#include "visitors/npc/NPCPresenter.h"

#include <iterator>
#include <utility>

namespace TWGame {
namespace {

constexpr double kFirstTickSeconds = 1;
constexpr double kBoardingSeconds = 2; // from checking in until the visitor is aboard
constexpr int kRidersToStartClock = 2;

void LeaveTip(NPCPresenter& visitor) {
    const NPCMetaData& kind = *visitor.NpcModel->MetaData;
    const NPCModel::PurposeModel* step = visitor.NpcModel->CurrentPurposeModel();
    // The tip goes to the building that the visitor's current step names, so without a step there
    // is nowhere to put it.
    if (!kind.IsSeniorTourist() || !step)
        return;
    Revenue().IncreaseDiamondForConsID(step->Destination.Name, kind.DrawDiamondTip());
}

void GoAboard(NPCPresenter& visitor) {
    visitor.DisableAnimationAudioSource();
    // Being inactive is what marks a visitor as aboard: VisitorsAboard tests for it, and
    // OnNPCNeedExit undoes it.
    visitor.GetObject().SetActive(false);
    CheckIn::SetAgentType(visitor, AgentTypes::kHumanoid);
}

/// Null when the line is empty, or its first visitor has gone.
NPCPresenter* TakeFirst(BaseEntertainmentManager::Visitors& line) {
    if (line.empty())
        return nullptr;
    NPCPresenter* first = line.front().Get();
    // The entry is removed even if its visitor has gone, so it costs the line one turn and cannot
    // block it.
    line.pop_front();
    return first;
}

} // namespace

void BaseEntertainmentManager::Awake() {
    Every(*this, kFirstTickSeconds, NPCExitInterval(), [this] { Tick(); });
}

void BaseEntertainmentManager::OnNpcEnteredQueue(NPCPresenter& visitor) {
    CheckIn::SetAgentType(visitor, AgentTypes::kEntertainmentEnter);
    // Whether there is room is judged on arrival and not here, since the phase may change during
    // the walk.
    visitor.WalkTo(EntranceEndPosition(), [this](NPCPresenter& arrived) { OnCheckInNpcEnter(arrived); });
}

void BaseEntertainmentManager::OnCheckInNpcEnter(NPCPresenter& visitor) {
    // MoveLines sends waiting visitors through here again, so one that still finds no room goes
    // back to the end of the line.
    if (status_ != EntertainmentStatus::Preparing || IsFull()) {
        visitor.PlayAnim(NPCPresenter::AnimationState::Idle);
        prepareToEnter_.emplace_back(visitor);
        return;
    }
    // The seat is taken before the visitor pays or disappears, so that IsFull counts it at once.
    prepareToPlay_.emplace_back(visitor);
    CheckIn::StandAndPay(visitor, [&visitor] { LeaveTip(visitor); });
    After(visitor, kBoardingSeconds, [&visitor] { GoAboard(visitor); });
}

void BaseEntertainmentManager::OnNPCNeedExit(NPCPresenter& rider) const {
    // The rider is moved while still hidden, so it does not appear where it boarded.
    rider.GetObject().SetPosition(ExitPosition()).SetActive(true);
    rider.FinishStep();
}

int BaseEntertainmentManager::AccommodateNPCTotalCount() const {
    return BasicsNPCCount() + Park().managementCenterManager->CurrentBonus(AbilityType::EntertainmentMaxNPC).Bonus;
}

std::vector<NPCPresenter*> BaseEntertainmentManager::VisitorsAboard() const {
    std::vector<NPCPresenter*> aboard;
    // Those who have been aboard longest come first. Visitors who have a seat but are still
    // checking in are active, and are left out.
    for (const Visitors* list : {&prepareToExit_, &playing_, &prepareToPlay_}) {
        for (const Ref<NPCPresenter>& visitor : *list) {
            if (visitor && !visitor->GetObject().IsActiveSelf())
                aboard.push_back(visitor.Get());
        }
    }
    return aboard;
}

bool BaseEntertainmentManager::IsFull() const {
    return std::ssize(prepareToPlay_) >= AccommodateNPCTotalCount();
}

void BaseEntertainmentManager::Tick() {
    using enum EntertainmentStatus;
    const auto passOn = [this](bool isOver, EntertainmentStatus next) {
        if (!isOver)
            return;
        status_ = next;
        latestChangeStatusTime_ = Time::Now();
    };
    switch (status_) {
    case Preparing:
        passOn(CloseBoarding(), PlayingPreparing);
        break;
    case PlayingPreparing:
        passOn(Depart(), Playing);
        break;
    case Playing:
        passOn(ComeToRest(), PlayingFinished);
        break;
    case PlayingFinished:
        passOn(ReleaseRiders(), Preparing);
        break;
    }
    if (status_ == Preparing)
        MoveLines();
}

bool BaseEntertainmentManager::CloseBoarding() {
    // The clock starts at the first tick that finds two riders. If that is at 100 seconds and the
    // wait is 30, boarding closes at the first tick after 130, or sooner if the ride fills.
    if (!boardingSince_ && std::ssize(prepareToPlay_) >= kRidersToStartClock)
        boardingSince_ = Time::Now();
    return IsFull() || (boardingSince_ && Time::Now() - *boardingSince_ > MinPreparingDeltaTime());
}

bool BaseEntertainmentManager::Depart() {
    if (!HasLasted(PlayingBeforeTime()))
        return false;
    // The boarding list must be left empty, because its size is the number of seats taken in the
    // next cycle.
    playing_ = std::exchange(prepareToPlay_, {});
    for (const Ref<NPCPresenter>& rider : playing_) {
        if (rider)
            rider->GetObject().SetActive(false);
    }
    StartPlaying();
    return true;
}

bool BaseEntertainmentManager::ComeToRest() {
    if (!HasLasted(PlayDuration()))
        return false;
    EndPlaying();
    return true;
}

bool BaseEntertainmentManager::ReleaseRiders() {
    boardingSince_.reset();
    if (!HasLasted(PlayingAfterTime()))
        return false;
    // Behind any riders of the cycle before, for whom a ride that filled at once had no time.
    prepareToExit_.insert(prepareToExit_.end(), playing_.begin(), playing_.end());
    playing_.clear();
    return true;
}

void BaseEntertainmentManager::MoveLines() {
    if (NPCPresenter* visitor = TakeFirst(prepareToEnter_))
        OnCheckInNpcEnter(*visitor);
    // Riders of the last cycle leave while new ones board. Ten riders need ten ticks, about 5
    // seconds at the default interval.
    if (NPCPresenter* rider = TakeFirst(prepareToExit_))
        OnNPCNeedExit(*rider);
}

} // namespace TWGame

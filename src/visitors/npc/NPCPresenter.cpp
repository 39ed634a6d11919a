/*
 * Takes one visitor along its route by polling. Start sets it off and starts two repeating checks:
 * one looks for arrival, or for a visitor that is stuck, while the status is Move; the faster one
 * waits for the point given to WalkTo while the status is DoSomething. Arrive hands a stop over to
 * DoSomething, and FinishStep leads on to the next step. Finish destroys the object and reports to
 * NPCManager. RefreshModel has to come before Start, which sets up nothing without a model.
 */
#include "visitors/npc/NPCPresenter.h"

#include "app/Layers.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavAgent.h"
#include "visitors/npc/NPCManager.h"

namespace TWGame {
namespace {

using Purpose = NPCModel::Purpose;
using Status = NPCModel::PurposeStatus;

// Squared distances: to a spot that has to be stood on, and to a sight that only has to be near.
constexpr float kCloseReach = 0.8f;
// As plain distances the two are about 0.9 and 4.5 units.
constexpr float kLooseReach = 20;

constexpr double kFirstCheckSeconds = 0.5;
constexpr double kArrivalCheckSeconds = 0.5;
constexpr double kActivityCheckSeconds = 0.1;
constexpr double kStuckSeconds = 90;
constexpr Vec3 kBodyOffset{0, 0.1f, 0};

} // namespace

void NPCPresenter::RefreshModel(NPCModel model) {
    NpcModel = std::move(model);
    if (NpcModel->level == NPCModel::Level::Important)
        Agent->Warp(GetObject().Position());
}

void NPCPresenter::Start() {
    if (!NpcModel)
        return;
    // Not awaited: the visitor sets off while its body is still loading.
    LoadBody();
    MoveToCurrentDestination();
    Every(*this, kFirstCheckSeconds, kArrivalCheckSeconds, [this] { RefreshMoveStatus(); });
    Every(*this, kFirstCheckSeconds, kActivityCheckSeconds, [this] { RefreshDoSomethingStatus(); });
}

Task<> NPCPresenter::LoadBody() {
    const Ref<Object> body = co_await InstantiateAsync(NpcModel->MetaData->ID, &GetObject());
    body->SetLayerRecursively(Layers::kVisitor).SetLocalPosition(kBodyOffset);
    animator_ = body->GetInChildren<Animator>();
    PlayAnim(AnimationState::Walk);
}

const NPCModel::PurposeModel* NPCPresenter::CurrentPurposeModel() {
    const NPCModel::PurposeModel* step = NpcModel->CurrentPurposeModel();
    if (!step) {
        Log::Info("Warning NPCPresenter CurrentAtomModel is Null");
        // A null result means that the visitor is already finished, so callers return at once.
        Finish();
    }
    return step;
}

void NPCPresenter::MoveToCurrentDestination() {
    const NPCModel::PurposeModel* step = CurrentPurposeModel();
    if (!step)
        return;
    NpcModel->ChangeStatus(Status::Move);
    PlayAnim(AnimationState::Walk);
    Agent->SetDestination(step->Destination.Position);
}

void NPCPresenter::FinishStep() {
    // Done comes first, because it moves the route on to the step that MoveToCurrentDestination
    // then reads.
    NpcModel->ChangeStatus(Status::Done);
    MoveToCurrentDestination();
}

void NPCPresenter::WalkTo(Vec3 position, Callback onArrival) {
    PlayAnim(AnimationState::Walk);
    Agent->SetDestination(position);
    SetDoSomethingFinishedMoving(position, std::move(onArrival));
}

void NPCPresenter::SetDoSomethingFinishedMoving(Vec3 position, Callback callback) {
    // One point is awaited at a time; a second call replaces the first and its callback.
    doSomethingJudgePosition_ = position;
    doSomethingFinishedCallBack_ = std::move(callback);
}

void NPCPresenter::SetAgentIsStopped(bool stopped) {
    if (Agent->IsOnMesh())
        Agent->SetStopped(stopped);
}

void NPCPresenter::SetIsInterrupted(bool interrupted) {
    if (!GetObject().IsActive())
        return;
    // The animation changes only when the state does, so letting go a visitor that was not held
    // keeps its pose.
    if (interrupted != isInterrupted)
        PlayAnim(interrupted ? AnimationState::Idle : AnimationState::Walk);
    SetAgentIsStopped(interrupted);
    isInterrupted = interrupted;
}

void NPCPresenter::PlayAnim(AnimationState state) {
    // There is no animator until the body has loaded; LoadBody then starts the walk itself.
    if (!animator_)
        return;
    animator_->SetInteger("state", static_cast<int>(state));
    // The walk plays in step with the ground speed: 3.5 units a second gives 1.5, and 4.2 gives
    // 1.8.
    animator_->speed = state == AnimationState::Walk ? Agent->speed * 3 / 7 : 1;
}

void NPCPresenter::PlayPaySound() {
    AnimationAudioSource->GetObject().SetActive(true);
    AnimationAudioSource->Play();
}

void NPCPresenter::DisableAnimationAudioSource() {
    AnimationAudioSource->GetObject().SetActive(false);
}

void NPCPresenter::RefreshMoveStatus() {
    if (NpcModel->CurrentPurposeStatus != Status::Move || isInterrupted)
        return;
    const NPCModel::PurposeModel* step = CurrentPurposeModel();
    if (!step)
        return;
    // The gate, the pier and a ride need the visitor on the spot; for other steps it is enough to
    // be near.
    const bool isExact = step->Purpose == Purpose::CheckIn || step->Purpose == Purpose::Over || IsRide(*step);
    if (IsWithin(isExact ? kCloseReach : kLooseReach, step->Destination.Position))
        Arrive(*step);
    else if (Time::Now() - NpcModel->LatestMovingTs > kStuckSeconds)
        GiveUp(*step);
}

void NPCPresenter::RefreshDoSomethingStatus() {
    if (!doSomethingFinishedCallBack_ || NpcModel->CurrentPurposeStatus != Status::DoSomething)
        return;
    if (!CurrentPurposeModel() || !IsWithin(kCloseReach, doSomethingJudgePosition_))
        return;
    SetAgentIsStopped(true);
    // The callback is cleared before it runs, so it can call WalkTo again without its new callback
    // being wiped.
    std::exchange(doSomethingFinishedCallBack_, nullptr)(*this);
}

bool NPCPresenter::IsWithin(float squaredReach, Vec3 position) const {
    // Height counts too. An offset of (3, 0, 3) gives 18, which is within the loose reach but far
    // outside the close one.
    const Vec3 apart = GetObject().Position() - position;
    return glm::dot(apart, apart) <= squaredReach;
}

void NPCPresenter::Arrive(const NPCModel::PurposeModel& step) {
    SetAgentIsStopped(true);
    if (step.Purpose == Purpose::Over) {
        Finish();
        NPCManager::Instance().NPCLeaveWithShip(GetObject().Position());
        return;
    }
    // The status leaves Move before the stop begins, so the arrival check passes over this visitor
    // in the meantime.
    NpcModel->ChangeStatus(Status::Arrive);
    DoSomething(step);
}

// The clock is not restarted, so unless the way out is close by, the next check removes the visitor.
void NPCPresenter::GiveUp(const NPCModel::PurposeModel& step) {
    const Vec3 position = GetObject().Position();
    Log::Info("A visitor is stuck at ({:.1f}, {:.1f}) on its way to {}", position.x, position.z, step.Destination.Name);
    // On the way out there are no stops left to skip, so the visitor is removed where it stands.
    if (step.IsOnTheWayOut()) {
        Finish();
        return;
    }
    NpcModel->ForceChangeToLeaveStatus();
    MoveToCurrentDestination();
}

void NPCPresenter::Finish() {
    // Several paths can end a visit, and CurrentPurposeModel may do so more than once; only the
    // first call destroys and reports.
    if (std::exchange(isFinished_, true))
        return;
    // The model is still read after this call, so the order counts on the component outliving
    // Destroy.
    GetObject().Destroy();
    NPCManager::Instance().NPCMissionComplete(*NpcModel);
}

} // namespace TWGame

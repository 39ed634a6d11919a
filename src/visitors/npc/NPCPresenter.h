#pragma once

#include "app/Prelude.h"
#include "visitors/npc/NPCModel.h"

#include <functional>
#include <optional>

namespace Engine {
class Animator;
class AudioSource;
class NavAgent;
} // namespace Engine

namespace TWGame {

class NPCDropMoneyPresenter;
class NPCPhonePresenter;
class NPCUIPresenter;

/// One visitor in the scene. It walks from step to step of its route, notices when it has arrived or is stuck, and
/// does what the stop calls for (that half is in NPCActivities.cpp). The gates and the ride take it over for a while:
/// they lead it with WalkTo and give it back with FinishStep.
class NPCPresenter : public Component {
public:
    /// The values of the animator's "state".
    enum class AnimationState { Idle, Walk, GazeAround, Pay, TakePicture, Angry };
    using Callback = std::function<void(NPCPresenter&)>;

    /// Before the first frame.
    void RefreshModel(NPCModel model);

    /// Null at the end of the route, and the visitor is then finished and destroyed.
    const NPCModel::PurposeModel* CurrentPurposeModel();
    void MoveToCurrentDestination();
    /// Marks the current step done and sets off for the next.
    void FinishStep();

    /// Walks to a point within the current step, stops there and calls back.
    void WalkTo(Vec3 position, Callback onArrival);
    /// The half of WalkTo that waits for the visitor to get there.
    void SetDoSomethingFinishedMoving(Vec3 position, Callback callback);
    void SetAgentIsStopped(bool stopped);
    /// Holds the visitor still on its way, or lets it go on.
    void SetIsInterrupted(bool interrupted);

    /// Turns towards a point, in a second.
    void Face(Vec3 point);
    void PlayAnim(AnimationState state);
    void PlayPaySound();
    void DisableAnimationAudioSource();

    std::optional<NPCModel> NpcModel; ///< there from RefreshModel on
    bool isInterrupted = false;

    Ref<NavAgent> Agent;
    Ref<NPCUIPresenter> NpcUIPresenter;
    Ref<NPCDropMoneyPresenter> NpcDropMoneyPresenter;
    Ref<NPCPhonePresenter> npcPhonePresenter;
    Ref<AudioSource> AnimationAudioSource; ///< holds the pay sound

private:
    void Start() override;
    Task<> LoadBody();

    void RefreshMoveStatus();
    void RefreshDoSomethingStatus();
    bool IsWithin(float squaredReach, Vec3 position) const;
    void Arrive(const NPCModel::PurposeModel& step);
    void GiveUp(const NPCModel::PurposeModel& step);
    void Finish();

    static bool IsRide(const NPCModel::PurposeModel& step);
    void DoSomething(const NPCModel::PurposeModel& step);
    void VisitNest(const NPCModel::PurposeModel& step);
    void Photograph(const std::string& nestID, float seconds);
    void VisitShop(const NPCModel::PurposeModel& step);
    void Loiter();
    void GazeAround();
    /// Ends the stop when the time is over.
    void PlayAnimForSeconds(AnimationState state, float seconds);

    Ref<Animator> animator_;
    Vec3 doSomethingJudgePosition_{0};
    Callback doSomethingFinishedCallBack_; ///< empty unless a position is awaited
    bool isFinished_ = false;
};

} // namespace TWGame

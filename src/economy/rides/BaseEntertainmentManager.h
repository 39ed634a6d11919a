#pragma once

#include "app/Prelude.h"

#include <deque>
#include <optional>
#include <vector>

namespace TWGame {

struct ConstructionItemModel;
class NPCPresenter;

/// The rules of a ride. Visitors walk up to its entrance, pay and go aboard; when it is full, or has waited long
/// enough, it runs, and then sets its riders down at the exit one by one. Nothing of it is saved.
class BaseEntertainmentManager : public Tracked {
public:
    enum class EntertainmentStatus { Preparing, PlayingPreparing, Playing, PlayingFinished };
    using Visitors = std::deque<Ref<NPCPresenter>>;

    virtual ~BaseEntertainmentManager() = default;

    /// Starts the cycle, which never stops.
    void Awake();

    /// Takes a visitor whose step is the ride, and sends it on after it has ridden.
    void OnNpcEnteredQueue(NPCPresenter& visitor);
    /// Boards the visitor, or puts it at the end of the line.
    void OnCheckInNpcEnter(NPCPresenter& visitor);
    void OnNPCNeedExit(NPCPresenter& rider) const;

    /// The seats of a cycle, with those that the management centre adds.
    int AccommodateNPCTotalCount() const;
    EntertainmentStatus CurrentEntertainmentStatus() const { return status_; }
    /// Those who have gone aboard and have not been set down yet.
    std::vector<NPCPresenter*> VisitorsAboard() const;

    /// Where visitors check in, and where they are set down.
    virtual Vec3 EntranceEndPosition() const { return {}; }
    virtual Vec3 ExitPosition() const { return {}; }
    virtual int BasicsNPCCount() const { return 0; }
    /// The building that stands, or null.
    virtual ConstructionItemModel* CurrentHighestConstructionItemModel() const { return nullptr; }

    // In seconds.
    virtual float MinPreparingDeltaTime() const { return 30; } ///< from the second rider until boarding closes
    virtual float PlayingBeforeTime() const { return 1; }
    virtual float PlayingAfterTime() const { return 1; }
    virtual float PlayDuration() const { return 30; }
    virtual float NPCExitInterval() const { return 0.5f; } ///< the period of the cycle's tick

protected:
    virtual void StartPlaying() {}
    virtual void EndPlaying() {}

private:
    void Tick();
    /// Each does the work of a phase, and tells whether it is over.
    bool CloseBoarding();
    bool Depart();
    bool ComeToRest();
    bool ReleaseRiders();

    bool HasLasted(float seconds) const { return Time::Now() - latestChangeStatusTime_ > seconds; }
    bool IsFull() const;
    void MoveLines();

    EntertainmentStatus status_ = EntertainmentStatus::Preparing;
    double latestChangeStatusTime_ = 0;
    std::optional<double> boardingSince_; ///< game time; a lone rider does not start this clock

    Visitors prepareToEnter_; ///< the line at the entrance
    Visitors prepareToPlay_;  ///< aboard for the next cycle
    Visitors playing_;
    Visitors prepareToExit_;
};

} // namespace TWGame

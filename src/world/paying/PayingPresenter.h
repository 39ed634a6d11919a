#pragma once

#include "app/Prelude.h"
#include "engine/async/Timers.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace TWGame {

/// The base of the avatar's components that pay into a price board for as long as it stands there. It keeps what they
/// have in common: how long each board has been held, the flying coins, the sound and the offer made to a player who
/// has run out. A board is known by the id of what it sells.
class PayingPresenter : public Component {
public:
    /// How long the avatar stands on a board that came under it, with nothing over the park, before the board takes
    /// its coins: long enough to read the price that it shows meanwhile, short enough that a player who stays does not
    /// wonder why nothing flows. A dialog over the park, as the level-up that the stage before it brought, or the map,
    /// starts the count again once it has gone: what she buys she buys in sight of the board.
    static constexpr float kSettleSeconds = 1;
    /// Whether standing still counts towards `kSettleSeconds` now: nothing covers the park, and nothing holds her
    /// touches.
    static bool IsParkInSight();
    /// The physics steps in `kSettleSeconds`.
    static int SettleSteps();

    void OnDisable() override;
    /// Notes where the avatar stands as each physics step begins, and once the frame's physics steps are over.
    void FixedUpdate() override;
    void LateUpdate() override;
    /// Whether the avatar stood where this volume is before it entered it: the volume came to the avatar, and takes
    /// nothing until the avatar has stepped, or has stood on it for `kSettleSeconds` with nothing over the park.
    bool CameUnder(const Engine::Collider& volume) const;

protected:
    /// Whether the board of this volume, one of this component's, would take coins now.
    virtual bool TakesCoins(const Engine::Collider& volume) const = 0;
    /// Whether the board of this volume may take the avatar's coins. Only one board takes them at a time: volumes
    /// reach beyond their pads, so where two overlap, two boards would otherwise take coins at once. Only one that the
    /// avatar has stepped on: a board that appears where it already stands, such as a shop's next stage by its door,
    /// takes nothing until the avatar has stepped or has stood on it a while in sight of it, and nor, once a board is
    /// paid off, does a neighbour whose volume the avatar stands in too: she sees its price first. While the avatar
    /// stands, the board that takes its coins keeps them, though it is jostled nearer another pad; once it walks, of
    /// the volumes that it has stepped into, and whose boards take coins, the one whose pad lies nearest its feet is
    /// the one that takes them.
    bool MayPay(const Engine::Collider& volume) const;
    /// Whether the avatar walks through the volume's reach beyond its pad: only its figure is drawn over the pad, and
    /// its body is not on it. It takes nothing there, so that a pad crossed on the way takes coins only as the avatar
    /// steps over the pad itself; a stretch already running keeps its time, and one that the avatar stops in goes on
    /// from there. Where the avatar stands still, the whole reach pays.
    bool PassesBy(const Engine::Collider& volume) const;
    /// While it passes by, no coins flow, so their sound and flying coins stop; the stretch's time runs on.
    void CoastBoard(const std::string& id);
    /// For each of this component's volumes on entering and leaving it.
    void Touch(Engine::Collider& volume);
    void Untouch(const Engine::Collider& volume);
    /// While another board lies nearer: the coins stop flying, and flow slowly again when the avatar comes back.
    void PauseBoard(const std::string& id);
    /// On entering this volume of the board: an empty balance brings up the no-money offer where the board would take
    /// coins from it, for one that came under the avatar once it has been stepped on or stood on a while.
    void EnterBoard(const std::string& id, const Engine::Collider& volume);
    /// Whether an avatar that enters this volume of one of this component's boards with no coins is offered more.
    virtual bool OffersCoinsOnEntry(const Engine::Collider& /*volume*/) const { return true; }
    /// The coins for this physics step, more the longer the board has been held; 0 when the balance is empty.
    std::int64_t NextPayment(const std::string& id, Engine::Collider& volume, std::int64_t remaining,
                             std::int64_t price);
    void LeaveBoard(const std::string& id);
    /// For a board that has been paid off, whose volume vanishes without an exit: the other boards whose volumes the
    /// avatar stands in, standing still, wait as one that came under her does, until she steps on or has stood there
    /// `kSettleSeconds` in sight of them. She stood to pay the one, and sees the next one's price before it takes
    /// coins; but her figure is drawn over that pad too, and one who stays there means to pay it.
    void PaidOff(const std::string& id, const Engine::Collider& volume);

private:
    struct Stretch {
        std::optional<std::int64_t> startMs;
        Engine::Timer costAnimation;
    };
    /// A board that the avatar stands on without having stepped onto it.
    struct Unstepped {
        Engine::Ref<Engine::Collider> volume;
        int stoodSteps = 0;      ///< physics steps that the avatar has stood on it since the park was last covered
        bool wasEntered = false; ///< a neighbour of one just paid off, which made its offer as she entered it
    };

    void EndStretch(Stretch& stretch);
    /// Whether the board of this volume, one of this component's, would take coins but for another board.
    bool Contends(const Engine::Collider& volume) const;
    void WaitAsIfCameUnder(const Engine::Ref<Engine::Collider>& volume);
    /// The boards that came under the avatar as it stands one physics step longer on them: those it has stood on for
    /// `kSettleSeconds` with nothing over the park take coins from now on.
    void StandOnUnstepped();
    /// A board that came under the avatar is stepped on now, or stood on long enough: it is entered as any other.
    void Settle(const Unstepped& board);
    /// Counts the board among those that the avatar is on, once; false if it was already.
    bool NoteEntered(const std::string& id);
    /// Whether the avatar's body, where it stood before this frame, met the volume.
    bool StoodIn(const Engine::Collider& volume) const;

    std::map<std::string, Stretch> boards_; ///< those that the avatar stands on
    std::vector<Engine::Ref<Engine::Collider>> touched_;
    std::vector<Unstepped> cameUnder_;       ///< of those touched, the ones that came to the avatar
    std::optional<Engine::Vec3> stood_;      ///< where the avatar stood before this frame's steps
    bool stepped_ = false;                   ///< physics has stepped since it was noted
    std::optional<Engine::Vec3> beforeStep_; ///< where the avatar stood as this physics step began
    bool walkedUnder_ = false;               ///< whether the avatar walked since a board came under it
    bool walks_ = false;                     ///< whether the avatar walked in the last physics step
    Engine::Ref<Engine::Collider> holding_;  ///< the volume whose board takes coins while the avatar stands
    std::string holdingID_;                  ///< of that board
};

} // namespace TWGame

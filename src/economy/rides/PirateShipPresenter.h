#pragma once

#include "economy/rides/BaseEntertainmentPresenter.h"

#include <vector>

namespace Engine {
class ClipPlayer;
}

namespace TWGame {

class NPCPresenter;

/// The view of one stage of the pirate ship. It swings while the ride runs. Visitors are hidden while they are aboard,
/// so a likeness of each sits on its benches, as far as those reach.
class PirateShipPresenter : public BaseEntertainmentPresenter {
public:
    struct Seat {
        Ref<Object> place; ///< the likeness is its child
        Ref<NPCPresenter> rider{};
    };

    void StartPlaying() override;
    void EndPlaying() override;
    float MaxBGMDistance() const override { return 40; }
    float MinBGMDistance() const override { return 20; }

    Ref<ClipPlayer> entertainmentAnimation;
    std::vector<Seat> seats; ///< in the order they fill

private:
    void Start() override;
    void RefreshSeats();
    void SeatRider(NPCPresenter& rider);
};

} // namespace TWGame

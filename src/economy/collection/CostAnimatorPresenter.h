#pragma once

#include "app/Prelude.h"
#include "economy/collection/ScatterRandom.h"

#include <deque>

namespace TWGame {

/// On the avatar: throws coins at the price board that it stands on, faster the longer it pays.
class CostAnimatorPresenter : public Component {
public:
    /// Throws at a point of the world until the timer is cancelled. Coins in the air finish their flight.
    Timer StartPlay(Vec3 target);

    static bool ThrowsAtTick(int tick);

private:
    void Start() override { random_.Get(); }
    void Throw(Vec3 target);
    Object& TakeCoin();
    void PutBack(Object& coin);

    std::deque<Ref<Object>> coins_; ///< switched off, to be thrown again
    ScatterRandom random_;          ///< how the coins turn
};

} // namespace TWGame

#pragma once

#include "app/Prelude.h"

#include <functional>

namespace TWGame {

/// One user's hold on the park's only arrow. It shows the arrow anew in every frame, because the avatar moves and
/// because another user may have put it away. The hold ends with its owner.
class ArrowHold : public Tracked {
public:
    /// Replaces an earlier target.
    void Begin(double delaySeconds, std::function<Vec3()> target);
    /// Also calls off a hold that is still waiting out its delay.
    void End();
    /// From Begin on, delay included.
    bool IsHeld() const { return showing_.IsRunning(); }

private:
    Timer showing_;
};

} // namespace TWGame

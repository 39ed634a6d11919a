/*
 * Runs a frame timer that shows the arrow at a freshly read target, and puts the arrow away when
 * the hold ends.
 */
#include "visitors/guide/ArrowHold.h"

#include "visitors/guide/ArrowGuiderPresenter.h"

#include <utility>

namespace TWGame {

void ArrowHold::Begin(double delaySeconds, std::function<Vec3()> target) {
    End();
    showing_ = EveryFrame(*this, [from = Time::Now() + delaySeconds, target = std::move(target)] {
        if (ArrowGuiderPresenter* arrow = ArrowGuiderPresenter::Find(); arrow && Time::Now() >= from)
            arrow->Show(target());
    });
}

void ArrowHold::End() {
    // An idle hold must leave the arrow alone, since another one may be showing it.
    if (!IsHeld())
        return;
    showing_.Cancel();
    if (ArrowGuiderPresenter* arrow = ArrowGuiderPresenter::Find())
        arrow->TryDismiss();
}

} // namespace TWGame

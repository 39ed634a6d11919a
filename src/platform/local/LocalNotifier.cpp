/*
 * Sorts the schedule by the wall clock each time ShowDue is called, moving due notices to
 * `showing` and handing them to Present.
 */
#include "platform/local/LocalNotifier.h"

#include "engine/core/Runtime.h"
#include "engine/core/WallClock.h"

#include <utility>

namespace Platform {

void LocalNotifier::CancelAll() {
    scheduled.clear();
    showing.clear();
}

void LocalNotifier::ShowDue() {
    const std::int64_t now = Engine::Service<Engine::WallClock>().NowMs();
    // The old list is taken away whole, so that notices still to come can be put back while it is
    // walked.
    for (LocalNotification& notification : std::exchange(scheduled, {})) {
        if (notification.fireTimeMs <= now)
            Present(showing.emplace_back(std::move(notification)));
        else
            scheduled.push_back(std::move(notification));
    }
}

} // namespace Platform

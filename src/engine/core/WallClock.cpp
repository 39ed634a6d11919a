/*
 * Takes the device's time from the system clock and its offset from the C library, while the
 * simulated clock derives its time from the frame clock.
 */
#include "engine/core/WallClock.h"

#include "engine/core/Time.h"

#include <date/tz.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace Engine {

using namespace std::chrono;

std::int64_t WallClock::NowMs() const {
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

seconds WallClock::UtcOffset(std::int64_t unixMs) const {
    const std::time_t instant = unixMs / 1000;
    std::tm local{};
    return seconds(localtime_r(&instant, &local) ? local.tm_gmtoff : 0);
}

std::string WallClock::ZoneName() const {
    try {
        const char* chosen = std::getenv("TZ");
        return (chosen && *chosen ? date::locate_zone(chosen) : date::current_zone())->name();
    } catch (const std::runtime_error&) {
        // Reached when the zone database does not know the name or cannot be read.
        return "Etc/UTC";
    }
}

local_time<milliseconds> WallClock::Local(std::int64_t unixMs) const {
    return local_time<milliseconds>(milliseconds(unixMs) + UtcOffset(unixMs));
}

std::int64_t SimulatedWallClock::NowMs() const {
    // After 1.5 seconds of play this is the start plus 1500; it stands still whenever the frame
    // clock does.
    return startMs_ + std::llround(Time::Now() * 1000);
}

} // namespace Engine

#pragma once

#include "app/telemetry/LogConfig.h"
#include "app/telemetry/LogEvent.h"

#include <deque>

namespace TWGame {

/// The front of the telemetry queue. Records can be queued from the first moment; they stay in memory until `Init`
/// hands the queue to the uploader, `LogReaper`.
class LogManager {
public:
    /// Only the first call counts.
    static void Init(const LogConfig& config);
    static void OnEvent(LogEvent record);
    /// Reports whatever is queued.
    static void OnAppPause();
    /// Ends the timed reports.
    static void Quit();

    static const std::deque<LogEvent>& Queue();
};

} // namespace TWGame

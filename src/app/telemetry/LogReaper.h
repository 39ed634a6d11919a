#pragma once

#include "app/Singleton.h"
#include "app/telemetry/LogConfig.h"
#include "app/telemetry/LogEvent.h"
#include "engine/async/Task.h"
#include "engine/async/Timers.h"
#include "engine/net/HttpClient.h"

#include <cstddef>
#include <deque>

namespace TWGame {

/// Uploads the telemetry queue to the game server, one gzip batch at a time, and keeps it in a file between launches.
/// A record leaves the queue only when the server has taken it.
class LogReaper : public ZOLT::Utility::Singleton<LogReaper> {
public:
    static constexpr const char* KEY_LOG_PLAYERPERF = "key_log_playerpref"; // the queue file in the data folder
    static constexpr std::size_t MAX_QUEUE_SIZE = 2000;                     // restoring the file stops beyond this

    /// Takes the queue, adds the records that the last launch left, and starts the timed reports. Counts only once.
    void Init(std::deque<LogEvent>& queue, const LogConfig& config);
    /// Reports if more records are queued than the threshold.
    void Process();
    /// Starts an upload, unless there is nothing to send or one is under way. Errors are reported, never thrown.
    void Report();
    void SafeQuit();

private:
    void Restore();
    void Persist() const;
    void RefreshTimer();
    Engine::Task<> UploadBatchAsync();
    Engine::HttpRequest BatchRequest(std::size_t count) const;

    std::deque<LogEvent>* queue_ = nullptr;
    LogConfig config_;
    Engine::Timer timer_;
    Engine::Task<> upload_;
};

} // namespace TWGame

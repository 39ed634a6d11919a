/*
 * Owns the one queue of records and forwards each call to LogReaper, which after Init works on
 * this same queue by reference and removes what has been delivered.
 */
#include "app/telemetry/LogManager.h"

#include "app/telemetry/LogReaper.h"
#include "engine/core/Runtime.h"

#include <utility>

namespace TWGame {
namespace {

struct Pending {
    std::deque<LogEvent> queue;
};

} // namespace

void LogManager::Init(const LogConfig& config) {
    LogReaper::Instance().Init(Engine::Service<Pending>().queue, config);
}

void LogManager::OnEvent(LogEvent record) {
    Engine::Service<Pending>().queue.push_back(std::move(record));
    // Does nothing before Init, as the reaper has no queue yet; the record simply waits.
    LogReaper::Instance().Process();
}

void LogManager::OnAppPause() {
    LogReaper::Instance().Report();
}

void LogManager::Quit() {
    LogReaper::Instance().SafeQuit();
}

const std::deque<LogEvent>& LogManager::Queue() {
    return Engine::Service<Pending>().queue;
}

} // namespace TWGame

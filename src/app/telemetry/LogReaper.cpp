/*
 * Init adopts the caller's queue, which must outlive the reaper, restores the file behind what is
 * already queued and starts the timer. The timer, a queue over the threshold or an outside call
 * leads to Report, which saves the queue and uploads one batch from its front. A delivered batch
 * is erased and the file rewritten; a refused one stays, with higher retry counts. During an
 * upload others may only append, since the batch is found again by its count.
 */
#include "app/telemetry/LogReaper.h"

#include "app/net/NetworkHelper.h"
#include "app/net/URLHelper.h"
#include "app/telemetry/ExceptionHelper.h"
#include "engine/core/TextValue.h"
#include "engine/net/Gzip.h"
#include "engine/storage/Files.h"
#include "platform/Services.h"

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

namespace TWGame {
namespace {

using Engine::Json;
using ZOLT::Global::ExceptionHelper;
using ZOLT::Global::NetworkHelper;
using ZOLT::Global::URLHelper;

constexpr int kUploadTimeoutSeconds = 60;

/// Empty when the game keeps no files.
std::filesystem::path QueueFile() {
    const std::filesystem::path& folder = Platform::Current().dataFolder;
    return folder.empty() ? folder : folder / LogReaper::KEY_LOG_PLAYERPERF;
}

void WriteQueueFile(const std::string& text) {
    if (const auto file = QueueFile(); !file.empty()) {
        ExceptionHelper::Guarded([&] { Engine::ReplaceFile(file, text + '\n'); });
    }
}

std::vector<LogEvent> ReadQueueFile() {
    const std::string text = Engine::ReadFile(QueueFile()).value_or("");
    std::vector<LogEvent> records;
    // WriteQueueFile("") leaves only a line break, which the parser would refuse; it counts as no
    // records.
    if (!Engine::Trim(text).empty()) {
        for (const Json& json : Json::parse(text).get<Json::array_t>()) {
            records.push_back(LogEvent::FromJson(json));
        }
    }
    return records;
}

Engine::Task<bool> DeliverAsync(Engine::HttpRequest request) {
    try {
        // A web request error becomes false, like a refusal by the server, and so counts as a
        // failed try. Other errors pass through to UploadBatchAsync, which reports them without
        // raising the counts.
        co_return (co_await NetworkHelper::Send(std::move(request))).IsOk();
    } catch (const Engine::WebRequestError&) {
        co_return false;
    }
}

} // namespace

void LogReaper::Init(std::deque<LogEvent>& queue, const LogConfig& config) {
    if (queue_ != nullptr) {
        return;
    }
    queue_ = &queue;
    config_ = config;
    Restore();
    RefreshTimer();
}

void LogReaper::Restore() {
    try {
        for (LogEvent& record : ReadQueueFile()) {
            // With a maxRetryCount of 4, a record that failed 3 times comes back and one that
            // failed 4 times is dropped.
            if (queue_->size() <= MAX_QUEUE_SIZE && record.retryCount < config_.maxRetryCount) {
                queue_->push_back(std::move(record));
            }
        }
    } catch (const std::exception& error) {
        // The whole file is parsed before a record is queued, so a damaged one adds none. It is
        // emptied, or it would fail again at each launch.
        WriteQueueFile("");
        ExceptionHelper::Handle(error);
    }
}

void LogReaper::Persist() const {
    Json records = Json::array();
    for (const LogEvent& record : *queue_) {
        records.push_back(record.ToJson());
    }
    WriteQueueFile(Engine::CompactJson(records));
}

void LogReaper::RefreshTimer() {
    const double interval = std::chrono::duration<double>(config_.reportInterval).count();
    // Report calls this as well, so an early report puts the next timed one a full interval away.
    timer_.Cancel();
    timer_ = Engine::Every(interval, interval, [this] { Report(); });
}

void LogReaper::SafeQuit() {
    timer_.Cancel();
}

void LogReaper::Process() {
    if (queue_ != nullptr && queue_->size() > config_.onceMaxReportCount) {
        Report();
    }
}

void LogReaper::Report() {
    // A second upload during the first would send the same front records again, and both would
    // then erase by count.
    if (queue_ == nullptr || queue_->empty() || upload_.IsRunning()) {
        return;
    }
    RefreshTimer();
    // Saved before sending, so the batch is still on file if the game ends during the upload.
    Persist();
    upload_ = UploadBatchAsync();
}

Engine::Task<> LogReaper::UploadBatchAsync() {
    try {
        // Fixed before the wait, as the queue may grow meanwhile. With 250 queued and a threshold
        // of 100, 101 are sent and 149 stay for a later report.
        const std::size_t count = std::min(queue_->size(), config_.onceMaxReportCount + 1);
        const bool delivered = co_await DeliverAsync(BatchRequest(count));

        // Records queued meanwhile stand behind the batch.
        const auto batchEnd = queue_->begin() + static_cast<std::ptrdiff_t>(count);
        if (delivered) {
            queue_->erase(queue_->begin(), batchEnd);
            // Without this the file would still hold the delivered records, and the next launch
            // would send them again.
            Persist();
        } else {
            // The raised counts reach the file with the next Persist.
            std::for_each(queue_->begin(), batchEnd, [](LogEvent& record) { ++record.retryCount; });
        }
    } catch (const std::exception& error) {
        ExceptionHelper::Handle(error);
    }
}

Engine::HttpRequest LogReaper::BatchRequest(std::size_t count) const {
    Json data = Json::array();
    // Takes the records from the front in queue order; `count` must not exceed the queue's size.
    for (std::size_t i = 0; i < count; ++i) {
        data.push_back((*queue_)[i].ToUploadJson());
    }
    Json header = URLHelper::CommonParams();
    header["ts"] = Engine::ParseNumber<std::int64_t>(Engine::TextOf(header["ts"]));

    return {.method = Engine::HttpRequest::Method::Post,
            .url = URLHelper::AssembleGetURLStr(URLHelper::APP_LOG),
            .headers = {{"Content-Type", "application/json;charset=utf-8"}, {"Content-Encoding", "gzip"}},
            .body = Engine::Gzip(Engine::CompactJson({{"data", std::move(data)}, {"header", std::move(header)}})),
            .timeoutSeconds = kUploadTimeoutSeconds};
}

} // namespace TWGame

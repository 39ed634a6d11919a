/*
 * Passes log lines to one process-wide set of outputs: the terminal, an optional file of bounded
 * size, and the captures now alive. One mutex guards the sinks, the list of captures and the lines
 * each capture holds, which is why the single-threaded sinks are enough. A capture registers its
 * own address when built and takes it out when destroyed.
 */
#include "engine/core/Log.h"

#include "engine/storage/Files.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <mutex>
#include <sys/stat.h>

namespace Engine::Log {
namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;
// Indexed by the value of Level, so the order must match that enum; Exception, the fifth, becomes
// critical.
constexpr std::array kSinkLevels = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                    spdlog::level::critical};

struct Outputs {
    Outputs() {
        logger.sinks().push_back(std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        // The sink's own level keeps debug and info lines off the terminal, while the logger still
        // passes them on to the file.
        logger.sinks().front()->set_level(spdlog::level::warn);
        logger.set_level(spdlog::level::debug);
        logger.flush_on(spdlog::level::warn);
        // A full disk must not turn every line into a complaint about the line.
        logger.set_error_handler([](const std::string&) {});
    }

    std::mutex mutex;
    spdlog::logger logger{""};
    std::vector<Capture*> captures;
};

Outputs& TheOutputs() {
    static Outputs outputs;
    return outputs;
}

} // namespace

void Write(Level level, std::string_view text) {
    Outputs& outputs = TheOutputs();
    const std::scoped_lock lock(outputs.mutex);
    outputs.logger.log(kSinkLevels.at(static_cast<std::size_t>(level)), spdlog::string_view_t(text));
    for (Capture* capture : outputs.captures) {
        if (level >= capture->least_)
            capture->lines_.emplace_back(text);
    }
}

void SetFile(const std::filesystem::path& file) {
    Outputs& outputs = TheOutputs();
    const std::scoped_lock lock(outputs.mutex);
    // Keeps just the terminal sink, which must stay first, so a second call replaces the file
    // instead of adding another.
    outputs.logger.sinks().resize(1);
    if (file.empty())
        return;
    // The log holds the ids of the device, so it is the player's alone, and so is each new file after a rotation.
    AppendToFile(file, "");
    spdlog::file_event_handlers handlers;
    handlers.after_open = [](const spdlog::filename_t&, std::FILE* opened) {
        ::fchmod(::fileno(opened), kPrivateFileMode);
    };
    // One rotated file is kept beside the current one, so the log takes about 2 MiB at most.
    outputs.logger.sinks().push_back(
        std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kMaxFileBytes, 1, false, handlers));
}

void Flush() {
    Outputs& outputs = TheOutputs();
    const std::scoped_lock lock(outputs.mutex);
    outputs.logger.flush();
}

void Exception(std::string_view where, const std::exception& error) {
    // Write takes the mutex, which is not recursive, so this must not be called with it held.
    Write(Level::Exception, fmt::format("Exception in {}: {}", where, error.what()));
}

Capture::Capture(Level least) : least_(least) {
    const std::scoped_lock lock(TheOutputs().mutex);
    TheOutputs().captures.push_back(this);
}

Capture::~Capture() {
    const std::scoped_lock lock(TheOutputs().mutex);
    std::erase(TheOutputs().captures, this);
}

std::vector<std::string> Capture::Lines() const {
    const std::scoped_lock lock(TheOutputs().mutex);
    return lines_;
}

int Capture::Count(std::string_view fragment) const {
    // Lines returns a copy made under the lock, so the search itself does not hold up Write.
    return static_cast<int>(std::ranges::count_if(
        Lines(), [fragment](const std::string& line) { return line.find(fragment) != std::string::npos; }));
}

void Capture::Clear() {
    const std::scoped_lock lock(TheOutputs().mutex);
    lines_.clear();
}

} // namespace Engine::Log

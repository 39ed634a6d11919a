/*
 * Stamps each entry with the wall clock, appends it to the file if there is one, and keeps it in a
 * short list in memory.
 */
#include "platform/local/Journal.h"

#include "engine/core/Runtime.h"
#include "engine/core/TextValue.h"
#include "engine/core/WallClock.h"
#include "engine/storage/Files.h"

#include <system_error>
#include <utility>

namespace Platform {
namespace {

// Past this many, the oldest entry leaves memory; the file is not touched by it.
constexpr size_t kRecentEntries = 256;

} // namespace

Journal::Journal(std::filesystem::path file) : file_(std::move(file)) {}

void Journal::Write(Engine::Json entry) {
    entry["time"] = Engine::Service<Engine::WallClock>().NowMs();
    if (!file_.empty()) {
        Append(Engine::CompactJson(entry) + '\n');
    }
    recent_.push_back(std::move(entry));
    if (recent_.size() > kRecentEntries) {
        recent_.pop_front();
    }
}

void Journal::Append(const std::string& line) const {
    // Such a line would not fit even in an empty file, so it must not push a good one out.
    if (line.size() > kMaxFileBytes) {
        return;
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file_, error);
    // A file that does not exist yet sets `error`, which skips the renaming. With 262,100 bytes
    // written, a line of 100 would pass the limit of 262,144 and starts a new file.
    if (!error && size + line.size() > kMaxFileBytes) {
        std::filesystem::rename(file_, Engine::WithSuffix(file_, ".old"), error);
        if (error) {
            return;
        }
    }
    try {
        Engine::AppendToFile(file_, line);
    } catch (const std::system_error&) {
        // Let go, like a line that is too long.
    }
}

} // namespace Platform

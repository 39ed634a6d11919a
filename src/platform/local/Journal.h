#pragma once

#include "engine/core/Json.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace Platform {

/// Where a local service writes down what it was told instead of sending it anywhere: a file with one JSON object to a
/// line. A full file is renamed to end in ".old", replacing the one before, so the two never outgrow twice the limit.
/// Without a file only the latest entries are kept, in memory.
class Journal {
public:
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{256} * 1024;

    explicit Journal(std::filesystem::path file = {});

    /// Adds the time to the entry and writes it down. An entry that the disk will not take is let go.
    void Write(Engine::Json entry);
    const std::deque<Engine::Json>& Recent() const { return recent_; }

private:
    void Append(const std::string& line) const;

    std::filesystem::path file_;
    std::deque<Engine::Json> recent_;
};

} // namespace Platform

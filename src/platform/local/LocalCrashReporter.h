/*
 * Writes messages and caught errors to a journal, and remembers the user id to put beside the
 * errors.
 */
#pragma once

#include "platform/CrashReporter.h"
#include "platform/local/Journal.h"

#include <utility>

namespace Platform {

/// Crash reports that go into a journal and no further.
class LocalCrashReporter final : public CrashReporter {
public:
    explicit LocalCrashReporter(std::filesystem::path file = {}) : journal(std::move(file)) {}

    // Writes nothing by itself; it marks the errors recorded from now on, and those before it have
    // an empty id.
    void SetUserId(const std::string& id) override { userId = id; }
    void Log(const std::string& message) override { journal.Write({{"log", message}}); }

    void RecordNonFatal(const std::exception& error) override {
        journal.Write({{"error", error.what()}, {"user_id", userId}});
    }

    std::string userId;
    Journal journal;
};

} // namespace Platform

#pragma once

#include <exception>
#include <string>

namespace Platform {

/// Collects the errors that the game survived, with the log lines that led up to them.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    virtual void SetUserId(const std::string& id) = 0;
    virtual void Log(const std::string& message) = 0;
    virtual void RecordNonFatal(const std::exception& error) = 0;
};

} // namespace Platform

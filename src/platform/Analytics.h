/*
 * Interface for starting a usage counter and sending it labelled events; its own logging is off
 * and log encryption on by default.
 */
#pragma once

#include <string>

namespace Platform {

struct AnalyticsOptions {
    std::string appKey;
    std::string channel;
    bool logging = false;
    bool encryptLogs = true;
};

/// Counts what players do.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void Start(const AnalyticsOptions& options) = 0;
    virtual void SendEvent(const std::string& name, const std::string& label) = 0;
};

} // namespace Platform

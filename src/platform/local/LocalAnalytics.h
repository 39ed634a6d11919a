#pragma once

#include "platform/Analytics.h"
#include "platform/local/Journal.h"

#include <utility>

namespace Platform {

/// Analytics that go into a journal and no further.
class LocalAnalytics final : public Analytics {
public:
    explicit LocalAnalytics(std::filesystem::path file = {}) : journal(std::move(file)) {}

    // The app key stays out of the journal.
    void Start(const AnalyticsOptions& options) override { journal.Write({{"start", options.channel}}); }

    void SendEvent(const std::string& name, const std::string& label) override {
        journal.Write({{"event", name}, {"label", label}});
    }

    Journal journal;
};

} // namespace Platform

#pragma once

#include <chrono>
#include <cstddef>

namespace TWGame {

/// How the telemetry queue is uploaded.
struct LogConfig {
    int maxRetryCount = 4;                    // a record that failed this often is dropped at the next launch
    std::size_t onceMaxReportCount = 100;     // one record more than this starts a report and fills a batch
    std::chrono::seconds reportInterval{180}; // from the start of one report to the next
};

} // namespace TWGame

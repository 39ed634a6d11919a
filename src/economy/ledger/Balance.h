#pragma once

#include "engine/core/Event.h"

#include <cstdint>

namespace TWGame {

/// An amount of one currency: what the coin and the diamond managers have in common. It never falls below 0, and it
/// tallies what comes and goes for the progress report.
class Balance {
public:
    /// `name` is what telemetry calls the currency; `changed` is raised with the amount after every change.
    Balance(const char* name, const char* storageKey, Engine::Event<std::int64_t>& changed)
        : name_(name), storageKey_(storageKey), changed_(changed) {}

    void Load(std::int64_t initialAmount);
    void Save() const;
    void ReportProgress();

    std::int64_t Amount() const { return amount_; }
    void Increase(std::int64_t count);
    /// Takes as much of `count` as there is.
    void Consume(std::int64_t count);

private:
    const char* name_;
    const char* storageKey_;
    Engine::Event<std::int64_t>& changed_;
    std::int64_t amount_ = 0;
    std::int64_t spentSinceReport_ = 0;
    std::int64_t gainedSinceReport_ = 0;
};

} // namespace TWGame

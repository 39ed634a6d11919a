#pragma once

#include "app/Singleton.h"
#include "engine/async/Task.h"

#include <cstdint>

namespace ZOLT::Global {

/// Keeps the difference between the game server's clock and the device's, for the time and the signature that requests
/// carry. The game's own rules never read it. It starts at nothing in every launch.
class TimeCorrectionManager : public Utility::Singleton<TimeCorrectionManager> {
public:
    /// Unix milliseconds.
    std::int64_t CurrentServerTimestamp() const;

    /// Starts one sync in the background. A sync reports its own errors and then leaves the difference as it was.
    void Fetch();
    void FetchWithoutTry() { Fetch(); }

private:
    Engine::Task<> FetchServerTimeDeltaAsync();

    std::int64_t deltaMilliseconds_ = 0;
};

} // namespace ZOLT::Global

#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace Engine {

/// The date, the time and the time zone: `Service<WallClock>()`. Unless another is provided it is the device's.
class WallClock {
public:
    virtual ~WallClock() = default;

    /// Unix time in milliseconds.
    virtual std::int64_t NowMs() const;

    /// How far local time is ahead of UTC at that instant.
    virtual std::chrono::seconds UtcOffset(std::int64_t unixMs) const;

    /// For example "Europe/Oslo".
    virtual std::string ZoneName() const;

    /// The local date and time at that instant.
    std::chrono::local_time<std::chrono::milliseconds> Local(std::int64_t unixMs) const;
};

/// A wall clock that keeps pace with the frame clock and otherwise moves only when it is told to.
class SimulatedWallClock final : public WallClock {
public:
    static constexpr std::int64_t kDefaultStartMs = 1'780'315'200'000; ///< noon on 1 June 2026, UTC

    explicit SimulatedWallClock(std::int64_t startMs = kDefaultStartMs) : startMs_(startMs) {}

    std::int64_t NowMs() const override;
    std::chrono::seconds UtcOffset(std::int64_t) const override { return utcOffset; }
    std::string ZoneName() const override { return "Etc/UTC"; }

    /// Moves the clock, forward or back, without any frame passing.
    void Jump(std::chrono::milliseconds by) { startMs_ += by.count(); }

    std::chrono::seconds utcOffset{0};

private:
    std::int64_t startMs_;
};

} // namespace Engine

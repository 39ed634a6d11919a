#pragma once

#include <chrono>

namespace Engine {

/// The real time that this run has spent inside the steps of Bullet and DetourCrowd: `Service<LibraryTime>()`. It is
/// the floor under the cost of a frame, which the benchmark holds the rest of the game against.
class LibraryTime {
public:
    using Clock = std::chrono::steady_clock;

    template <typename Step>
    void Count(Step step) {
        const Clock::time_point start = Clock::now();
        step();
        total_ += Clock::now() - start;
    }

    Clock::duration Total() const { return total_; }

private:
    Clock::duration total_{};
};

} // namespace Engine

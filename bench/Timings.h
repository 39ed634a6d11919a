#pragma once

#include <chrono>
#include <functional>
#include <vector>

namespace Bench {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration time);
/// How long this thread has run on the processor.
Clock::duration ThreadTime();

/// How long something took each time it was done, in milliseconds.
class Samples {
public:
    void Add(double milliseconds) { values_.push_back(milliseconds); }

    double Total() const;
    double Mean() const;
    /// The time that this share of the samples stays within.
    double Percentile(double share) const;
    double Longest() const { return Percentile(1); }

private:
    std::vector<double> values_;
};

/// Times work by the clock, which is what a player feels, and by the main thread's use of the processor, which tells
/// slow work from a busy machine.
struct Timings {
    void Measure(const std::function<void()>& work);

    Samples clock;
    Samples processor;
};

} // namespace Bench

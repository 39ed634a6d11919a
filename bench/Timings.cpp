/*
 * Times work by the wall clock and by the thread's processor use, and sums up the samples. Measure
 * adds one value to each of its two sets per call, and the statistics are worked out from the
 * stored values when asked for.
 */
#include "Timings.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numeric>

namespace Bench {

Clock::duration ThreadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

double Milliseconds(Clock::duration time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

double Samples::Total() const {
    return std::accumulate(values_.begin(), values_.end(), 0.0);
}

double Samples::Mean() const {
    // Without samples this is 0 divided by 0, which gives not-a-number rather than an exception.
    return Total() / static_cast<double>(values_.size());
}

double Samples::Percentile(double share) const {
    std::vector<double> sorted = values_;
    std::ranges::sort(sorted);
    // Takes the nearest rank, rounded up: 0.99 of 50 samples is 49.5, so the 50th, at index 49.
    // The share must be above 0 and the samples not empty, or the index wraps round and at()
    // throws.
    return sorted.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - 1);
}

void Timings::Measure(const std::function<void()>& work) {
    const Clock::duration used = ThreadTime();
    const Clock::time_point start = Clock::now();
    work();
    // The clock is read first after the work, so that storing the samples is not part of the time.
    const Clock::duration took = Clock::now() - start;
    processor.Add(Milliseconds(ThreadTime() - used));
    clock.Add(Milliseconds(took));
}

} // namespace Bench

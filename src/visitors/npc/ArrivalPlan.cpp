/*
 * Builds a queue of arrival times and hands out the kinds that have come due. DrawKinds chooses
 * who comes, ForMinute or ForLiner sets the times, and the owner then calls TakeDue until IsOver.
 * TakeDue looks only at the front, so the queue has to be in order of time.
 */
#include "visitors/npc/ArrivalPlan.h"

#include "app/Prelude.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <array>

namespace TWGame {
namespace {

constexpr int kPeriodSeconds = 60;
constexpr double kGraceSeconds = 1; // lets the last arrivals out before the plan is dropped
// Running totals of the weights 30, 25, 20, 15 and 10. They cover five kinds, and a longer list
// makes at() throw.
constexpr std::array kCumulativeWeights{30, 55, 75, 90, 100};

} // namespace

std::vector<std::string> ArrivalPlan::DrawKinds(std::span<const std::string> kinds, int count) {
    std::vector<std::string> drawn;
    if (kinds.empty())
        return drawn;
    const int total = kCumulativeWeights.at(kinds.size() - 1);
    while (std::ssize(drawn) < count) {
        const int draw = Service<Random>().Range(1, total + 1);
        // Finds the first total that is not below the draw. Three kinds have a total of 75, so a
        // draw of 30 gives the first kind and 60 the third.
        drawn.push_back(kinds[std::ranges::lower_bound(kCumulativeWeights, draw) - kCumulativeWeights.begin()]);
    }
    return drawn;
}

ArrivalPlan ArrivalPlan::ForMinute(const std::vector<std::string>& kinds, double now) {
    Random& random = Service<Random>();
    std::vector<double> times(kinds.size());
    for (double& time : times) {
        // A whole second, with a fraction added below.
        time = now + random.Range(0, kPeriodSeconds);
        time += random.Value();
    }
    std::ranges::sort(times);

    ArrivalPlan plan;
    plan.periodEndTs_ = now + kPeriodSeconds;
    for (std::size_t i = 0; i < kinds.size(); ++i)
        plan.arrivals_.push_back({times[i], kinds[i]});
    return plan;
}

ArrivalPlan ArrivalPlan::ForLiner(const std::vector<std::string>& kinds, double now, float staySeconds) {
    ArrivalPlan plan;
    plan.periodEndTs_ = now + staySeconds + 1;
    const auto count = static_cast<float>(kinds.size());
    for (float landed = 0; const std::string& kind : kinds)
        plan.arrivals_.push_back({now + ++landed * (staySeconds - 1) / count, kind});
    return plan;
}

std::vector<std::string> ArrivalPlan::TakeDue(double now) {
    std::vector<std::string> due;
    while (!arrivals_.empty() && arrivals_.front().time < now) {
        due.push_back(std::move(arrivals_.front().kind));
        arrivals_.pop_front();
    }
    return due;
}

bool ArrivalPlan::IsOver(double now) const {
    return now > periodEndTs_ + kGraceSeconds;
}

} // namespace TWGame

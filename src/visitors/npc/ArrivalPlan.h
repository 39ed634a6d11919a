#pragma once

#include <deque>
#include <span>
#include <string>
#include <vector>

namespace TWGame {

/// Who arrives when, over the next minute or from the liner. Times are game time.
class ArrivalPlan {
public:
    /// Draws `count` of the kinds, which are listed best first; the better a kind, the likelier it is.
    static std::vector<std::string> DrawKinds(std::span<const std::string> kinds, int count);

    /// At random moments of the minute that begins now.
    static ArrivalPlan ForMinute(const std::vector<std::string>& kinds, double now);
    /// Evenly, the last one a second before the liner's stay ends.
    static ArrivalPlan ForLiner(const std::vector<std::string>& kinds, double now, float staySeconds);

    /// Takes out the kinds whose time has passed.
    std::vector<std::string> TakeDue(double now);
    bool IsOver(double now) const;

private:
    struct Arrival {
        double time = 0;
        std::string kind;
    };

    double periodEndTs_ = 0;
    std::deque<Arrival> arrivals_; ///< earliest first
};

} // namespace TWGame

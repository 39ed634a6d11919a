#pragma once

#include "playtest/Player.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Playtest {

/// A story for the scripted player. It launches the game itself, and meets its goal by returning.
struct Scenario {
    std::string_view name;
    void (*play)(Player& player);
    bool isLong = false; ///< takes minutes, and so is no case of the ordinary tests
};

/// One for each file in scenarios/.
std::span<const Scenario> AllScenarios();

struct Outcome {
    std::string scenario;
    std::string failure; ///< empty when the goal was met
    std::vector<std::string> exceptions;
    double secondsPlayed = 0;
    nlohmann::ordered_json notes;

    bool Passed() const { return failure.empty() && exceptions.empty(); }
    std::string ToJsonLine() const;
};

Outcome Run(const Scenario& scenario, const Options& options = {});

} // namespace Playtest

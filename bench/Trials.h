#pragma once

#include "playtest/Player.h"

#include <nlohmann/json.hpp>

#include <initializer_list>

// What the benchmark measures. Each trial runs in a process of its own, so that it finds nothing built or cached by
// another, and gives its figures along with whatever helps to read them.
namespace Bench {

using Figures = nlohmann::ordered_json;

Figures MeasureUpdates(Playtest::Player& player);
Figures MeasureCrowd(Playtest::Player& player);
Figures MeasureFrames(Playtest::Player& player);
/// Frames with price pads on offer in sight.
Figures MeasurePads(Playtest::Player& player);
Figures MeasureGrounds(Playtest::Player& player);
Figures MeasureDialogs(Playtest::Player& player);
Figures MeasureLaunch(Playtest::Player& player);

/// Of frames seen from several views: the worst of each of `names` over them, the renderer, and every view's figures.
Figures WorstOfViews(Figures views, std::initializer_list<const char*> names);

/// The other half of MeasureLaunch, for the process that it starts: plays in real time until touch is on.
Figures PlayUntilTouch(const std::filesystem::path& dataFolder);

/// Runs this program again with these arguments, and gives the last line that it printed.
Figures RunAgain(const std::vector<std::string>& arguments);

} // namespace Bench

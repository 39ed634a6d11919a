/*
 * Reads a scenario's name and its options from the command line, plays it, and prints the outcome
 * as one line of JSON. The exit code is 0 if the scenario passed and 1 if it failed.
 */
#include "playtest/Scenario.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>

int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape): only a badly declared option throws
    using namespace Playtest;

    std::vector<std::string> names;
    for (const Scenario& scenario : AllScenarios())
        names.emplace_back(scenario.name);

    std::string name;
    Options options;
    CLI::App app("Plays a scenario of Tarnwick by touch, on a simulated clock.", "tarnwick-playtest");
    // The check lets through only names taken from AllScenarios, which is why the result of the
    // find below can be dereferenced without a test.
    app.add_option("SCENARIO", name, "What to play")->required()->check(CLI::IsMember(names));
    app.add_option("--data-dir", options.dataFolder, "Where the game is saved (a temporary folder)")->type_name("DIR");
    app.add_option("--seed", options.seed, "The seed of the game's chance (1)")->type_name("N");
    app.add_option("--shots", options.shotsFolder, "Where to save pictures")->type_name("DIR");
    app.add_option("--minutes", options.minutes, "How long monkey, soak and sightlines play, and overlays at most")
        ->check(CLI::PositiveNumber);
    app.add_option("--kills", options.kills, "How often kills kills the game")->check(CLI::PositiveNumber);
    app.add_option("--launches", options.launches, "How often launches starts the game")->check(CLI::PositiveNumber);
    app.add_option("--places", options.places, "How many places of each price board pads stands on")
        ->check(CLI::PositiveNumber);
    app.add_option("--language", options.language, "The device's language (en)")->type_name("TAG");
    app.add_option("--width", options.screenSize.x, "Of the screen, in pixels (540)")->check(CLI::Range(64, 4096));
    app.add_option("--height", options.screenSize.y, "Of the screen, in pixels (960)")->check(CLI::Range(64, 4096));
    // Returns from main by itself on a bad option or on --help, so no JSON line is printed then.
    CLI11_PARSE(app, argc, argv);

    // Named before the run, because an exception leaves this object as it is: the line printed
    // then still says which scenario failed, and why.
    Outcome outcome{.scenario = name};
    try {
        outcome = Run(*std::ranges::find(AllScenarios(), name, &Scenario::name), options);
    } catch (const std::exception& error) {
        outcome.failure = error.what();
    }
    std::cout << outcome.ToJsonLine() << std::endl;
    return outcome.Passed() ? 0 : 1;
}

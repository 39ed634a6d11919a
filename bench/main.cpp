// tarnwick-bench: measures the finished park at its busiest. It prints a line for each trial and then, last, the
// figures that have limits. docs/speed.md says what they mean.
#include "Trials.h"
#include "engine/core/Log.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

using namespace Bench;

namespace {

// One thing to measure. The name is also the argument that picks it on the command line, and draws
// decides whether its player gets a display and a folder for pictures.
struct Trial {
    std::string name;
    Figures (*measure)(Playtest::Player& player);
    bool draws = false;
};

const Trial kTrials[] = {{"updates", MeasureUpdates}, {"frames", MeasureFrames, true},   {"pads", MeasurePads, true},
                         {"grounds", MeasureGrounds}, {"dialogs", MeasureDialogs, true}, {"launch", MeasureLaunch},
                         {"crowd", MeasureCrowd}};

// The members of the final result. A figure under another name appears in its trial's own line but
// not in the result.
constexpr const char* kMembers[] = {"update_ms", "update_p99_ms",   "update_over_floor", "frame_ms", "draw_calls",
                                    "triangles", "unlock_frame_ms", "launch_ms",         "rss_mb",   "crowd_update_ms"};

void RoundToThousandths(Figures& figures) {
    if (figures.is_number_float())
        figures = std::round(figures.get<double>() * 1000) / 1000;
    if (figures.is_structured())
        std::ranges::for_each(figures, RoundToThousandths);
}

Figures RunTrial(const Trial& trial, const std::filesystem::path& shotsFolder) {
    // Set up before the player, so that what is logged while the player is made and the trial runs
    // is caught as well.
    const Engine::Log::Capture exceptions(Engine::Log::Level::Exception);
    Playtest::Player player({.shotsFolder = trial.draws ? shotsFolder : "", .hasDisplay = trial.draws});
    Figures figures = trial.measure(player);
    // A frame that ended in an exception left work undone, and its time means nothing.
    player.Expect(exceptions.Lines().empty(), "no exception to be logged");
    double load = 0;
    // Asks for the first of the system's load averages, that of the last minute, to help tell a
    // slow program from a busy machine.
    getloadavg(&load, 1);
    figures["load"] = load;
    RoundToThousandths(figures);
    return figures;
}

/// Where two trials give the same figure, the worse one counts.
Figures RunAllTrials(const std::filesystem::path& shotsFolder) {
    Figures result;
    // Starting from 0 fixes the order in which the members are printed and gives the comparison
    // below something to start from.
    for (const char* member : kMembers)
        result[member] = 0;
    for (const Trial& trial : kTrials) {
        // The child is this same program with a trial named, so it goes through RunTrial instead
        // of coming back here.
        const Figures figures = RunAgain({trial.name, "--shots", shotsFolder});
        std::cout << trial.name << ": " << figures << std::endl;
        // A trial without a member counts as 0 and changes nothing. Both grounds and dialogs give
        // unlock_frame_ms, so 21 from one and 34 from the other leave 34.
        for (const char* member : kMembers)
            result[member] = std::max(result[member], figures.value(member, Figures(0)));
    }
    return result;
}

} // namespace

int main(int argc, char** argv) { // NOLINT(bugprone-exception-escape): only a badly declared option throws
    std::vector<std::string> names;
    for (const Trial& trial : kTrials)
        names.push_back(trial.name);

    std::string name;
    std::string shotsFolder;
    std::string launchedFolder;
    CLI::App app("Measures how fast Tarnwick runs with the finished park at its busiest.", "tarnwick-bench");
    app.add_option("TRIAL", name, "Run only this one")->check(CLI::IsMember(names));
    app.add_option("--shots", shotsFolder, "Where to save pictures of what is drawn")->type_name("DIR");
    app.add_option("--until-touch", launchedFolder, "Only launch the game saved there")->type_name("DIR");
    CLI11_PARSE(app, argc, argv);

    try {
        // A folder to launch comes before a trial's name, and with neither the whole set is run.
        // The search for the name cannot miss, because the option accepts just the names in the
        // table.
        const Figures figures = !launchedFolder.empty() ? PlayUntilTouch(launchedFolder)
                                : name.empty()          ? RunAllTrials(shotsFolder)
                                               : RunTrial(*std::ranges::find(kTrials, name, &Trial::name), shotsFolder);
        // This has to be the last line on standard output, as RunAgain parses that line in the
        // parent process.
        std::cout << figures << std::endl;
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Goes to the error stream, which RunAgain does not redirect, so the message still reaches
        // the user. The failing exit code is what makes the parent throw.
        std::cerr << "tarnwick-bench: " << error.what() << std::endl;
        return EXIT_FAILURE;
    }
}

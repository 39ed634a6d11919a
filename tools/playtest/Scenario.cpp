/*
 * Plays one scenario with a player of its own and gathers the result. A standard exception thrown
 * by the story becomes the failure text, while exceptions that were only logged are collected
 * apart, and either kind keeps the outcome from passing.
 */
#include "playtest/Scenario.h"

#include "engine/core/Log.h"

#include <cmath>

namespace Playtest {

std::string Outcome::ToJsonLine() const {
    const nlohmann::ordered_json line{{"scenario", scenario},
                                      {"passed", Passed()},
                                      {"failure", failure},
                                      {"exceptions", exceptions},
                                      {"seconds_played", std::round(secondsPlayed)},
                                      {"notes", notes}};
    // Bytes that are not valid UTF-8 are replaced instead of making the dump throw, and the indent
    // of -1 keeps everything on one line.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

Outcome Run(const Scenario& scenario, const Options& options) {
    // Set up before the player, so that whatever is logged from its creation on is caught.
    const Engine::Log::Capture exceptions(Engine::Log::Level::Exception);
    Outcome outcome{.scenario = std::string(scenario.name)};
    Player player(options);
    try {
        scenario.play(player);
    } catch (const std::exception& error) {
        outcome.failure = error.what();
        // A story can fail before the game is up or after it has quit, when there is nothing to
        // picture.
        if (Engine::Runtime::Exists())
            player.Shot("failure");
    }
    // Comes before the lines are read, so that exceptions logged while quitting count too.
    player.Quit();
    outcome.exceptions = exceptions.Lines();
    outcome.secondsPlayed = player.SecondsPlayed();
    outcome.notes = player.notes;
    return outcome;
}

} // namespace Playtest

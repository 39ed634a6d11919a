#pragma once

#include "launch/LaunchOptions.h"

#include <span>
#include <string>

namespace Launch {

/// What the program's arguments ask for: a text to print (the help or the version), or else a game.
struct CommandLine {
    std::string answer;
    LaunchOptions options = LaunchOptions::ForPlayer();

    /// The first argument is the program's name. Throws one line for an argument that cannot be used.
    static CommandLine Parse(std::span<const char* const> arguments);
};

} // namespace Launch

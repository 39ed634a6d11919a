#pragma once

#include <string_view>
#include <vector>

namespace Engine {

/// One sounding word of a line of music.
struct NotatedNote {
    std::string_view word;
    int step = 0;
    int length = 1; ///< In steps.
};

/// Reads a line such as "C5 E5 - . | G5 - - -". Each word is one step: "-" holds the note before it, "." is a rest, and
/// "|" is a bar line, which takes no time. The words point into `line`.
std::vector<NotatedNote> ReadNotation(std::string_view line);

/// A note name as a pitch in semitones: "C4" is 60, "F#4" is 66, "A4" (440 Hz) is 69. Throws for anything else.
float PitchOf(std::string_view name);

} // namespace Engine

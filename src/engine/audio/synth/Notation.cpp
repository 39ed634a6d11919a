/*
 * Turns a line of music into notes with a start and a length in steps, and note names into
 * semitones.
 */
#include "engine/audio/synth/Notation.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace Engine {

std::vector<NotatedNote> ReadNotation(std::string_view line) {
    std::vector<NotatedNote> notes;
    int step = 0;
    while (!line.empty()) {
        const std::string_view word = line.substr(0, line.find(' '));
        // The last word may have no space after it, so the cut is limited to what is left.
        line.remove_prefix(std::min(word.size() + 1, line.size()));
        if (word.empty() || word == "|") {
            continue;
        }
        if (word == "-" && !notes.empty()) {
            // In "C5 E5 - . | G5", E5 starts at step 1 and gets length 2, the rest takes step 3,
            // and G5 starts at 4.
            ++notes.back().length;
        } else if (word != ".") {
            notes.push_back({word, step, 1});
        }
        ++step;
    }
    return notes;
}

float PitchOf(std::string_view name) {
    // A letter's index is its distance from C in semitones, so "F#4" is 5 * 12 + 5 + 1 = 66.
    constexpr std::string_view kOctave = "C_D_EF_G_A_B";
    const bool sharp = name.size() == 3 && name[1] == '#';
    if ((name.size() != 2 && !sharp) || name[0] < 'A' || name[0] > 'G' || !std::isdigit(name.back())) {
        throw std::invalid_argument("Not a note: " + std::string(name));
    }
    const std::size_t octave = name.back() - '0' + 1;
    return static_cast<float>(octave * kOctave.size() + kOctave.find(name[0]) + (sharp ? 1 : 0));
}

} // namespace Engine

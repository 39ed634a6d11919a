#pragma once

#include <vector>

namespace Engine {

/// One sine of an instrument's tone.
struct Overtone {
    float ratio = 1; ///< To the note's frequency.
    float gain = 1;
    float decay = 0; ///< It falls to about a third in 1 / decay seconds.
};

/// What a note sounds like.
struct Instrument {
    std::vector<Overtone> overtones;
    float attack = 0.004f; ///< Seconds.
    float release = 0.1f;  ///< Seconds that it takes to fade after the note's end.
    float vibrato = 0;     ///< Semitones.
};

} // namespace Engine

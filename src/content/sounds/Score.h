#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/Instrument.h"

namespace Content {

/// A written-out tune that loops: verses of melody over chords, and a band that makes its own accompaniment from the
/// chords. Lines are in the synthesiser's notation, with one word for each eighth note.
struct Score {
    /// A player and what it does in every bar. In the pattern "1", "3", "5" and "8" are notes of the bar's chord, and
    /// "x" strums all of it. The chord is laid out upward from the note `lowest`.
    struct Backing {
        const Engine::Instrument* instrument;
        std::string_view pattern;
        std::string_view lowest;
        float gain;
    };

    struct Verse {
        std::string chords; ///< One for each bar, such as "C G Am F".
        std::string melody;
        const Engine::Instrument* lead;
        float gain;
        std::vector<Backing> extras{}; ///< Who joins the band for this verse.
    };

    float beatsPerMinute = 100;
    int eighthsPerBar = 8;
    float swing = 0; ///< How late every second eighth comes, as a share of its length.
    std::vector<Backing> band;
    /// For every bar: "d" is the drum, "w" the wood block, "S" and "s" the shaker, loud and soft.
    std::vector<std::string_view> percussion;
    std::vector<Verse> verses;
};

Engine::Samples Perform(const Score& score, float peak);

} // namespace Content

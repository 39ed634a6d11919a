/*
 * Turns a written Score into samples. Perform first counts the bars from the chords of the verses,
 * since the looping synth needs its length before the first note goes in. Performance then plays
 * the verses in order into that one synth, with barStart_ carrying the position from bar to bar
 * and from verse to verse. Reverb and the final peak come last, over the whole mix.
 */
#include "content/sounds/Score.h"

#include <array>
#include <cmath>

#include "content/sounds/Instruments.h"
#include "engine/audio/synth/Notation.h"
#include "engine/audio/synth/Synth.h"

namespace Content {

using Engine::NotatedNote;
using Engine::PitchOf;
using Engine::ReadNotation;
using Engine::Synth;

namespace {

constexpr float kOctave = 12;
constexpr float kStrumSeconds = 0.012f;
/// Notes end a little early, so that a repeated one is heard twice.
constexpr float kHeldShare = 0.9f;
constexpr float kOffBeatGain = 0.82f;
constexpr float kReverb = 0.4f;

/// The first pitch with the same note name at or above `lowest`.
float FoldAbove(float pitch, float lowest) {
    // Rounding down also lifts pitches that start too low: with 41 as the lowest, 60 drops one
    // octave to 48, and with 72 as the lowest, 60 rises to 72.
    return pitch - kOctave * std::floor((pitch - lowest) / kOctave);
}

class Performance {
public:
    Performance(const Score& score, int bars)
        : score_(score), synth_(TimeOf(bars * score.eighthsPerBar), Synth::Ending::Loop) {}

    void PlayVerse(const Score::Verse& verse) {
        // Melody steps count from the start of the verse, so the melody has to be played before
        // the chord loop below moves barStart_ on.
        for (const NotatedNote& note : ReadNotation(verse.melody)) {
            Play(*verse.lead, note, PitchOf(note.word), verse.gain);
        }
        for (const NotatedNote& chord : ReadNotation(verse.chords)) {
            for (const Score::Backing& backing : score_.band) {
                Accompany(backing, chord.word);
            }
            for (const Score::Backing& backing : verse.extras) {
                Accompany(backing, chord.word);
            }
            for (const std::string_view pattern : score_.percussion) {
                Beat(pattern);
            }
            barStart_ += score_.eighthsPerBar;
        }
    }

    Engine::Samples Finish(float peak) { return synth_.Reverb(kReverb).Finish(peak); }

private:
    // An eighth lasts 30 / beatsPerMinute seconds. At 136 beats with a swing of 0.25, eighth 1
    // falls at 1.25 * 30 / 136 = 0.276 s instead of 0.221 s, while eighth 2 stays at 0.441 s.
    float TimeOf(int eighth) const {
        const float late = eighth % 2 == 1 ? score_.swing : 0;
        return (static_cast<float>(eighth) + late) * 30 / score_.beatsPerMinute;
    }

    void Play(const Engine::Instrument& instrument, const NotatedNote& note, float pitch, float gain, float late = 0) {
        const float start = TimeOf(barStart_ + note.step);
        // Both ends go through TimeOf, so a swung note gives up the time by which it comes late
        // and still ends before the next beat.
        const float seconds = (TimeOf(barStart_ + note.step + note.length) - start) * kHeldShare;
        synth_.Note(instrument, start + late, pitch, seconds, note.step % 2 == 0 ? gain : gain * kOffBeatGain);
    }

    // Chord names are one capital letter with an optional "m" for minor, and must not be empty.
    // Only the first letter is read for the root, so sharps and flats have no effect.
    void Accompany(const Score::Backing& backing, std::string_view chord) {
        const float lowest = PitchOf(backing.lowest);
        const float root = FoldAbove(PitchOf(std::string{chord.front(), '4'}), lowest);
        const std::array tones{root, root + (chord.ends_with('m') ? 3.0f : 4.0f), root + 7, root + kOctave};
        for (const NotatedNote& note : ReadNotation(backing.pattern)) {
            if (note.word != "x") {
                // The position of the word in "1358" is the index into tones. A word that isn't
                // found there makes at() throw.
                Play(*backing.instrument, note, tones.at(std::string_view("1358").find(note.word)), backing.gain);
                continue;
            }
            // Folded into one octave, neighbouring chords share notes instead of jumping about.
            for (int string = 0; string < 3; ++string) {
                // With 55 as the lowest, a major chord on 60 has the tones 60, 64 and 67, and 67
                // folds down to 55. The fourth tone is left out, as it would fold onto the root
                // again. The strings start 0, 12 and 24 ms late.
                Play(*backing.instrument, note, FoldAbove(tones[string], lowest), backing.gain,
                     static_cast<float>(string) * kStrumSeconds);
            }
        }
    }

    void Beat(std::string_view pattern) {
        for (const NotatedNote& hit : ReadNotation(pattern)) {
            const float at = TimeOf(barStart_ + hit.step);
            if (hit.word == "d") {
                synth_.Glide(Instruments::kDrum, at, {{0, 48}, {0.07f, 36}}, 0.4f);
            } else if (hit.word == "w") {
                synth_.Note(Instruments::kWoodBlock, at, PitchOf("G5"), 0.03f, 0.16f);
            } else {
                // Every word other than "d" and "w" ends up here, and only "S" is loud.
                synth_.Add(at, Instruments::Burst(0.08f, 6500, 1.5f), hit.word == "S" ? 0.3f : 0.15f);
            }
        }
    }

    // Must stay declared before synth_: members are initialised in this order, and the length of
    // synth_ comes from TimeOf, which reads score_. The score is not copied, so it has to outlive
    // the performance.
    const Score& score_;
    Synth synth_;
    int barStart_ = 0; ///< In eighths.
};

} // namespace

Engine::Samples Perform(const Score& score, float peak) {
    std::size_t bars = 0;
    for (const Score::Verse& verse : score.verses) {
        bars += ReadNotation(verse.chords).size();
    }
    Performance performance(score, static_cast<int>(bars));
    for (const Score::Verse& verse : score.verses) {
        performance.PlayVerse(verse);
    }
    return performance.Finish(peak);
}

} // namespace Content

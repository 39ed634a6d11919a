#pragma once

#include <cstddef>
#include <random>
#include <string_view>

#include "engine/anim/Curve.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/Instrument.h"

namespace Engine {

/// Noise through a band filter: wind, rustle, crunch. The curves run over seconds, and the sound ends with `level`.
struct Hiss {
    Curve<float> level;
    Curve<float> hertz;
    float sharpness = 1; ///< 0.5 is a broad rush, 10 a whistle.
};

/// A buzzing throat behind a mouth. The curves run over seconds, and the sound ends with `level`.
struct Cry {
    Curve<float> level;
    Curve<float> hertz;
    Curve<float> mouthHertz; ///< The lower resonance: rising opens an "oo" into an "ah".
    float flutterHertz = 30; ///< The rattle of a growl.
    float roughness = 0.5f;  ///< 0 is a clean tone, 1 all rattle and breath.
};

/// A strip of sound of fixed length onto which notes and noises are laid. Times are seconds and pitches semitones
/// (see `PitchOf`). In a loop, whatever runs over the end comes in again at the start, so the seam cannot be heard.
class Synth {
public:
    enum class Ending { FadeOut, Loop };

    explicit Synth(float seconds, Ending ending = Ending::FadeOut);

    Synth& Note(const Instrument& instrument, float at, float pitch, float seconds, float gain = 1);
    /// A note that slides along a curve of pitches, and lasts as long as the curve.
    Synth& Glide(const Instrument& instrument, float at, const Curve<float>& pitch, float gain = 1);
    /// Plays a line of notation (see `ReadNotation`).
    Synth& Phrase(const Instrument& instrument, float at, float stepSeconds, std::string_view line, float gain = 1);
    Synth& Add(float at, const Hiss& hiss, float gain = 1);
    Synth& Add(float at, const Cry& cry, float gain = 1);
    /// Puts what has been laid so far into a room.
    Synth& Reverb(float amount);

    /// The sound, scaled so that its loudest sample is `peak`.
    Samples Finish(float peak);

private:
    void Lay(float at, const Samples& sound, float gain);
    /// From -1 to 1.
    float Noise();

    Samples samples_;
    Ending ending_;
    std::minstd_rand chance_;
};

} // namespace Engine

/*
 * Builds a sound by adding layers to one buffer, whose length is set at construction. Notes are
 * sums of decaying sines, hisses are filtered noise, and cries are a buzz shaped by resonances;
 * each is made in a buffer of its own and mixed in by Lay. Reverb works on what has been laid so
 * far, so later layers stay dry. Finish must come last, as it moves the buffer out.
 */
#include "engine/audio/synth/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/audio/synth/Filters.h"
#include "engine/audio/synth/Notation.h"

namespace Engine {

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSampleSeconds = 1.0f / kSampleRate;
/// Pitches and filters follow their curves once in this many samples.
constexpr std::size_t kControlStep = 32;
constexpr float kVibratoHertz = 5;
/// A player lets a note settle before shaking it.
constexpr float kVibratoOnsetSeconds = 0.4f;
// Well under half the sample rate, beyond which a tone would fold back as a false lower one.
constexpr float kHighestHertz = 14000;
constexpr float kFadeOutSeconds = 0.04f;
constexpr float kReverbTailSeconds = 3;

// Rounds to the nearest sample. The seconds must not be negative, as the count is unsigned.
std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

float TimeOf(std::size_t sample) {
    return static_cast<float>(sample) * kSampleSeconds;
}

// Pitch 69 is 440 Hz and 12 semitones double it, so 81 gives 880.
float HertzOf(float pitch) {
    return 440 * std::exp2((pitch - 69) / 12);
}

/// The sine is a point that turns and shrinks by the same small step each sample, which costs no trigonometry.
void AddOvertone(Samples& sound, const Overtone& overtone, const std::vector<float>& hertzByControlStep) {
    const float shrink = std::exp(-overtone.decay * kSampleSeconds);
    constexpr float kInaudible = 1e-5f;
    float x = overtone.gain;
    float y = 0;
    for (std::size_t start = 0; start < sound.size() && std::abs(x) + std::abs(y) > kInaudible; start += kControlStep) {
        const float hertz = hertzByControlStep[start / kControlStep] * overtone.ratio;
        // Ends the overtone for the rest of the note, even if the pitch glides down again. On A4 a
        // ratio of 32 would be 14080 Hz and is left out.
        if (hertz > kHighestHertz) {
            return;
        }
        const float cosine = shrink * std::cos(kTurn * hertz * kSampleSeconds);
        const float sine = shrink * std::sin(kTurn * hertz * kSampleSeconds);
        const std::size_t end = std::min(start + kControlStep, sound.size());
        for (std::size_t i = start; i < end; ++i) {
            sound[i] += y;
            const float turnedX = x * cosine - y * sine;
            y = x * sine + y * cosine;
            x = turnedX;
        }
    }
}

// A fade of zero seconds covers no samples, so its division is not reached. The fade-out runs back
// from the last sample, which becomes 0, and half way through it leaves a quarter of the level.
void FadeEnds(Samples& sound, float inSeconds, float outSeconds) {
    const std::size_t in = std::min(SampleCount(inSeconds), sound.size());
    for (std::size_t i = 0; i < in; ++i) {
        sound[i] *= TimeOf(i) / inSeconds;
    }
    const std::size_t out = std::min(SampleCount(outSeconds), sound.size());
    for (std::size_t i = 0; i < out; ++i) {
        const float left = TimeOf(i) / outSeconds;
        sound[sound.size() - 1 - i] *= left * left;
    }
}

} // namespace

Synth::Synth(float seconds, Ending ending) : samples_(SampleCount(seconds)), ending_(ending) {}

Synth& Synth::Note(const Instrument& instrument, float at, float pitch, float seconds, float gain) {
    return Glide(instrument, at, {{seconds, pitch}}, gain);
}

Synth& Synth::Glide(const Instrument& instrument, float at, const Curve<float>& pitch, float gain) {
    // The release is added to the length, so the fade starts where the pitch curve ends: 0.5 s
    // with a release of 0.1 s makes 26460 samples.
    Samples sound(SampleCount(pitch.EndTime() + instrument.release));
    std::vector<float> hertz;
    for (std::size_t i = 0; i < sound.size(); i += kControlStep) {
        const float time = TimeOf(i);
        const float depth = instrument.vibrato * std::min(time / kVibratoOnsetSeconds, 1.0f);
        // Vibrato is added in semitones, before the conversion to hertz, so it is equally wide on
        // high and low notes. At 0.2 s it has reached half its depth.
        hertz.push_back(HertzOf(pitch.At(time) + depth * std::sin(kTurn * kVibratoHertz * time)));
    }
    for (const Overtone& overtone : instrument.overtones) {
        AddOvertone(sound, overtone, hertz);
    }
    FadeEnds(sound, instrument.attack, instrument.release);
    Lay(at, sound, gain);
    return *this;
}

Synth& Synth::Phrase(const Instrument& instrument, float at, float stepSeconds, std::string_view line, float gain) {
    for (const NotatedNote& note : ReadNotation(line)) {
        Note(instrument, at + stepSeconds * static_cast<float>(note.step), PitchOf(note.word),
             stepSeconds * static_cast<float>(note.length), gain);
    }
    return *this;
}

Synth& Synth::Add(float at, const Hiss& hiss, float gain) {
    Samples sound(SampleCount(hiss.level.EndTime()));
    // Two in a row, as one lets too much harsh treble through.
    std::array<BandFilter, 2> filters;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // True at sample 0 as well, so the filters are tuned before their first sample; untuned
        // they would give silence.
        if (i % kControlStep == 0) {
            for (BandFilter& filter : filters) {
                filter.Tune(hiss.hertz.At(TimeOf(i)), hiss.sharpness);
            }
        }
        sound[i] = filters[1].Pass(filters[0].Pass(Noise())) * hiss.level.At(TimeOf(i));
    }
    Lay(at, sound, gain);
    return *this;
}

Synth& Synth::Add(float at, const Cry& cry, float gain) {
    constexpr float kUpperResonance = 2.1f;
    constexpr float kMouthSharpness = 3;
    constexpr float kPitchWobble = 0.08f;
    Samples sound(SampleCount(cry.level.EndTime()));
    BandFilter lowMouth;
    BandFilter highMouth;
    BandFilter soften;
    float phase = 0;
    float flutterPhase = 0;
    float jitter = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const float time = TimeOf(i);
        if (i % kControlStep == 0) {
            const float mouth = cry.mouthHertz.At(time);
            lowMouth.Tune(mouth, kMouthSharpness);
            // Tune needs less than half the sample rate, so mouthHertz has to stay below 10500.
            highMouth.Tune(mouth * kUpperResonance, kMouthSharpness);
            soften.Tune(mouth, 0.4f);
            // A random drift: it moves a twentieth of the way towards a new target at each control
            // step, so the voice wavers slowly.
            jitter += (Noise() * 3 - jitter) * 0.05f;
        }
        flutterPhase += cry.flutterHertz * (1 + jitter) * kSampleSeconds;
        // With roughness 0 the flutter, the pitch wobble and the breath noise all drop out.
        const float flutter = cry.roughness * std::sin(kTurn * flutterPhase);
        // The phase is summed up, not computed from the time, so a changing pitch makes no jump. A
        // steady 441 Hz adds 0.01 a sample and wraps after 100.
        phase += cry.hertz.At(time) * (1 + kPitchWobble * (flutter + jitter * cry.roughness)) * kSampleSeconds;
        phase -= std::floor(phase);
        const float throat = 2 * phase - 1 + Noise() * cry.roughness;
        const float mouth = soften.Pass(lowMouth.Pass(throat) + 0.6f * highMouth.Pass(throat));
        // The bare fundamental goes past the mouth filters, which would weaken it when they are
        // tuned far above it.
        const float chest = 0.15f * std::sin(kTurn * phase);
        sound[i] = (mouth + chest) * (1 + 0.7f * flutter) * cry.level.At(time);
    }
    Lay(at, sound, gain);
    return *this;
}

Synth& Synth::Reverb(float amount) {
    Room room;
    if (ending_ == Ending::Loop) {
        // The start of a loop stands in the echo of its end.
        const std::size_t tail = SampleCount(kReverbTailSeconds);
        // Runs the last 3 seconds through the room, oldest first, and discards the output. The
        // remainder repeats a shorter loop: one of 1 s goes through three times.
        for (std::size_t before = tail; before > 0; --before) {
            room.Echo(samples_[samples_.size() - 1 - (before - 1) % samples_.size()]);
        }
    }
    for (float& sample : samples_) {
        sample += amount * room.Echo(sample);
    }
    return *this;
}

Samples Synth::Finish(float peak) {
    // Fades before the peak is measured. A loop gets no fade, which would leave a dip at its seam.
    if (ending_ == Ending::FadeOut) {
        FadeEnds(samples_, 0, kFadeOutSeconds);
    }
    const auto [lowest, highest] = std::ranges::minmax(samples_);
    const float loudest = std::max(-lowest, highest);
    for (float& sample : samples_) {
        // Samples from -0.5 to 0.25 with a peak of 0.8 are multiplied by 1.6. Silence stays
        // silent, without a division by zero.
        sample *= loudest > 0 ? peak / loudest : 0;
    }
    return std::move(samples_);
}

void Synth::Lay(float at, const Samples& sound, float gain) {
    std::size_t position = SampleCount(at);
    for (const float sample : sound) {
        if (position >= samples_.size()) {
            if (ending_ != Ending::Loop) {
                return;
            }
            // In a 2 s loop, a 1 s sound laid at 1.5 s puts its second half at the loop's start.
            position %= samples_.size();
        }
        samples_[position++] += sample * gain;
    }
}

float Synth::Noise() {
    // Scales the generator's range to about -1 to 1. Each call moves the generator on, so
    // reordering layers changes their noise.
    return static_cast<float>(chance_()) / static_cast<float>(std::minstd_rand::max()) * 2 - 1;
}

} // namespace Engine

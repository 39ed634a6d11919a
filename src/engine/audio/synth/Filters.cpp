/*
 * Two processors that take one sample at a time and carry their state between calls: a band-pass
 * filter, and an echo made of parallel feedback delays followed by smearing ones in series.
 */
#include "engine/audio/synth/Filters.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace Engine {

namespace {

/// In samples. Primes, so that the echoes never fall together.
constexpr std::array kEchoLengths{1213, 1361, 1499, 1657, 1811, 1997};
constexpr std::array kSmearLengths{223, 347, 541};
constexpr float kEchoFeedback = 0.8f;
constexpr float kTrebleKept = 0.55f;
constexpr float kSmearFeedback = 0.5f;

} // namespace

void BandFilter::Tune(float hertz, float sharpness) {
    // The frequency must stay below half the sample rate, where the tangent runs to infinity; 1000
    // Hz gives about 0.071.
    step_ = std::tan(std::numbers::pi_v<float> * hertz / kSampleRate);
    damping_ = 1 / sharpness;
}

float BandFilter::Pass(float sample) {
    // Solves for the band with this sample's own feedback included, which keeps the filter stable
    // while it is retuned.
    const float band = (band_ + step_ * (sample - low_)) / (1 + step_ * (step_ + damping_));
    band_ = 2 * band - band_;
    low_ += 2 * step_ * band;
    // At the tuned frequency the band is 1 / damping_ times the input, so this brings it back to
    // full level.
    return band * damping_;
}

Room::Room() {
    for (const int length : kEchoLengths) {
        echoes_.push_back({std::vector<float>(length)});
    }
    for (const int length : kSmearLengths) {
        smears_.push_back({std::vector<float>(length)});
    }
}

float Room::Echo(float sample) {
    float sum = 0;
    for (DelayLine& line : echoes_) {
        float& slot = line.Next();
        sum += slot;
        line.dulled += (slot - line.dulled) * kTrebleKept;
        // Comes back after the line's whole length: 1213 samples are about 27.5 ms. Feedback below
        // 1 makes the repeats die away.
        slot = sample + line.dulled * kEchoFeedback;
    }
    float echo = sum / kEchoLengths.size();
    for (DelayLine& line : smears_) {
        float& slot = line.Next();
        const float delayed = slot;
        slot = echo + delayed * kSmearFeedback;
        // An all-pass step: it spreads the echo in time but leaves the balance of frequencies as
        // it was.
        echo = delayed - slot * kSmearFeedback;
    }
    return echo;
}

float& Room::DelayLine::Next() {
    position = position + 1 == samples.size() ? 0 : position + 1;
    return samples[position];
}

} // namespace Engine

#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

/// Lets through what lies near one frequency, at its full level. It may be retuned while sound runs through it.
class BandFilter {
public:
    void Tune(float hertz, float sharpness);
    float Pass(float sample);

private:
    float step_ = 0;
    float damping_ = 1;
    float band_ = 0;
    float low_ = 0;
};

/// A soft hall: parallel echoes that lose their treble as they repeat, smeared so that none is heard by itself.
class Room {
public:
    Room();

    /// Takes the next sample, and gives the echo alone.
    float Echo(float sample);

private:
    struct DelayLine {
        std::vector<float> samples;
        std::size_t position = 0;
        float dulled = 0;

        /// The oldest sample, to be read and overwritten.
        float& Next();
    };

    std::vector<DelayLine> echoes_;
    std::vector<DelayLine> smears_;
};

} // namespace Engine

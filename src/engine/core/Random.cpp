/*
 * Draws integers, fractions and ranges from a 64-bit state, which each call to Bits moves one step
 * on.
 */
#include "engine/core/Random.h"

#include <random>

namespace Engine {

Random::Random() {
    std::random_device device;
    state_ = static_cast<std::uint64_t>(device()) << 32 | device();
}

// SplitMix64.
std::uint64_t Random::Bits() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float Random::Value() {
    // 24 bits fit a float exactly, so nothing rounds up to 1.
    return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

double Random::Double() {
    return static_cast<double>(Bits() >> 11) * 0x1p-53;
}

int Random::Range(int min, int max) {
    // Widened before subtracting, since the span from a negative min to a large max can overflow
    // an int.
    const auto span = static_cast<double>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Double() * span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

} // namespace Engine

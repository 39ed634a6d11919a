#pragma once

#include <cstdint>
#include <iterator>

namespace Engine {

/// A seeded stream of random numbers that is the same on every machine. The game's rules draw from
/// `Service<Random>()`; scenery and effects keep streams of their own, so that drawing never changes the game.
class Random {
public:
    /// Seeded by the system.
    Random();
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Bits();

    /// From 0 up to, but not including, 1.
    float Value();
    double Double();

    /// From `min` up to, but not including, `max`; `min` when the two are equal.
    int Range(int min, int max);
    float Range(float min, float max);

    /// One of the items, which must not be empty.
    template <typename Items>
    const auto& Pick(const Items& items) {
        return *std::next(std::begin(items), Range(0, static_cast<int>(std::size(items))));
    }

private:
    std::uint64_t state_;
};

} // namespace Engine

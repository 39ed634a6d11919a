#pragma once

#include <array>
#include <bitset>

namespace Engine {

// Which layers meet, for collisions and triggers alike. At first every layer meets every other.
class LayerMatrix {
public:
    static constexpr int kLayerCount = 32;

    bool Meet(int a, int b) const { return !apart_.at(a).test(b); }

    void SetMeet(int a, int b, bool meet) {
        apart_.at(a).set(b, !meet);
        apart_.at(b).set(a, !meet);
    }

    // Makes a layer meet nothing, itself included.
    void Isolate(int layer) {
        for (int other = 0; other < kLayerCount; ++other) {
            SetMeet(layer, other, false);
        }
    }

private:
    std::array<std::bitset<kLayerCount>, kLayerCount> apart_{};
};

} // namespace Engine

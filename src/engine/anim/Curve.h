#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace Engine {

/// Key frames of a float or a vector. The tangents are zero, so the value eases out of each key and into the next; it
/// is held before the first key and after the last.
///
///     Curve<float>{{0, -5}, {0.3f, 0}}.At(time)
template <class T>
class Curve {
public:
    struct Key {
        float time;
        T value;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) {
        for (const Key& key : keys) {
            Add(key.time, key.value);
        }
    }

    Curve& Add(float time, T value) {
        keys_.insert(KeyAfter(time), Key{time, value});
        return *this;
    }

    /// The same curve, `seconds` later.
    Curve Delayed(float seconds) const {
        Curve delayed = *this;
        for (Key& key : delayed.keys_) {
            key.time += seconds;
        }
        return delayed;
    }

    T At(float time) const {
        if (keys_.empty()) {
            return T{};
        }
        const auto next = KeyAfter(time);
        if (next == keys_.begin()) {
            return next->value;
        }
        const Key& last = *(next - 1);
        if (next == keys_.end()) {
            return last.value;
        }
        const float t = (time - last.time) / (next->time - last.time);
        return last.value + (next->value - last.value) * (t * t * (3 - 2 * t));
    }

    float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    auto KeyAfter(float time) const { return std::ranges::upper_bound(keys_, time, {}, &Key::time); }

    std::vector<Key> keys_;
};

} // namespace Engine

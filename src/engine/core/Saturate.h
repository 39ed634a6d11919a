/*
 * The conversion compares a value with the limits of the target before it casts, while the three
 * arithmetic functions let a compiler builtin try the exact result and pick a limit only when that
 * does not fit. Their second operand takes its type from the first, so a plain literal can be
 * passed beside any signed type.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

// Integer arithmetic that stops at the ends of the type instead of overflowing.
namespace Engine {

/// Converts to an integer type, cutting any fraction toward zero. Not-a-number gives 0.
template <std::integral To, typename From>
constexpr To Saturate(From value) {
    using Limits = std::numeric_limits<To>;
    if constexpr (std::is_floating_point_v<From>) {
        if (__builtin_isnan(value))
            return 0;
        // Equality must count: as a float the largest int32 rounds up to 2147483648, which the
        // cast below could not hold.
        if (value >= static_cast<From>(Limits::max()))
            return Limits::max();
        if (value <= static_cast<From>(Limits::min()))
            return Limits::min();
    } else if (!std::in_range<To>(value)) {
        return value > 0 ? Limits::max() : Limits::min();
    }
    return static_cast<To>(value);
}

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    // A sum overflows only when both signs agree, so b alone tells the end: 100 + 100 in int8
    // gives 127.
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T SaturatingSubtract(T a, std::type_identity_t<T> b) {
    T difference;
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b) {
    T product;
    if (!__builtin_mul_overflow(a, b, &product))
        return product;
    // Neither factor can be zero here, so equal signs mean the product was too large and unlike
    // signs too small.
    return (a < 0) == (b < 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

} // namespace Engine

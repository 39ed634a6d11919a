/*
 * Widens a float by writing its shortest round-trip decimal digits and reading them back as a
 * double.
 */
#include "engine/core/Json.h"

#include <array>
#include <charconv>

namespace Engine {

double Unwidened(float value) {
    std::array<char, 32> digits{};
    const char* end = std::to_chars(digits.begin(), digits.end(), value).ptr;
    double result = value;
    std::from_chars(digits.begin(), end, result);
    return result;
}

} // namespace Engine

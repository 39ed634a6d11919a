#pragma once

#include <optional>
#include <string>

namespace Playtest {

/// Something to press, measured by the shorter side of what it shows of itself, in canvas units.
struct PressSize {
    float units = 0;
    std::string what; ///< where it hangs, and what it says

    /// Smaller than a fingertip.
    bool IsTooSmall() const;
};

/// The smallest of the buttons that a finger could press right now, or none when there are none. A button is as big as
/// its face (without the lip below it, and a disc's without its rim), its icons and its texts together, so a bare text
/// is as small as its line.
std::optional<PressSize> SmallestPress();

} // namespace Playtest

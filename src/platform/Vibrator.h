#pragma once

namespace Platform {

/// The vibration motor. A vibration that is running is not cancelled, and without a motor nothing happens.
class Vibrator {
public:
    virtual ~Vibrator() = default;

    virtual void Vibrate(int milliseconds) = 0;
};

} // namespace Platform

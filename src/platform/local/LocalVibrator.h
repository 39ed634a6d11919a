#pragma once

#include "platform/Vibrator.h"

namespace Platform {

/// Stands in where there is no motor, and counts what it was asked for.
class LocalVibrator final : public Vibrator {
public:
    void Vibrate(int milliseconds) override {
        ++count;
        lastMilliseconds = milliseconds;
    }

    int count = 0;
    int lastMilliseconds = 0;
};

} // namespace Platform

#pragma once

#include "platform/Vibrator.h"

namespace Platform {

/// Stands in where there is no motor, and counts what it was asked for.
class LocalVibrator final : public Vibrator {
public:
    void Vibrate(int /*milliseconds*/) override { ++count; }

    int count = 0;
};

} // namespace Platform

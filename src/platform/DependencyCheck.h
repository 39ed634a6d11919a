#pragma once

#include "engine/async/Task.h"

namespace Platform {

/// Finds out whether the remote configuration, crash reporting and push messaging can work on this device.
class DependencyCheck {
public:
    virtual ~DependencyCheck() = default;

    /// Mends what it can, and gives true when the services are available.
    virtual Engine::Task<bool> CheckAndFix() = 0;
};

} // namespace Platform

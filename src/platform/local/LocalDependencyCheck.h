#pragma once

#include "platform/DependencyCheck.h"

namespace Platform {

/// The local services depend on nothing, so they are always available.
class LocalDependencyCheck final : public DependencyCheck {
public:
    Engine::Task<bool> CheckAndFix() override { co_return true; }
};

} // namespace Platform

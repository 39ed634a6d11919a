#pragma once

#include "platform/Device.h"

namespace Platform {

/// A device that is the same on every machine, unless a test says otherwise.
class LocalDevice final : public Device {
public:
    const DeviceFacts& Facts() const override { return facts; }
    bool IsFirstRun() const override { return isFirstRun; }

    DeviceFacts facts;
    bool isFirstRun = true;
};

} // namespace Platform

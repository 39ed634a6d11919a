#pragma once

#include "engine/core/Json.h"

#include <string>

namespace TWGame {

/// The hardware facts that go with the request for the app configuration, so that the server can tune it to the device.
class DeviceInfoUtils {
public:
    /// An object of names to values, in the order in which they are sent.
    static Engine::Json GetDeviceInfoDict();
    static std::string GetCPUName();
};

} // namespace TWGame

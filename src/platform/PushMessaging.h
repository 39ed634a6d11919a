#pragma once

#include "engine/core/Event.h"

#include <map>
#include <string>

namespace Platform {

/// The service that pushes messages to the device. Its events come on the main thread, once it has been started.
class PushMessaging {
public:
    using Message = std::map<std::string, std::string>;

    virtual ~PushMessaging() = default;

    virtual void Start() = 0;

    /// The secret by which a server can reach this device.
    Engine::Event<const std::string&> tokenReceived;
    Engine::Event<const Message&> messageReceived;
    /// The URL of a notification by which the player opened the app.
    Engine::Event<const std::string&> openedByUrl;
};

} // namespace Platform

#pragma once

#include "engine/async/Timers.h"
#include "platform/PushMessaging.h"

#include <string>
#include <utility>

namespace Platform {

/// Issues a token made on this machine. Nothing can push to it.
class LocalPushMessaging final : public PushMessaging, public Engine::Tracked {
public:
    explicit LocalPushMessaging(const std::string& installationId) : token_("local-token-" + installationId) {}

    void Start() override {
        Engine::After(*this, 0, [this] { tokenReceived(token_); });
    }

private:
    std::string token_;
};

} // namespace Platform

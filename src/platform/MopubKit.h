#pragma once

#include "engine/core/Event.h"
#include "platform/AdEvent.h"

#include <string>

namespace Platform {

/// The MoPub network, which starts by itself, holds the ads and knows them by unit id. Its events are program-wide
/// and come on the main thread.
class MopubKit {
public:
    virtual ~MopubKit() = default;

    virtual bool IsInitialized() const = 0;
    virtual void SilenceLog() = 0;

    /// Needed once for a unit, before it is requested.
    virtual void LoadPlugins(AdFormat format, const std::string& unitId) = 0;
    /// Without keywords, and without the player's location.
    virtual void Request(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId) = 0;

    Engine::Event<AdFormat, const std::string& /*unitId*/, AdEvent, const std::string& /*message*/> reported;
    Engine::Event<const std::string& /*unitId*/, const std::string& /*json*/> impressionTracked;
};

} // namespace Platform

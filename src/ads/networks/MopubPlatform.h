#pragma once

#include "app/Prelude.h"
#include "app/Singleton.h"
#include "platform/AdEvent.h"

#include <set>
#include <string>

namespace ZOLT::Ads {

/// What the MoPub loaders share: the plugins that each unit needs before it can be requested, and the last impression.
class MopubPlatform : public Utility::Singleton<MopubPlatform> {
public:
    void Init();

    bool IsPluginsReady(const std::string& id) const;
    /// Done at once if the kit has started; otherwise waits for that, however long it takes, and reports each 10 s of
    /// frame time that pass without it.
    Task<> LoadPlugins(Platform::AdFormat format, std::string id);

    /// JSON, or empty before the first impression.
    const std::string& GetLastImpressionData() const { return lastImpressionData_; }
    /// The name of the network that served it, or empty.
    std::string GetLastImpressionDataPlatform() const;

private:
    bool isInitialized_ = false;
    std::set<std::string> unitsWithPlugins_;
    std::string lastImpressionData_;
};

} // namespace ZOLT::Ads

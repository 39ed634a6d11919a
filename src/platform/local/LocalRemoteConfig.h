#pragma once

#include "platform/RemoteConfig.h"

#include <filesystem>

namespace Platform {

/// A remote configuration that is a JSON object in a file. Reading a file costs nothing, so no fetch is ever held back
/// by the minimum interval: an edit shows at the next launch. Without the file the defaults hold.
class LocalRemoteConfig final : public RemoteConfig {
public:
    explicit LocalRemoteConfig(std::filesystem::path file = {});

    Engine::Task<bool> SetMinimumFetchInterval(std::uint64_t milliseconds) override;
    Engine::Task<bool> SetDefaults(Values defaults) override;
    Engine::Task<bool> FetchAndActivate() override;

    std::string GetString(const std::string& key) const override;
    std::int64_t GetInteger(const std::string& key) const override;
    bool GetBoolean(const std::string& key) const override;

    Values active;

private:
    std::filesystem::path file_;
    Values defaults_;
};

} // namespace Platform

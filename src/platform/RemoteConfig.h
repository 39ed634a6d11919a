#pragma once

#include "engine/async/Task.h"

#include <cstdint>
#include <map>
#include <string>

namespace Platform {

/// Named values that can be changed without a new release. Values are texts that convert when read; a key with neither
/// an activated value nor a default reads as 0, false or empty.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    using Values = std::map<std::string, std::string>;

    // Each of these three gives whether it succeeded.
    virtual Engine::Task<bool> SetMinimumFetchInterval(std::uint64_t milliseconds) = 0;
    virtual Engine::Task<bool> SetDefaults(Values defaults) = 0;
    virtual Engine::Task<bool> FetchAndActivate() = 0;

    virtual std::string GetString(const std::string& key) const = 0;
    // These two throw when the value does not convert.
    virtual std::int64_t GetInteger(const std::string& key) const = 0;
    virtual bool GetBoolean(const std::string& key) const = 0;
};

} // namespace Platform

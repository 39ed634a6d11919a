#pragma once

#include <map>
#include <string>

namespace Platform {

/// Ties an installation, and the milestones that its player reaches, to the campaign that brought it.
class Attribution {
public:
    virtual ~Attribution() = default;

    using Values = std::map<std::string, std::string>;

    /// The name by which the service knows this installation; empty while it has none.
    virtual std::string DeviceId() = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void SendEvent(const std::string& name, const Values& values) = 0;
};

} // namespace Platform

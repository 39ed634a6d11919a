#pragma once

#include <cstdint>
#include <string>

namespace Platform {

/// Makes the signature by which the game server recognises a request as coming from the game.
class RequestSigner {
public:
    virtual ~RequestSigner() = default;

    /// An empty text means that the request goes unsigned. Throws when the signing code cannot be found.
    virtual std::string Sign(std::uint32_t seed, const std::string& deviceId, std::int32_t deviceIdLength,
                             std::int64_t serverTimeMs, std::int64_t constant) = 0;
};

} // namespace Platform

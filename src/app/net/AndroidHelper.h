#pragma once

#include <cstdint>
#include <string>

namespace TWGame {

/// Reads from the Android side of the app. An answer is asked for until there is one and then kept for the run; a read
/// that fails is reported and falls back.
class AndroidHelper {
public:
    /// "Null" when there was no answer and "Exception" after a failure, for the rest of the run.
    static std::string GetCPUInfo();
    static std::string GetSystemLanguage();
    static std::string GetNetworkOperatorName();
    static std::string GetPushData();

    /// The request signature. Throws when the native library cannot be found.
    static std::string prtStr(std::uint32_t seed, const std::string& deviceId, std::int32_t length,
                              std::int64_t serverTime, std::int64_t constant);
};

} // namespace TWGame

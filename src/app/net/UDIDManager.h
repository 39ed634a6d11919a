#pragma once

#include "app/Singleton.h"
#include "engine/async/Task.h"

#include <cstdint>
#include <string>

namespace ZOLT::Global {

/// The two ids that the game server issues to an installation: the unique device id and the account id. They are
/// fetched once, stored, and never asked for again.
class UDIDManager : public Utility::Singleton<UDIDManager> {
public:
    struct Keys {
        static constexpr const char* UDID_KEY = "TW.StorageKeys.UDIDManager.UDID_KEY";
        static constexpr const char* AUID_KEY = "TW.StorageKeys.UDIDManager.AUID_KEY";
        static constexpr const char* AUID_CREATED_TIME_KEY = "TW.StorageKeys.UDIDManager.AUID_CREATED_TIME_KEY";
        static constexpr const char* UDID_KEYCHAIN_KEY = "com.tKeeper.keychain.uniqueDeviceIDKey";
    };

    // Both are empty until the server has issued them.
    static std::string UDID();
    static std::string AUID();
    /// When the ids were stored, in Unix milliseconds. If no time is stored, now becomes that time.
    static std::int64_t AUIDCreatedTs();
    /// Forgets the stored ids. This run keeps the device id that it has read.
    static void CleanUDID();

    bool IsReady() const;
    /// Fetches the ids unless both are known. Fails with the last error when five requests in a row have failed; a
    /// reply without ids is no failure, and leaves them for the next launch.
    Engine::Task<> TryFetchAsync(float delay = 0);

private:
    void Store(const std::string& udid, const std::string& auid);

    std::string udid_;
};

} // namespace ZOLT::Global

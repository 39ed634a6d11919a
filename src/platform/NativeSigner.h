#pragma once

#include "app_utils/AppUtils.h"
#include "platform/RequestSigner.h"

#include <filesystem>

namespace Platform {

/// Signs requests with `prtStr` of the native library "app_utils", which is loaded at the first signature. A deployment
/// changes how requests are signed by shipping another library.
class NativeSigner final : public RequestSigner {
public:
    /// Uses the library in lib/tarnwick, beside the folder of the running program.
    NativeSigner();
    explicit NativeSigner(std::filesystem::path library);

    std::string Sign(std::uint32_t seed, const std::string& deviceId, std::int32_t deviceIdLength,
                     std::int64_t serverTimeMs, std::int64_t constant) override;

private:
    void Load();

    std::filesystem::path path_;
    decltype(&prtStr) sign_ = nullptr;
};

} // namespace Platform

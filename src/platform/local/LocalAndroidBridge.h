#pragma once

#include "platform/AndroidBridge.h"

namespace Platform {

/// Answers for a device with no mobile network, no push launcher and no app store. The desktop fills in its own
/// processor and languages.
class LocalAndroidBridge : public AndroidBridge {
public:
    std::string CpuInfo() override { return cpuInfo; }
    std::string PreferredLanguages() override { return languages; }
    std::string NetworkOperatorName() override { return {}; }
    std::string PushData() override { return {}; }
    void RequestStoreReview() override { ++storeReviewRequests; }

    std::string cpuInfo;
    std::string languages = "en";
    int storeReviewRequests = 0;
};

} // namespace Platform

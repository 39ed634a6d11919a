#pragma once

#include "app/Singleton.h"

namespace ZOLT::Ads {

/// Starts the AdMob kit, once.
class AdmobPlatform : public Utility::Singleton<AdmobPlatform> {
public:
    void Init();

private:
    bool isInitialized_ = false;
};

} // namespace ZOLT::Ads

/*
 * Sets the flag before starting the AdMob kit, so later or nested calls do nothing.
 */
#include "ads/networks/AdmobPlatform.h"

#include "platform/AdmobKit.h"
#include "platform/Services.h"

#include <utility>

namespace ZOLT::Ads {

void AdmobPlatform::Init() {
    if (!std::exchange(isInitialized_, true))
        Platform::Current().admob->Initialize();
}

} // namespace ZOLT::Ads

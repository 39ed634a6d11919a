#pragma once

#include "platform/AndroidBridge.h"
#include "platform/Services.h"

namespace ZOLT::KB::ToolBox::StoreReview::Android {

/// The way to the app store's review sheet.
class AndroidNativeUtility {
public:
    /// An error on the Android side reaches the caller.
    static void RequestStoreReview() { Platform::Current().android->RequestStoreReview(); }
};

} // namespace ZOLT::KB::ToolBox::StoreReview::Android

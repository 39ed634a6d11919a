#pragma once

#include "platform/AdEvent.h"

#include <functional>
#include <memory>
#include <string>

namespace Platform {

/// The AdMob network, which hands out an object for each ad.
class AdmobKit {
public:
    /// May be called on any thread.
    using Listener = std::function<void(AdEvent, const std::string& message)>;

    /// Loads and shows one ad, once. Destroying it ends its events.
    class Ad {
    public:
        virtual ~Ad() = default;

        virtual void Load() = 0;
        virtual bool IsLoaded() const = 0;
        virtual void Show() = 0;
    };

    virtual ~AdmobKit() = default;

    virtual void Initialize() = 0;
    virtual std::unique_ptr<Ad> CreateAd(AdFormat format, const std::string& unitId, Listener listener) = 0;
};

} // namespace Platform

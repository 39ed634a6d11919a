#pragma once

#include "app/SingletonMono.h"

#include <functional>

namespace ZOLT::Utility {

/// Tells its listeners when the device is shaken: when the accelerometer strays far from its own slow average.
class MobileShakeUtilities : public SingletonMono<MobileShakeUtilities> {
public:
    void AddShakeListener(const Tracked& owner, std::function<void()> listener);
    void RemoveShakeListener(const Tracked& owner) { shakeListeners_.Remove(owner); }

private:
    void Start() override;
    void Update() override;

    Event<> shakeListeners_;
    Vec3 lowPassValue_;
};

} // namespace ZOLT::Utility

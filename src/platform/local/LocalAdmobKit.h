#pragma once

#include "platform/AdmobKit.h"
#include "platform/local/LocalAdNetwork.h"

namespace Platform {

/// Stands in for AdMob. Like the real kit, it raises its events on a thread of its own.
class LocalAdmobKit final : public AdmobKit {
public:
    LocalAdNetwork network;

    void Initialize() override {}
    std::unique_ptr<Ad> CreateAd(AdFormat format, const std::string& unitId, Listener listener) override;
};

} // namespace Platform

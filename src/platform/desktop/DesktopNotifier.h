#pragma once

#include "platform/local/LocalNotifier.h"

#include <memory>
#include <vector>

namespace Platform {

/// Shows what falls due as a desktop notification.
class DesktopNotifier final : public LocalNotifier {
public:
    void CancelAll() override;

private:
    void Present(const LocalNotification& notification) override;

    /// Each is withdrawn from the desktop when it is dropped.
    std::vector<std::shared_ptr<void>> bubbles_;
};

} // namespace Platform

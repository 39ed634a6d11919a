#pragma once

#include "platform/Notifier.h"

#include <vector>

namespace Platform {

/// Keeps the schedule in memory, so a notice ends with the process. What falls due is only listed.
class LocalNotifier : public Notifier {
public:
    void RegisterChannel(NotificationChannel newChannel) override { channel = std::move(newChannel); }
    void Schedule(LocalNotification notification) override { scheduled.push_back(std::move(notification)); }
    void CancelAll() override;
    void ShowDue() override;

    NotificationChannel channel;
    std::vector<LocalNotification> scheduled;
    std::vector<LocalNotification> showing;

protected:
    virtual void Present(const LocalNotification& /*notification*/) {}
};

} // namespace Platform

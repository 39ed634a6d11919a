/*
 * Shows a due notice as a libnotify bubble and keeps hold of it, so that CancelAll can take it off
 * the desktop again.
 */
#include "platform/desktop/DesktopNotifier.h"

#include "engine/core/Log.h"

#include <libnotify/notify.h>

namespace Platform {
namespace {

/// The game's icon in the desktop's theme.
constexpr char kIconName[] = "tarnwick";

void Withdraw(NotifyNotification* bubble) {
    // Closing comes first, since the unref may free the bubble.
    notify_notification_close(bubble, nullptr);
    g_object_unref(bubble);
}

} // namespace

void DesktopNotifier::CancelAll() {
    LocalNotifier::CancelAll();
    bubbles_.clear();
}

void DesktopNotifier::Present(const LocalNotification& notification) {
    if (!notify_is_initted())
        notify_init(notification.title.c_str());
    NotifyNotification* bubble =
        notify_notification_new(notification.title.c_str(), notification.text.c_str(), kIconName);
    if (notify_notification_show(bubble, nullptr)) {
        // The entry takes over the reference that notify_notification_new gave, and Withdraw gives
        // it up when the entry is dropped.
        bubbles_.emplace_back(bubble, Withdraw);
    } else {
        Engine::Log::Info("This desktop shows no notifications");
        g_object_unref(bubble);
    }
}

} // namespace Platform

#pragma once

#include <cstdint>
#include <string>

namespace Platform {

struct NotificationChannel {
    static constexpr int kDefaultImportance = 3;

    std::string id;
    std::string name;
    std::string description;
    int importance = kDefaultImportance;
};

struct LocalNotification {
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string intentData;
    std::int64_t fireTimeMs = 0; ///< Unix
};

/// Shows the player a notice at a later time, while the game is in the background.
class Notifier {
public:
    virtual ~Notifier() = default;

    virtual void RegisterChannel(NotificationChannel channel) = 0;
    virtual void Schedule(LocalNotification notification) = 0;
    /// Those to come, and those that are showing.
    virtual void CancelAll() = 0;

    /// Called now and then in the background, for a system that has no schedule of its own.
    virtual void ShowDue() = 0;
};

} // namespace Platform

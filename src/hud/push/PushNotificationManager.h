#pragma once

#include <chrono>
#include <cstdint>

/// The notice that the coin storage is full: scheduled on the way to the background, cancelled on the way back.
namespace TWGame::PushNotificationManager {

using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

/// Schedules nothing for a park that earns nothing.
void SetLocalNotification();
void ClearNotification();

/// How long from now the notice is due, before it is moved into the allowed hours: three hours to a day.
std::chrono::milliseconds TimeUntilFull(std::int64_t freeCapacity, std::int64_t coinsPerMinute);
/// The time itself if it lies in the allowed hours, else their next beginning.
LocalTime JudgeToAvailableDateTime(LocalTime dateTime);
int EarliestHour();
int LatestHour();

/// Whether to ask the player to allow notifications. Never on this platform, which needs no leave.
bool NeedAutoDisplay();
void SetHasAutoDisplayedDialog();

} // namespace TWGame::PushNotificationManager

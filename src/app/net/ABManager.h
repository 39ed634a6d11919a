#pragma once

#include "engine/core/Json.h"

#include <cstdint>
#include <vector>

namespace TWGame {

/// The few tuning values that the remote configuration steers: the liner offer, the levels of the rating prompt and the
/// hours of notifications. The built-in values hold until the remote ones have been activated. A value that cannot be
/// read is reported, and its getter falls back.
class ABManager {
public:
    struct Keys {
        static constexpr const char* KEY_LINER_CLOSE_BUTTON_SHOW_KEY = "KEY_LINER_CLOSE_BUTTON_SHOW_KEY";
        static constexpr const char* KEY_LINER_INTERVAL_KEY = "KEY_LINER_INTERVAL_KEY";
        static constexpr const char* KEY_LINER_COMING_WITHOUT_DIALOG = "LINER_COMING_WITHOUT_DIALOG";
        static constexpr const char* KEY_MINIMUM_FETCH_INTERVAL_KEY = "KEY_MINIMUM_FETCH_INTERVAL_KEY";
        static constexpr const char* PREF_KEY_MINIMUM_FETCH_INTERVAL_KEY =
            "TW.StorageKeys.ABManager.PREF_KEY_MINIMUM_FETCH_INTERVAL_KEY";
        static constexpr const char* SCORE_CONFIG_KEY = "SCORE_CONFIG_KEY";
        static constexpr const char* NOTIFICATION_TIME_CONFIG_KEY = "NOTIFICATION_TIME_CONFIG_KEY";

        // Written here for the push notification manager to read.
        static constexpr const char* EARLIEST_HOUR_KEY = "TW.StorageKeys.PushNotificationManager.EARLIEST_HOUR_KEY";
        static constexpr const char* LATEST_HOUR_KEY = "TW.StorageKeys.PushNotificationManager.LATEST_HOUR_KEY";
    };

    static constexpr std::uint64_t DEFAULT_MINIMUM_FETCH_INTERVAL = 14'400'000; // milliseconds: four hours

    /// Fetches and activates the remote values in the background. This is also what switches crash reporting on.
    static void Init();
    static bool IsFetched();
    /// The flag table itself, a JSON object.
    static Engine::Json& GetABDict();

    static bool NeedLinerCloseButtonShow();
    /// The base cool-down of the liner offer, in seconds of walking.
    static std::int64_t LinerInterval();
    /// Whether the liner comes with an interstitial ad instead of its offer dialog.
    static bool LinerComingWithoutDialog();
    /// The player levels at which the rating prompt may appear.
    static std::vector<int> ScoreConfigList();
};

} // namespace TWGame

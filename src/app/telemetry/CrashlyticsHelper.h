#pragma once

#include <exception>
#include <string>

namespace TWGame {

/// The game's side of the crash reporter. Lines and errors are dropped until the remote flags' start-up has found the
/// service available.
class CrashlyticsHelper {
public:
    /// Gives the reporter the device id, in the background, once the service is known to work.
    static void Init();
    static void SetAvailable();

    static void Log(const std::string& message);
    static void LogNonFatalCrash(const std::exception& error);
};

} // namespace TWGame

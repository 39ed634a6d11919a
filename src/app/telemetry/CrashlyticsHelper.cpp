/*
 * Passes messages, errors and the device id to the platform's crash reporter. Log and
 * LogNonFatalCrash drop their input until SetAvailable has been called, while the user id waits
 * for FirebaseHelper's check and does not depend on that flag.
 */
#include "app/telemetry/CrashlyticsHelper.h"

#include "app/net/UDIDManager.h"
#include "app/telemetry/FirebaseHelper.h"
#include "engine/async/Task.h"
#include "engine/core/Runtime.h"
#include "platform/CrashReporter.h"
#include "platform/Services.h"

namespace TWGame {
namespace {

using Platform::CrashReporter;

struct Reporting {
    bool isAvailable = false;
};

template <typename Call>
void CallReporter(const Call& call) {
    try {
        // An error from the reporter must not go to ExceptionHelper, which would call
        // LogNonFatalCrash and so lead back here.
        call(*Platform::Current().crashReporter);
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch)
        // There is nobody left to report this to.
    }
}

Engine::Task<> SetUserIdAsync() {
    // Without this the wait below would never end if nobody else had started the check.
    FirebaseHelper::Init();
    co_await FirebaseHelper::WaitInitFinish();
    if (FirebaseHelper::IsAvailable()) {
        CallReporter([](CrashReporter& reporter) { reporter.SetUserId(ZOLT::Global::UDIDManager::UDID()); });
    }
}

} // namespace

void CrashlyticsHelper::Init() {
    SetUserIdAsync();
}

void CrashlyticsHelper::SetAvailable() {
    Engine::Service<Reporting>().isAvailable = true;
}

void CrashlyticsHelper::Log(const std::string& message) {
    if (Engine::Service<Reporting>().isAvailable) {
        CallReporter([&message](CrashReporter& reporter) { reporter.Log(message); });
    }
}

void CrashlyticsHelper::LogNonFatalCrash(const std::exception& error) {
    if (Engine::Service<Reporting>().isAvailable) {
        CallReporter([&error](CrashReporter& reporter) { reporter.RecordNonFatal(error); });
    }
}

} // namespace TWGame

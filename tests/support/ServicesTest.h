#pragma once

#include "app/telemetry/CrashlyticsHelper.h"
#include "engine/storage/Prefs.h"
#include "platform/Services.h"
#include "platform/local/LocalCrashReporter.h"
#include "support/EngineTest.h"
#include "support/ScriptedServer.h"

/// A bare engine with a scripted game server, and with crash reporting switched on.
class ServicesTest : public EngineTest {
protected:
    ServicesTest() { TWGame::CrashlyticsHelper::SetAvailable(); }

    size_t CrashReports() const {
        return dynamic_cast<Platform::LocalCrashReporter&>(*platform.crashReporter).journal.Recent().size();
    }

    Platform::Services& platform = Platform::Current();
    Testing::ScriptedServer& server = Testing::ScriptedServer::Install();
    Engine::Prefs& prefs = Engine::Service<Engine::Prefs>();
};

/*
 * Checks how ABManager takes remote values over built-in and stored ones, and when errors reach
 * the crash reporter. Both wait for the platform's dependency check, which is replaced by one that
 * the test answers itself. Start sets the remote values, initialises both while the check is still
 * open, then answers it and steps once so that the waiting code can run. What a test wants to find
 * in the preferences must be stored before Start.
 */
#include "app/net/ABManager.h"

#include "app/net/UDIDManager.h"
#include "app/telemetry/CrashlyticsHelper.h"
#include "app/telemetry/ExceptionHelper.h"
#include "engine/async/Errors.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/Prefs.h"
#include "platform/DependencyCheck.h"
#include "platform/Services.h"
#include "platform/local/LocalCrashReporter.h"
#include "platform/local/LocalRemoteConfig.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace TWGame {
namespace {

using testing::ElementsAre;
using ZOLT::Global::ExceptionHelper;
using Keys = ABManager::Keys;

struct SlowCheck final : Platform::DependencyCheck {
    Engine::Task<bool> CheckAndFix() override {
        ++runs;
        // The task stays open until the test resolves the promise, which lets both users of the
        // check begin to wait before there is an answer.
        return outcome.GetTask();
    }

    Engine::Promise<bool> outcome;
    int runs = 0;
};

class ABManagerTest : public EngineTest {
protected:
    ABManagerTest() {
        auto slowCheck = std::make_unique<SlowCheck>();
        // The pointer is taken before ownership moves to the platform, and holds as long as the
        // platform keeps this check.
        check = slowCheck.get();
        platform.dependencyCheck = std::move(slowCheck);
    }

    void Start(Platform::RemoteConfig::Values remoteValues, bool available = true) {
        dynamic_cast<Platform::LocalRemoteConfig&>(*platform.remoteConfig).active = std::move(remoteValues);
        CrashlyticsHelper::Init();
        ABManager::Init();
        check->outcome.Resolve(available);
        Step();
    }

    Platform::Services& platform = Platform::Current();
    SlowCheck* check = nullptr;
    // Members are initialised in the order of their declaration, so platform has to stand above
    // this one.
    Platform::LocalCrashReporter& reporter = dynamic_cast<Platform::LocalCrashReporter&>(*platform.crashReporter);
    Engine::Prefs& prefs = Engine::Service<Engine::Prefs>();
};

TEST_F(ABManagerTest, WithoutTheServiceBuiltInAndStoredValuesHoldAndNothingIsReported) {
    prefs.SetString(Keys::SCORE_CONFIG_KEY, "5,10");
    Start({{Keys::KEY_LINER_INTERVAL_KEY, "30"}}, false);
    // With the check failed, reporting never starts, and even an unexpected error is dropped.
    ExceptionHelper::Handle(std::logic_error("dropped"));

    EXPECT_FALSE(ABManager::IsFetched());
    // The remote 30 is ignored and the built-in 60 holds, while the score list comes from the
    // preferences.
    EXPECT_EQ(ABManager::LinerInterval(), 60);
    EXPECT_THAT(ABManager::ScoreConfigList(), ElementsAre(5, 10));
    EXPECT_TRUE(reporter.journal.Recent().empty());
}

TEST_F(ABManagerTest, RemoteValuesAreAdoptedAndStoredAfterOneCheck) {
    prefs.SetString(ZOLT::Global::UDIDManager::Keys::UDID_KEY, "device");
    // An interval left from before, to show that the fetch replaces it.
    prefs.SetString(Keys::PREF_KEY_MINIMUM_FETCH_INTERVAL_KEY, "0");
    Start({{Keys::KEY_LINER_INTERVAL_KEY, "30"},
           {Keys::KEY_LINER_COMING_WITHOUT_DIALOG, "TRUE"},
           {Keys::SCORE_CONFIG_KEY, "5, 10"},
           {Keys::NOTIFICATION_TIME_CONFIG_KEY, "9, 21"}});

    // CrashlyticsHelper and ABManager both need the check, but share a single run of it.
    EXPECT_EQ(check->runs, 1);
    EXPECT_EQ(reporter.userId, "device");
    EXPECT_TRUE(ABManager::IsFetched());
    EXPECT_EQ(ABManager::LinerInterval(), 30);
    EXPECT_TRUE(ABManager::LinerComingWithoutDialog());
    EXPECT_FALSE(ABManager::NeedLinerCloseButtonShow());
    EXPECT_EQ(prefs.GetString(Keys::SCORE_CONFIG_KEY), "5, 10");
    // The one remote value "9, 21" is split into two stored hours.
    EXPECT_EQ(prefs.GetInt(Keys::EARLIEST_HOUR_KEY), 9);
    EXPECT_EQ(prefs.GetInt(Keys::LATEST_HOUR_KEY), 21);
    EXPECT_EQ(prefs.GetString(Keys::PREF_KEY_MINIMUM_FETCH_INTERVAL_KEY), "14400000");
}

TEST_F(ABManagerTest, ABadValueKeepsWhatCameBeforeItAndIsReported) {
    Start({{Keys::KEY_LINER_INTERVAL_KEY, "30"},
           {Keys::SCORE_CONFIG_KEY, "a,b"},
           {Keys::NOTIFICATION_TIME_CONFIG_KEY, "9, late"}});

    EXPECT_FALSE(ABManager::IsFetched());
    // The 9 in "9, late" can be read, but must not be stored without its partner.
    EXPECT_FALSE(prefs.Has(Keys::EARLIEST_HOUR_KEY));
    // The interval was adopted before the bad value was met and is not rolled back, although the
    // fetch as a whole counts as failed.
    EXPECT_EQ(ABManager::LinerInterval(), 30);
    EXPECT_THAT(ABManager::ScoreConfigList(), ElementsAre(7, 12, 15));
    EXPECT_EQ(log.Count("FirebaseRemoteConfig Error : "), 1);
    EXPECT_EQ(reporter.journal.Recent().size(), 2);
}

TEST_F(ABManagerTest, OnceReportingIsOnOnlyUnexpectedErrorsReachIt) {
    Start({});
    using std::make_exception_ptr;
    // Wrapped once more, to show that the handler looks into groups within groups.
    const Engine::AggregateError nested({make_exception_ptr(std::logic_error("real"))});
    ExceptionHelper::Handle(Engine::AggregateError({
        make_exception_ptr(Engine::TimeoutError("slow")),
        make_exception_ptr(Engine::WebRequestError("offline")),
        make_exception_ptr(Engine::CancelledError()),
        make_exception_ptr(nested),
    }));
    // Timeouts, failed requests and cancellations are expected in normal play and are left out, so
    // one of the four errors remains.
    ASSERT_EQ(reporter.journal.Recent().size(), 1);
    EXPECT_EQ(reporter.journal.Recent()[0]["error"], "real");
}

} // namespace
} // namespace TWGame

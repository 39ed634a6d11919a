#include "app/telemetry/Tracker.h"

#include "app/telemetry/LogManager.h"
#include "app/telemetry/LogReaper.h"
#include "engine/net/Gzip.h"
#include "engine/storage/Files.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalAttribution.h"
#include "support/ServicesTest.h"
#include "support/TempFolder.h"

namespace TWGame {
namespace {

using Engine::Json;

class TrackerTest : public ServicesTest {
protected:
    TrackerTest() { platform.dataFolder = folder.Path(); }

    static void SendEvents(int count) {
        for (int i = 0; i < count; ++i) {
            Tracker::Send("game", "tick", std::to_string(LogManager::Queue().size()));
        }
    }

    Json LastBatch() const { return Json::parse(Engine::Gunzip(server.requests.back().body)); }
    Json QueueFile() const { return Json::parse(Engine::ReadFile(queueFile).value()); }

    Testing::TempFolder folder;
    const std::filesystem::path queueFile = folder / LogReaper::KEY_LOG_PLAYERPERF;
};

TEST_F(TrackerTest, AnEventGoesToTheLogTheAnalyticsAndTheServer) {
    Tracker::Send("nest", "", "dropped");
    Tracker::Send("nest", "feed", "done", {.value = 3, .refer = "hud", .extra = {{"value", 1}, {"id", "n1"}}});
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{
                  "uniteEvent: nest_feed,label: done,value: 3,refer: hud,extra: KeyvalueValue1KeyidValuen1"});
    EXPECT_EQ(dynamic_cast<Platform::LocalAnalytics&>(*platform.analytics).journal.Recent().at(0)["event"],
              "nest_feed");

    LogEvent push;
    push.openURL = "local:x";
    Tracker::ServerLog(push);
    Tracker::SetupLogger();
    LogManager::OnAppPause();

    Json batch = LastBatch();
    for (Json& record : batch["data"]) {
        EXPECT_NE(record["log_id"], record["session_id"]);
        record["log_id"] = record["session_id"] = "id";
    }
    EXPECT_EQ(batch["data"], Json::parse(R"([
        {"log_id": "id", "label": "done", "session_id": "id", "is_active": true, "event": "nest_feed", "open_url": null,
         "timestamp": 1780315200000, "refer": "hud", "extra": {"value": 3, "id": "n1"}},
        {"log_id": "id", "label": "", "session_id": "id", "is_active": false, "event": "", "open_url": "local:x",
         "timestamp": 0}])"));
    EXPECT_EQ(batch["header"]["ts"], 1780315200000);
    EXPECT_EQ(batch["header"]["lts"], "1780315200000");
}

TEST_F(TrackerTest, OneBatchIsInFlightAndOnlyThatBatchLeavesTheQueue) {
    Tracker::SetupLogger();
    SendEvents(100);
    EXPECT_TRUE(server.requests.empty());
    SendEvents(50);
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_EQ(server.requests[0].timeoutSeconds, 60);

    server.Reply(204);
    LogManager::OnAppPause();
    EXPECT_EQ(LastBatch()["data"].size(), 101);
    EXPECT_EQ(QueueFile()[100]["retry_count"], 1);
    EXPECT_EQ(QueueFile()[101]["retry_count"], 0);

    server.Reply(200);
    EXPECT_EQ(LogManager::Queue().front().label, "101");
    EXPECT_EQ(QueueFile().size(), 49);
}

TEST_F(TrackerTest, TimedReportsComeAFullIntervalAfterTheLastOne) {
    const auto pass = [this](int seconds) {
        for (int i = 0; i < seconds * 4; ++i) {
            runtime->Step(0.25);
        }
    };
    Tracker::SetupLogger();
    SendEvents(1);
    pass(100);
    LogManager::OnAppPause();
    server.Fail();
    pass(179);
    EXPECT_EQ(server.requests.size(), 1);
    pass(2);
    EXPECT_EQ(server.requests.size(), 2);
    EXPECT_EQ(CrashReports(), 0);
}

TEST_F(TrackerTest, TheFileIsRestoredOnceUpToItsLimitWithoutHopelessRecords) {
    LogEvent record("id");
    record.refer = "hud";
    record.extra = {{"n", 1}};
    record.retryCount = 3;
    Json file(2500, record.ToJson());
    file[0]["retry_count"] = 4;
    Engine::ReplaceFile(queueFile, file.dump());

    SendEvents(1);
    Tracker::SetupLogger();
    Tracker::SetupLogger();
    ASSERT_EQ(LogManager::Queue().size(), 2001);
    EXPECT_EQ(LogManager::Queue()[0].event, "game_tick");
    EXPECT_EQ(LogManager::Queue()[1].ToJson(), record.ToJson());
}

TEST_F(TrackerTest, ACorruptFileIsEmptiedAndReported) {
    Engine::ReplaceFile(queueFile, R"([{"log_id": "good"}, {"ts": "bad"}])");
    Tracker::SetupLogger();
    EXPECT_TRUE(LogManager::Queue().empty());
    EXPECT_EQ(Engine::ReadFile(queueFile), "\n");
    EXPECT_EQ(CrashReports(), 1);
}

TEST_F(TrackerTest, AMilestoneIsSentOnceAnInstallation) {
    prefs.SetInt("af_earlier", 1);
    for (const char* name : {"earlier", "", "day_one_retention", "day_one_retention"}) {
        Tracker::SendAFOnce(name);
    }
    EXPECT_EQ(dynamic_cast<Platform::LocalAttribution&>(*platform.attribution).journal.Recent().size(), 1);
    EXPECT_EQ(prefs.GetInt("af_day_one_retention"), 1);
}

} // namespace
} // namespace TWGame

#include "app/net/AppConfigManager.h"
#include "app/net/NetworkHelper.h"
#include "app/net/UDIDManager.h"
#include "app/net/URLHelper.h"
#include "app/telemetry/LogManager.h"
#include "app/telemetry/Tracker.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/storage/Prefs.h"
#include "platform/Services.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace ZOLT::Global {
namespace {

using Engine::Json;
using Testing::LoopbackServer;
using TWGame::LogManager;
using TWGame::Tracker;

class LoopbackTest : public EngineTest {
protected:
    void UseRealClient() {
        Platform::Current().settings.baseUrl = server.Url();
        Platform::Current().http = std::make_unique<Engine::CurlHttpClient>();
    }

    void WaitUntil(const std::function<bool()>& condition) {
        ASSERT_TRUE(Testing::WaitInRealTime([this] { runtime->Step(0.001); }, condition));
    }

    template <typename T>
    T Await(const Engine::Task<T>& task) {
        WaitUntil([&task] { return !task.IsRunning(); });
        return task.Result();
    }

    void UseAllSixEndpoints() {
        Await(UDIDManager::Instance().TryFetchAsync());
        EXPECT_TRUE(UDIDManager::Instance().IsReady());

        Await(AppConfigManager::Instance().DidFinishLaunchAsync(30));
        EXPECT_FALSE(AppConfigManager::Instance().SHMS());

        for (const auto& request :
             {NetworkHelper::GetRequest(URLHelper::TIME_SYNC), NetworkHelper::GetRequest(URLHelper::ADS_CONFIG),
              NetworkHelper::POSTRequest(URLHelper::PUSH_TOKEN, {}, {{"token", "t"}})}) {
            EXPECT_TRUE(NetworkHelper::DataInResponse(Await(NetworkHelper::Send(request)))) << request.url;
        }

        Tracker::SetupLogger();
        Tracker::Send("nest", "feed", "恐竜");
        LogManager::OnAppPause();
        WaitUntil([] { return LogManager::Queue().empty(); });
    }

    LoopbackServer server;
};

TEST_F(LoopbackTest, WithoutABaseUrlTheStandInAnswers) {
    UseAllSixEndpoints();
}

TEST_F(LoopbackTest, TheRealClientReachesEveryEndpointAndTelemetryArrivesAsGzip) {
    UseRealClient();
    server.Start();
    UseAllSixEndpoints();

    const LoopbackServer::Received upload = server.Requests().back();
    EXPECT_EQ(upload.contentEncoding, "gzip");
    EXPECT_EQ(upload.contentType, "application/json;charset=utf-8");
    EXPECT_EQ(Json::parse(upload.body)["data"][0]["label"], "恐竜");
    EXPECT_EQ(upload.query.find("timezone")->second, "+0");
    EXPECT_EQ(upload.query.find("unique_device_id")->second, UDIDManager::UDID());
}

TEST_F(LoopbackTest, ARefusedIdentityFetchSucceedsOnceTheServerIsUp) {
    UseRealClient();
    EXPECT_THROW(Await(UDIDManager::Instance().TryFetchAsync()), Engine::WebRequestError);
    server.Start();
    Await(UDIDManager::Instance().TryFetchAsync());
    EXPECT_TRUE(UDIDManager::Instance().IsReady());
}

TEST_F(LoopbackTest, AServerErrorIsTriedAgainAndGarbageIsNot) {
    UseRealClient();
    server.Start();
    server.ReplyWith(500, R"({"status":1,"data":{"unique_device_id":"d","auid":"a"}})");
    EXPECT_THROW(Await(UDIDManager::Instance().TryFetchAsync()), Engine::WebRequestError);
    EXPECT_EQ(server.Requests().size(), 5);

    server.ReplyWith(200, std::string("\xff\0<html>", 8));
    Await(UDIDManager::Instance().TryFetchAsync());
    EXPECT_EQ(server.Requests().size(), 6);
    EXPECT_TRUE(Engine::Service<Engine::Prefs>().All().empty());
}

TEST_F(LoopbackTest, ASilentServerCostsTheFirstLaunchTwoTimeOutsWhileFramesGoOn) {
    UseRealClient();
    server.Start();
    server.Hang();
    Await(AppConfigManager::Instance().DidFinishLaunchAsync(1));
    EXPECT_EQ(server.Requests().size(), 2);
    EXPECT_GT(runtime->Clock().frame, 20);
    EXPECT_TRUE(AppConfigManager::Instance().SHMS());
}

TEST_F(LoopbackTest, AStaleClockStartsOneSyncAndNoChain) {
    UseRealClient();
    server.Start();
    server.ReplyWith(200, R"({"status":8,"data":{"shms":false}})");
    Await(AppConfigManager::Instance().DidFinishLaunchAsync(30));
    WaitUntil([this] { return server.Requests().size() >= 2; });
    WaitUntil([this, end = runtime->Clock().frame + 100] { return runtime->Clock().frame > end; });

    ASSERT_EQ(server.Requests().size(), 2);
    EXPECT_EQ(server.Requests()[1].path, URLHelper::TIME_SYNC);
    EXPECT_TRUE(AppConfigManager::Instance().SHMS());
}

} // namespace
} // namespace ZOLT::Global

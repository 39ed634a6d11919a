#include "app/net/AppConfigManager.h"
#include "app/net/NetworkHelper.h"
#include "app/net/TimeCorrectionManager.h"
#include "app/net/UDIDManager.h"
#include "app/net/URLHelper.h"
#include "platform/RequestSigner.h"
#include "platform/local/LocalDevice.h"
#include "support/ServicesTest.h"

#include <gmock/gmock.h>

namespace ZOLT::Global {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class EchoSigner final : public Platform::RequestSigner {
public:
    std::string Sign(std::uint32_t, const std::string& id, std::int32_t length, std::int64_t time,
                     std::int64_t constant) override {
        return constant == 0 ? "" : fmt::format("{}.{}.{}.{}", id, length, time, constant);
    }
};

class ServerClientTest : public ServicesTest {
protected:
    std::int64_t ClockOffset() const {
        return TimeCorrectionManager::Instance().CurrentServerTimestamp() - clock->NowMs();
    }

    AppConfigManager& FetchConfig(const std::string& data) {
        AppConfigManager::Instance().DidFinishLaunch();
        server.ReplyData(data);
        return AppConfigManager::Instance();
    }
};

TEST_F(ServerClientTest, ARequestCarriesTheCommonParametersInOrderAndEncoded) {
    platform.signer = std::make_unique<EchoSigner>();
    platform.settings.baseUrl = "https://s.example";
    platform.settings.signatureConstant = 9;
    dynamic_cast<Platform::LocalDevice&>(*platform.device).facts = {.model = "A&B=é#", .operatingSystem = "OS 1"};
    clock->utcOffset = 5h + 30min;
    prefs.SetString(UDIDManager::Keys::UDID_KEY, "dev");
    prefs.SetString(UDIDManager::Keys::AUID_KEY, "acc");

    EXPECT_THAT(URLHelper::AssembleGetURLStr("/p", {{"new", true}, {"resolution", "1 x 2"}}),
                MatchesRegex(R"(https://s.example/p\?appid=com.zolt.tarnwick&appname=Tarnwick&v=[0-9.]+&langes=en)"
                             "&phonetype=android&model=A%26B%3D%C3%A9%23&device_type=android&osn=OS%201&osv=OS%201"
                             "&channel=Google%20Play&build=OS%201&idfa=&ac=&timezone=%2B5&resolution=1%20x%202"
                             "&lts=1780315200000&install_id=&afuid=local&ts=1780315200000&auid=acc"
                             "&unique_device_id=dev&jms=dev.3.1780315200000.9&new=True"));
}

TEST_F(ServerClientTest, UnknownIdsAndAnEmptySignatureAreLeftOut) {
    platform.signer = std::make_unique<EchoSigner>();
    platform.settings.signatureConstant = 0;
    const auto request = NetworkHelper::POSTRequest("/p", {}, Engine::Json::object());
    EXPECT_THAT(request.url, EndsWith("&ts=1780315200000"));
    EXPECT_EQ(request.body, "");
}

TEST_F(ServerClientTest, OnlyASuccessfulEnvelopeGivesData) {
    EXPECT_EQ(NetworkHelper::DataInResponse<int>(R"({"status":1,"data":5})"), 5);
    EXPECT_FALSE(NetworkHelper::DataInResponse(Engine::HttpResponse{201, R"({"status":1,"data":5})"}));
    for (const char* body :
         {R"({"status":1,"data":null})", R"({"status":2,"data":5})", R"({"status":4294967297,"data":5})", "null", ""}) {
        EXPECT_FALSE(NetworkHelper::DataInResponse(body)) << body;
    }
    EXPECT_EQ(log.Count("DataInResponse catch Exception:"), 0);

    const std::string abyss = R"({"status":1,"data":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    for (const std::string& body : {std::string("<html>"), std::string(R"({"status":1,"data":"five"})"), abyss}) {
        EXPECT_FALSE(NetworkHelper::DataInResponse<int>(body));
    }
    EXPECT_EQ(log.Count("DataInResponse catch Exception:"), 3);
    EXPECT_THAT(server.requests, IsEmpty());
}

TEST_F(ServerClientTest, ASyncAddsHalfTheRoundTripAndBadRepliesChangeNothing) {
    TimeCorrectionManager::Instance().Fetch();
    const std::int64_t sentAt = clock->NowMs();
    clock->Jump(301ms);
    server.ReplyData(fmt::format(R"({{"timestamp":{}}})", sentAt + 4000));
    EXPECT_EQ(ClockOffset(), 4150);

    for (const char* data : {R"({"timestamp":0})", R"({"timestamp":-4})", R"({"timestamp":9,"a":"b"})", "{}", "7"}) {
        TimeCorrectionManager::Instance().Fetch();
        server.ReplyData(data);
        EXPECT_EQ(ClockOffset(), 4150) << data;
    }
    EXPECT_EQ(CrashReports(), 0);
}

TEST_F(ServerClientTest, TheIdentityIsTriedFiveTimesWithGrowingPatience) {
    const auto fetch = UDIDManager::Instance().TryFetchAsync();
    std::vector<int> timeouts;
    while (fetch.IsRunning()) {
        timeouts.push_back(server.requests.back().timeoutSeconds);
        server.Fail();
        Step();
    }
    EXPECT_THAT(timeouts, ElementsAre(10, 10, 11, 14, 17));
    EXPECT_THROW(fetch.Result(), Engine::WebRequestError);
}

TEST_F(ServerClientTest, TheIdentityIsStoredOnlyWholeAndThenNeverAskedForAgain) {
    UDIDManager& identity = UDIDManager::Instance();
    for (const char* data : {R"({"unique_device_id":"d","auid":""})", R"({"unique_device_id":4,"auid":"a"})", "[]"}) {
        const auto fetch = identity.TryFetchAsync();
        server.ReplyData(data);
        EXPECT_FALSE(fetch.IsRunning());
        EXPECT_THAT(prefs.All(), IsEmpty()) << data;
    }

    identity.TryFetchAsync();
    server.Reply(500);
    Step();
    server.ReplyData(R"({"unique_device_id":"d","auid":"a"})");
    const std::int64_t storedAt = clock->NowMs();
    clock->Jump(1h);
    EXPECT_EQ(prefs.GetString(UDIDManager::Keys::UDID_KEY), "d");
    EXPECT_EQ(UDIDManager::AUID(), "a");
    EXPECT_EQ(UDIDManager::AUIDCreatedTs(), storedAt);
    EXPECT_FALSE(identity.TryFetchAsync().IsRunning());
}

TEST_F(ServerClientTest, AFetchedConfigurationReplacesTheStoredOneUnlessItIsEmpty) {
    prefs.SetString(AppConfigManager::Keys::APP_CONFIG_KEY, R"({"shms":false})");
    EXPECT_FALSE(FetchConfig("{}").SHMS());
    EXPECT_THAT(server.requests[0].url, HasSubstr("&dpi=160&device_model=Unknown&"));

    EXPECT_TRUE(FetchConfig(R"({"jmo": 77})").SHMS());
    EXPECT_EQ(prefs.GetString(AppConfigManager::Keys::APP_CONFIG_KEY), R"({"jmo":77})");
}

TEST_F(ServerClientTest, ConfigurationValuesFallBackWhenTheyDoNotFit) {
    platform.settings.signatureConstant = 9;
    EXPECT_EQ(FetchConfig(R"({"jmo":-77})").Jmo(), -77);
    for (const char* data : {R"({"jmo":2147483648})", R"({"jmo":"77"})", R"({"jmo":7.5})"}) {
        EXPECT_EQ(FetchConfig(data).Jmo(), 9) << data;
    }
    EXPECT_FALSE(FetchConfig(R"({"shms":"False"})").SHMS());
    EXPECT_EQ(FetchConfig(R"({"n":"1.5"})").TryGetNumValue("n"), 1.5);
    EXPECT_EQ(CrashReports(), 0);
    EXPECT_TRUE(FetchConfig(R"({"shms":0})").SHMS());
    EXPECT_EQ(CrashReports(), 1);
}

} // namespace
} // namespace ZOLT::Global

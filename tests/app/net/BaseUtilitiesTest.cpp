#include "app/net/BaseUtilities.h"

#include "app/net/AndroidHelper.h"
#include "app/net/DecryptorUtils.h"
#include "engine/core/Random.h"
#include "platform/local/LocalAndroidBridge.h"
#include "platform/local/LocalLinkOpener.h"
#include "support/LoopbackServer.h"
#include "support/ServicesTest.h"

#include <gmock/gmock.h>

namespace ZOLT::Utility {
namespace {

using namespace std::chrono_literals;
using TWGame::AndroidHelper;
using TWGame::DecryptorUtils;
using BaseUtilitiesTest = ServicesTest;

TEST_F(BaseUtilitiesTest, NothingInAMailCanAddAFieldToItsLink) {
    BaseUtilities::SendEmail("a?b@c.example", "x y", "", "", "\n{\"m\":\"A&bcc=e\"}#");
    EXPECT_THAT(dynamic_cast<Platform::LocalLinkOpener&>(*platform.links).opened,
                testing::ElementsAre(
                    "mailto:a%3Fb@c.example?subject=x%20y&cc=&bcc=&body=%0A%7B%22m%22%3A%22A%26bcc%3De%22%7D%23"));
}

TEST_F(BaseUtilitiesTest, LocalTimeFollowsAChangeToSummerTime) {
    constexpr std::int64_t kChangeMs = 1'774'746'000'000;
    struct SummerTime : Engine::WallClock {
        std::chrono::seconds UtcOffset(std::int64_t unixMs) const override { return unixMs < kChangeMs ? 1h : 2h; }
    };
    runtime->Provide<Engine::WallClock>(std::make_unique<SummerTime>());

    const auto before = BaseUtilities::GetCurrentZoneDateTime(kChangeMs - 1);
    const auto after = BaseUtilities::GetCurrentZoneDateTime(kChangeMs);
    EXPECT_EQ(after - before, 1h + 1ms);
    EXPECT_EQ(BaseUtilities::DateTimeTimestamp(before), kChangeMs - 1);
    EXPECT_EQ(BaseUtilities::DateTimeTimestamp(after), kChangeMs);
}

TEST_F(BaseUtilitiesTest, IdsAreWellFormedAndLeaveTheGamesChanceAlone) {
    Engine::Random untouched = Engine::Service<Engine::Random>();
    EXPECT_THAT(BaseUtilities::UUID(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(BaseUtilities::UUID(), BaseUtilities::UUID());
    EXPECT_EQ(Engine::Service<Engine::Random>().Bits(), untouched.Bits());
}

TEST_F(BaseUtilitiesTest, AFailedAndroidReadIsReportedAndFallsBack) {
    struct BrokenBridge : Platform::LocalAndroidBridge {
        std::string CpuInfo() override { throw std::runtime_error("no such class"); }
        std::string PreferredLanguages() override { throw std::runtime_error("no such class"); }
    };
    platform.android = std::make_unique<BrokenBridge>();
    EXPECT_EQ(AndroidHelper::GetCPUInfo(), "Exception");
    EXPECT_EQ(AndroidHelper::GetSystemLanguage(), "");
    EXPECT_EQ(CrashReports(), 2);

    platform.android = std::make_unique<Platform::LocalAndroidBridge>();
    EXPECT_EQ(AndroidHelper::GetCPUInfo(), "Exception");
    EXPECT_EQ(AndroidHelper::GetSystemLanguage(), "en");
}

TEST_F(BaseUtilitiesTest, DataIsDecipheredOnlyUnderItsOwnFileName) {
    const std::string data("\x12\xff\xb8\x07\x75\x69\x12\x34\x81\x80\x0f\x29\xec\x32\x28\x14", 16);
    EXPECT_THROW(DecryptorUtils::Decryptor("other.dat", data), std::runtime_error);

    const auto task = DecryptorUtils::DecryptorAsync("level.dat", data);
    ASSERT_TRUE(Testing::WaitInRealTime([this] { Step(); }, [&task] { return !task.IsRunning(); }));
    EXPECT_EQ(task.Result(), "Hello, park");
}

} // namespace
} // namespace ZOLT::Utility

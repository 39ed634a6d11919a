/*
 * Checks the helpers for displaying and spending coins, for grounds, daily counters and camera
 * changes. The coin tests use pure functions and need no engine, while the others run on the
 * engine fixture, whose clock and frames they move by hand.
 */
#include "app/helpers/CameraHelper.h"
#include "app/helpers/GameHelper.h"
#include "app/helpers/TwHelper.h"
#include "support/EngineTest.h"

#include <array>
#include <string_view>

using namespace TWGame;
using namespace std::chrono_literals;

using HelpersTest = EngineTest;

TEST(TwHelper, DisplaysAmountsAsEachLanguageWritesThem) {
    using Lang = ZOLT::Global::Localization::LocalizationManager::Lang;
    // The amounts sit where rounding matters: 99,999 becomes 100K but 999,999 stays 999K, and
    // 1,250,000 becomes 1.2M.
    constexpr std::int64_t kAmounts[] = {-5, 9'999, 12'345, 15'000, 99'999, 190'000, 999'999, 1'250'000, 2'500'000'000};
    const std::pair<Lang, std::array<std::string_view, std::size(kAmounts)>> cases[] = {
        {Lang::EN, {"-5", "9999", "12.3K", "15K", "100K", "190K", "999K", "1.2M", "2.5B"}},
        {Lang::RU, {"-5", "9999", "12,3К", "15К", "100К", "190К", "999К", "1,2М", "2,5\u00A0млрд"}},
        {Lang::ES, {"-5", "9999", "12,3K", "15K", "100K", "190K", "999K", "1,2M", "2,5\u00A0mil M"}},
        {Lang::PT, {"-5", "9999", "12,3K", "15K", "100K", "190K", "999K", "1,2M", "2,5B"}},
        // Counted by ten thousands, the amounts stay those shown in English: 12.3K is 1.23 ten thousands.
        {Lang::ZH, {"-5", "9999", "1.23万", "1.5万", "10万", "19万", "99.9万", "120万", "25亿"}},
        {Lang::ZH_HANT, {"-5", "9999", "1.23萬", "1.5萬", "10萬", "19萬", "99.9萬", "120萬", "25億"}},
        {Lang::JA, {"-5", "9999", "1.23万", "1.5万", "10万", "19万", "99.9万", "120万", "25億"}},
        {Lang::KO, {"-5", "9999", "1.23만", "1.5만", "10만", "19만", "99.9만", "120만", "25억"}},
    };
    for (const auto& [lang, texts] : cases) {
        for (std::size_t i = 0; i < std::size(kAmounts); ++i)
            EXPECT_EQ(TwHelper::DisplayCoin(kAmounts[i], lang), texts[i])
                << kAmounts[i] << " in language " << static_cast<int>(lang);
    }
    // Near a hundred million, the count moves on to hundred millions.
    EXPECT_EQ(TwHelper::DisplayCoin(999'999'999, Lang::EN), "1000M");
    EXPECT_EQ(TwHelper::DisplayCoin(999'999'999, Lang::JA), "10億");
    // In millions this is 123.5, and a hundredth of that is 1.235 hundred millions, hence the
    // three decimals.
    EXPECT_EQ(TwHelper::DisplayCoin(123'456'789, Lang::KO), "1.235억");
}

TEST(TwHelper, ARateTakesTheDecimalMarkOfTheLanguage) {
    using Lang = ZOLT::Global::Localization::LocalizationManager::Lang;
    EXPECT_EQ(TwHelper::DisplayDecimal(2.5, Lang::EN), "2.5");
    EXPECT_EQ(TwHelper::DisplayDecimal(2.5, Lang::RU), "2,5");
    // A whole rate is written without a decimal mark.
    EXPECT_EQ(TwHelper::DisplayDecimal(1, Lang::RU), "1");
}

TEST(TwHelper, ABoardTakesMoreTheLongerItIsHeldAndTheMoreIsMissing) {
    EXPECT_EQ(TwHelper::OnceConsumeCoin(9'999, 50'000, 499), 2);
    // One more in the first argument lifts the result from 2 to 200, so the step lies exactly at
    // 10,000.
    EXPECT_EQ(TwHelper::OnceConsumeCoin(10'000, 50'000, 499), 200);
    // The result can exceed both amounts passed in, so it must be limited by whoever spends it.
    EXPECT_EQ(TwHelper::OnceConsumeCoin(1'000'000, 1'000'000, 500), 2'000'000);
    EXPECT_EQ(TwHelper::OnceConsumeCoin(500, 600'000, 1200), 1'200);
    // With the same amounts, the last argument alone raises the result, from 1,200 at 1200 to
    // 3,000 at 1250 and 10,000 at 1500.
    EXPECT_EQ(TwHelper::OnceConsumeCoin(500, 600'000, 1250), 3'000);
    EXPECT_EQ(TwHelper::OnceConsumeCoin(500, 600'000, 1500), 10'000);
}

TEST_F(HelpersTest, PositionsMapToGroundsWithHalvesToEven) {
    // Grounds are 17.78 apart, so 8.89 is exactly half a ground. Halves go to the even number,
    // here 0 on both axes, and the negative one must not print as "-0".
    EXPECT_EQ(GameHelper::InferGroundIDWithPosition({8.89f, 0, -8.89f}), "Ground_0_0");
    // The name puts z before x: 35.56 / 17.78 gives 2 and -17.78 / 17.78 gives -1. Spaces around
    // the numbers are allowed.
    EXPECT_EQ(GameHelper::InferGroundIDWithPosition(GameHelper::ParseVector3("-17.78, 0,35.56")), "Ground_2_-1");
    EXPECT_THROW(GameHelper::ParseVector3("1,2"), std::invalid_argument);
}

TEST_F(HelpersTest, ADailyCounterStartsAgainAtLocalMidnight) {
    clock->utcOffset = 11h;
    GameHelper::TodayNeedAddCountForKey("count");
    GameHelper::TodayNeedAddCountForKey("count");
    // The two jumps add up to the hour left until local midnight, so the counter must hold one
    // minute before it and be zero on the stroke.
    clock->Jump(59min);
    EXPECT_EQ(GameHelper::TodayTotalCountForKey("count"), 2);
    clock->Jump(1min);
    EXPECT_EQ(GameHelper::TodayTotalCountForKey("count"), 0);
}

TEST_F(HelpersTest, ACameraEndsInItsOwnPlaceEvenIfSwitchedToTwiceInMidGlide) {
    Object& near = Object::Create("Near");
    Object& far = Object::Create("Far").SetLocalPosition({0, 30, 0});
    // The second switch comes 0.2 s into the first glide, when the far camera is not yet in its
    // place. Taking its position at that moment as the goal would leave it short of where it
    // belongs.
    for (int round = 0; round < 2; ++round) {
        CameraHelper::SmoothnessChangeCamera(near, far);
        Run(0.2);
    }
    Run(1);
    EXPECT_EQ(far.Position(), Vec3(0, 30, 0));
    EXPECT_FALSE(near.IsActive());
}

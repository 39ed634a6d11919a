#include "app/net/URLHelper.h"
#include "app/storage/Saved.h"
#include "app/telemetry/LogEvent.h"
#include "app/telemetry/LogManager.h"
#include "app/ui/DialogManager.h"
#include "engine/core/WallClock.h"
#include "hud/push/AndroidPushManager.h"
#include "hud/push/PushNotificationManager.h"
#include "hud/rating/ScoringDilaog.h"
#include "platform/local/LocalAndroidBridge.h"
#include "platform/local/LocalNotifier.h"
#include "support/ParkTest.h"
#include "support/ScriptedServer.h"

using namespace TWGame;
using namespace std::chrono_literals;

using PushTest = ParkTest;

TEST_F(PushTest, TheStorageNoticeIsDueWithinADayAndInTheAllowedHours) {
    using namespace PushNotificationManager;
    // The result is held between 3 and 24 hours. In between it is computed to the millisecond:
    // 12'000 at 100 gives 1 ms less than 20 hours, a negative amount gives the lower bound and a
    // huge one the upper.
    EXPECT_EQ(TimeUntilFull(12'000, 100), 71'999'999ms);
    EXPECT_EQ(TimeUntilFull(-800, 100), 3h);
    EXPECT_EQ(TimeUntilFull(1'000'000'000, 1), 24h);

    Launch();
    // 240 hours is ten whole days, so the offsets below read as times of day. 21:59 stays, 22:00
    // moves to 10:00 on the next day (24 + 10 = 34), and 3:15 moves to 10:00 on the same day.
    const LocalTime midnight(240h);
    EXPECT_EQ(JudgeToAvailableDateTime(midnight + 21h + 59min), midnight + 21h + 59min);
    EXPECT_EQ(JudgeToAvailableDateTime(midnight + 22h), midnight + 34h);
    EXPECT_EQ(JudgeToAvailableDateTime(midnight + 3h + 15min), midnight + 10h);
}

TEST_F(PushTest, AnEarningParkLeavesANoticeThatComingBackCancels) {
    EnterPark([] {
        SaveGrounds({"Ground_1_0", "Ground_1_1", "Ground_1_2"});
        SaveBuildings({"Constructions_1_damen1", "Constructions_ice_cream_1"});
    });
    Run(7);
    auto& notifier = dynamic_cast<Platform::LocalNotifier&>(*Platform::Current().notifier);
    game->SetInBackground(true);
    notifier.ShowDue();
    EXPECT_EQ(notifier.scheduled.size(), 1U);

    // A notice waits at most 24 hours, and the allowed hours add at most 12 more, from 22:00 to
    // 10:00. 48 hours is therefore past the latest possible moment of 36.
    Clock().Jump(48h);
    notifier.ShowDue();
    EXPECT_EQ(notifier.showing.size(), 1U);
    game->SetInBackground(false);
    EXPECT_TRUE(notifier.showing.empty());
}

TEST_F(PushTest, TheTokenIsTriedSixTimesAndNeverLogged) {
    options.firstScene = "";
    Launch();
    auto& server = Testing::ScriptedServer::Install();
    AndroidPushManager::Instance().ReportToken("secret");
    // Each wait is counted from the failure before it. Stopping 0.1 s short and then running 0.2 s
    // straddles the deadline: for the first, nothing new is sent at 1.9 s and the retry has gone
    // out by 2.1 s.
    for (const double wait : {2, 12, 22, 32, 42}) {
        const std::size_t sent = server.requests.size();
        server.Fail();
        Run(wait - 0.1);
        EXPECT_EQ(server.requests.size(), sent);
        Run(0.2);
    }
    server.Fail();
    Run(100);
    // The first report and five retries make six. The 100 seconds after the sixth failure exceed
    // the longest wait, so a seventh would have shown up here.
    EXPECT_EQ(server.requests.size(), 6U);
    EXPECT_EQ(server.requests.back().body, R"({"token":"secret","enabled":true})");
    EXPECT_EQ(log.Count("secret"), 0);
}

TEST_F(PushTest, OnlyALocalUrlThatOpenedTheAppIsRecordedAndOnlyOnce) {
    EnterPark();
    Run(1);
    Testing::ScriptedServer::Install();
    Platform::PushMessaging& messaging = *Platform::Current().messaging;
    messaging.messageReceived({{"open_url", "local:too_late"}});
    for (const char* url : {"https://elsewhere.example", "local:park", "local:park"}) {
        game->SetInBackground(true);
        messaging.openedByUrl(url);
        game->SetInBackground(false);
    }
    // One message that arrives in the foreground and three openings leave a single event. The next
    // count ties that event to the local URL, which rules out the message and the web link.
    EXPECT_EQ(std::ranges::count(LogManager::Queue(), "perform", &LogEvent::label), 1);
    EXPECT_EQ(std::ranges::count(LogManager::Queue(), "local:park", &LogEvent::openURL), 1);
}

TEST_F(PushTest, ARatingIsAskedForOnceAListedLevelAndNeverAfterAYes) {
    EnterPark([] { SaveLedger(0, 13); });
    // The pointer to member picks which button ends the dialog. A failed ASSERT leaves this lambda
    // alone, not the whole test.
    const auto answer = [this](Ref<Button> RequestDialog::* button) {
        ASSERT_TRUE(ScoringDilaog::NeedDisplay());
        Dialogs().GetScoringDilaog().Show();
        Run(0.3);
        Tap(*(Dialogs().GetScoringDilaog().*button));
        Run(0.3);
    };
    answer(&RequestDialog::cancelButton);
    answer(&RequestDialog::closeButton);
    EXPECT_FALSE(ScoringDilaog::NeedDisplay());

    // With the count back at 0 the question is due again. A single refusal left it due above, so
    // its end after one confirmation comes from the yes and not from the count.
    Saved::SetInt(ScoringDilaog::Keys::Has_DISPLAYED_COUNT_KEY, 0);
    answer(&RequestDialog::confirmButton);
    EXPECT_FALSE(ScoringDilaog::NeedDisplay());
    EXPECT_EQ(dynamic_cast<Platform::LocalAndroidBridge&>(*Platform::Current().android).storeReviewRequests, 1);
}

#include "app/storage/Saved.h"
#include "app/storage/StaticTable.h"
#include "app/ui/DialogManager.h"
#include "app/ui/TipDialog.h"
#include "engine/assets/Assets.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/Services.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

using namespace TWGame;

namespace {

class StartUpTest : public GameTest {
protected:
    static bool OffersRetry() { return Dialogs().Loaded<TipDialog>() != nullptr; }
    static bool IsInPark() { return !Service<Scenes>().IsLoaded("SplashScene"); }

    bool WaitFor(const std::function<bool()>& condition) {
        return Testing::WaitInRealTime([this] { Step(); }, condition);
    }
};

} // namespace

TEST_F(StartUpTest, AnUnreachableServerOffersARetryThatSucceedsOnceItIsUp) {
    Testing::LoopbackServer server;
    Launch([&server] {
        Platform::Current().settings.baseUrl = server.Url();
        Platform::Current().http = std::make_unique<CurlHttpClient>();
    });
    ASSERT_TRUE(WaitFor(OffersRetry));
    Run(0.5);
    EXPECT_TRUE(Dialogs().GetTipDialog().networkErrorIcon->IsActive());

    server.Start();
    Tap(*Dialogs().GetTipDialog().confirmButton);
    EXPECT_TRUE(WaitFor(IsInPark));
    game.reset();
}

TEST_F(StartUpTest, ABrokenTableStopsTheStartUpByNameAndLeavesTheSaveAlone) {
    constexpr char kCoins[] = "TW.StorageKeys.CoinManager.COIN_KEY";
    // Read by a manager, while the scene is built, and only once the park runs.
    for (const char* table : {"Data/Level", "Data/IsletItems", "Data/MinimapItems"}) {
        SCOPED_TRACE(table);
        Launch([&] {
            Saved::SetInt64(kCoins, 77);
            Service<Assets>().SetText(table, "{");
        });
        ASSERT_TRUE(RunUntil(OffersRetry));
        EXPECT_THAT(Dialogs().GetTipDialog().errorDescription->GetText(), testing::HasSubstr(table));

        Run(30);
        game->SetInBackground(true);
        EXPECT_EQ(Saved::Int64(kCoins), 77);
    }
}

TEST_F(StartUpTest, ABrokenStringTableFailsTheLaunch) {
    EXPECT_THROW(Launch([] { Service<Assets>().SetText("Localization/en", "{"); }), TableError);
}

TEST_F(StartUpTest, RetentionIsReportedOnTheFirstLaunchAfterADay) {
    EnterPark();
    Relaunch(80'000);
    EXPECT_EQ(Saved::Int("af_day_one_retention"), 0);
    Relaunch(7'000);
    EXPECT_EQ(Saved::Int("af_day_one_retention"), 1);
}

#include "ads/ADManager.h"
#include "ads/AdOffer.h"
#include "ads/DebugADDialog.h"
#include "ads/config/ADConfigManager.h"
#include "ads/loaders/AdmobADLoader.h"
#include "app/audio/SettingManager.h"
#include "app/storage/Saved.h"
#include "app/ui/DialogManager.h"
#include "app/ui/WeakTipDialog.h"
#include "engine/assets/Assets.h"
#include "engine/core/WallClock.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "platform/local/AdCard.h"
#include "platform/local/LocalAdmobKit.h"
#include "platform/local/LocalMopubKit.h"
#include "support/GameTest.h"
#include "support/ScriptedServer.h"

using namespace TWGame;
using namespace ZOLT::Ads;
using Fault = Platform::LocalAdNetwork::Fault;

namespace {

constexpr auto kConfigKey = ADConfigManager::Keys::AD_CONFIG_KEY;

class AdsTest : public GameTest {
protected:
    /// Starts the ads without the park, which they do not need.
    void StartAds(const std::function<void()>& prepare = [] {}) {
        // The first scene has to be chosen before Launch, which reads the options.
        options.firstScene = "DialogLayer";
        Launch(prepare);
        ADManager::Instance().DidFinishLaunch();
        // Long enough for a first load to be answered, as tests show an ad straight after this.
        Run(1);
    }

    // The casts are made on references, so a platform with another implementation throws
    // std::bad_cast instead of handing out a null pointer.
    static auto& Admob() { return dynamic_cast<Platform::LocalAdmobKit&>(*Platform::Current().admob); }
    static auto& Mopub() { return dynamic_cast<Platform::LocalMopubKit&>(*Platform::Current().mopub); }
    static BaseAdLoaderManager& Manual() { return *ADManager::Instance().manualADManager; }
    static BaseAdLoaderManager& Passive() { return *ADManager::Instance().passiveADManager; }
    static bool IsSoundOn() { return SettingManager::Instance().IsMusicOpen(); }

    // The second gives the ad time to put up its card, and is too short for a video to earn its
    // reward. With no card on screen, at(0) throws and the test fails there.
    void CloseEarly() {
        Run(1);
        Tap(*Service<World>().FindAll<Platform::AdCard>().at(0)->closeButton);
    }
};

} // namespace

TEST_F(AdsTest, BothPlacementsBecomeReadyAfterAnOfflineLaunch) {
    EnterPark();
    EXPECT_TRUE(RunUntil([] { return Manual().IsReady() && Passive().IsReady(); }, 2));
}

TEST_F(AdsTest, HoweverAnAdEndsItClosesOncePaysOnlyIfEarnedAndTheNextOneLoads) {
    struct Ending {
        const char* name;
        bool mopub;
        bool rewarded;
        Fault fault;
        bool closedEarly;
        const char* expected;
    };
    // A video pays when it was watched to the end, and otherwise just closes. An interstitial pays
    // however it ends, even if it fails to play or is closed early. In each row the reward comes
    // before the close.
    const Ending endings[] = {
        {"MoPub video watched", true, true, Fault::None, false, "reward close "},
        {"MoPub video broken off", true, true, Fault::None, true, "close "},
        {"MoPub video fails to play", true, true, Fault::FailsToPlay, false, "close "},
        {"MoPub video never closes", true, true, Fault::NeverCloses, false, "close "},
        {"MoPub interstitial", true, false, Fault::None, true, "reward close "},
        {"MoPub interstitial never closes", true, false, Fault::NeverCloses, false, "reward close "},
        {"AdMob video watched", false, true, Fault::None, false, "reward close "},
        {"AdMob video broken off", false, true, Fault::None, true, "close "},
        {"AdMob video fails to play", false, true, Fault::FailsToPlay, false, "close "},
        {"AdMob video never closes", false, true, Fault::NeverCloses, false, "close "},
        {"AdMob interstitial", false, false, Fault::None, false, "reward close "},
        {"AdMob interstitial fails to play", false, false, Fault::FailsToPlay, false, "reward close "},
        {"AdMob interstitial never closes", false, false, Fault::NeverCloses, false, "reward close "},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        StartAds([&] {
            // The network that is not under test never answers, so the ad shown must come from the
            // other one and the row's fault is sure to take effect.
            Mopub().network.fault = ending.mopub ? ending.fault : Fault::NeverAnswers;
            Admob().network.fault = ending.mopub ? Fault::NeverAnswers : ending.fault;
        });
        BaseAdLoaderManager& placement = ending.rewarded ? Manual() : Passive();
        std::string calls;
        // The string keeps the order and number of the calls. A close that came while the sound
        // was still off would add "close in silence ", so the expected "close " also demands that
        // the sound is back before the callback runs.
        placement.Show([&] { calls += "reward "; }, [&] { calls += IsSoundOn() ? "close " : "close in silence "; });
        // Showing an ad silences the music and uses the ad up at once, before it is known how it
        // will end.
        EXPECT_FALSE(IsSoundOn());
        EXPECT_FALSE(placement.IsReady());

        if (ending.closedEarly)
            CloseEarly();
        // Covers the slowest rows, in which an ad that never closes has to be given up before the
        // callbacks come and the next ad can load.
        Run(50);
        EXPECT_EQ(calls, ending.expected);
        EXPECT_TRUE(placement.IsReady());
    }
}

TEST_F(AdsTest, MediationPrefersItsFirstReadyEntryAndRecordsTheShow) {
    // MoPub starts 25 s after the launch, so the offer made after one second falls to AdMob. The
    // 30 s that follow let that video finish and MoPub load, and the second offer then goes to
    // MoPub although AdMob can serve too.
    StartAds([] { Mopub().startsAt = 25; });
    const Object& owner = Object::Create("Owner");
    OfferRewardedAd(owner, {.refer = "first"});
    Run(30);
    EXPECT_EQ(log.Count("rewarded_video_finish,value: ,refer: ,extra: Keyad_platformValueadmob"), 1);

    OfferRewardedAd(owner, {.refer = "second"});
    CloseEarly();
    EXPECT_EQ(log.Count("Keyad_platformValueplaceholderKeyad_mediationValuemopub"), 1);
    // The refer given with an offer comes back in the record of its outcome: the first video was
    // watched, the second broken off.
    EXPECT_EQ(log.Count("game_ad_manual,label: rewarded,value: ,refer: first"), 1);
    EXPECT_EQ(log.Count("game_ad_manual,label: break,value: ,refer: second"), 1);

    Run(1);
    // With its ads expired MoPub has nothing to show, so the interstitial falls to AdMob again.
    Mopub().ExpireAds();
    OfferInterstitialAd(owner, {});
    EXPECT_EQ(log.Count("interstitial_impression,value: ,refer: ,extra: Keyad_platformValueadmob"), 1);
}

TEST_F(AdsTest, AWaitForMopubToStartIsReportedEveryTenSecondsUntilItHas) {
    StartAds([] {
        Mopub().startsAt = 25;
        // With AdMob silent, the readiness checked at the end can come from MoPub alone.
        Admob().network.fault = Fault::NeverAnswers;
    });
    const auto timeouts = [this] { return log.Count("MoPub has not started in 10 s"); };
    Run(10);
    // Several loaders may be waiting at once, so the count of the first round serves as the unit.
    // The checks fall at 11, 21 and 31 s after the launch: one round has been logged by the first,
    // two by the second, and no third because MoPub started at 25 s.
    const int waits = timeouts();
    EXPECT_GE(waits, 1);
    Run(10);
    EXPECT_EQ(timeouts(), 2 * waits);
    Run(10);
    EXPECT_EQ(timeouts(), 2 * waits);
    EXPECT_TRUE(Manual().IsReady());
}

TEST_F(AdsTest, AnOfferIsRefusedWhileTheNetworksAreDownAndTheyAreTriedAgain) {
    for (const Fault fault : {Fault::FailsToLoad, Fault::NeverAnswers}) {
        StartAds([fault] { Mopub().network.fault = Admob().network.fault = fault; });
        // An offer that is refused must not reach beforeDisplay, where the game would get ready
        // for an ad. The player sees a short tip instead.
        EXPECT_FALSE(OfferRewardedAd(Object::Create("Owner"), {.beforeDisplay = [] { FAIL(); }}));
        EXPECT_TRUE(Dialogs().GetWeakTipDialog().IsShowing());

        // MoPub keeps its fault, so the recovery has to come from AdMob.
        Admob().network.fault = Fault::None;
        // A load that fails is retried after a few seconds, so the placement is still not ready
        // after 4 s but is within 6 more. A load that is never answered has to be given up first,
        // which moves the same window to between 33 and 39 s.
        Run(fault == Fault::FailsToLoad ? 4 : 33);
        EXPECT_FALSE(Manual().IsReady());
        Run(6);
        EXPECT_TRUE(Manual().IsReady());
    }
}

TEST_F(AdsTest, AFailedLoadIsTriedAgainAfterTheConfiguredBaseAndAFewSeconds) {
    // A base of zero or below is not taken as it stands: the earliest retry then comes after 5 s.
    for (const auto& [base, earliest] : {std::pair(12, 12.0), std::pair(0, 5.0), std::pair(-3, 5.0)}) {
        StartAds([base] {
            ADConfig config = ADConfigManager::GetDefalutADConfig();
            config.manualAd->retryBaseInterval = base;
            // A single entry in the mediation means that one retry adds one failure to the log.
            config.manualAd->mediation = {{"admob", static_cast<int>(ADType::RewardedVideo)}};
            Saved::Write(kConfigKey, config);
            Admob().network.fault = Fault::FailsToLoad;
        });
        // The first load has failed, half a second after the launch. Each retry waits the base and 0 to 3 s more,
        // and fails half a second after that.
        const auto failures = [this] { return log.Count("ad_manual,label: load_duration_fail_"); };
        const int before = failures();
        EXPECT_GE(before, 1);
        // With a base of 12 the first load fails at 0.5 s, and its retry starts between 12.5 and
        // 15.5 s and fails between 13 and 16 s. One second has gone by already, so this stops at
        // 12.8 s, just before the window, and the next run ends at 16.4 s, just after it and long
        // before a second retry could fail.
        Run(earliest - 0.2);
        EXPECT_EQ(failures(), before) << base;
        Run(3.6);
        EXPECT_EQ(failures(), before + 1) << base;
    }
}

TEST_F(AdsTest, TheManualPlacementRemembersOnlyARewardThatWasPaid) {
    constexpr auto kRewardKey = ManualADManager::Keys::MANUAL_AD_REWARD_TS_KEY;
    StartAds([] {
        Saved::SetInt64(kRewardKey, 1000);
        Mopub().network.fault = Fault::NeverAnswers;
    });
    ManualADManager& manual = *ADManager::Instance().manualADManager;
    // The stored 1000 is not what the first read returns: it gives the present time, and leaves
    // the store as it was.
    const std::int64_t firstRead = manual.ManualADRewardTS();
    EXPECT_EQ(firstRead, Clock().NowMs());

    manual.Show({}, {});
    CloseEarly();
    // Lets the next video load, which the second half of the test needs.
    Run(1);
    EXPECT_EQ(manual.ManualADRewardTS(), firstRead);
    EXPECT_EQ(Saved::Int64(kRewardKey), 1000);

    ASSERT_TRUE(manual.IsReady());
    manual.Show({}, {});
    // Time enough to watch the video to its end. The reward then moves the time in memory and in
    // the store together.
    Run(5);
    EXPECT_GT(manual.ManualADRewardTS(), firstRead);
    EXPECT_EQ(Saved::Int64(kRewardKey), manual.ManualADRewardTS());
}

TEST_F(AdsTest, AnAdmobLoadIsTimedAndOneThatComesTooLateChangesNothing) {
    StartAds();
    ADIDTable config;
    // The loader gives up after 12 s, so loads of 2.5 and 11 s succeed and one of 13 s times out.
    config["count_down_interval"] = 12;
    for (const auto& [loadSeconds, outcome] : {std::pair(2.5, "load_duration_2,"), std::pair(11.0, "load_duration_10+"),
                                               std::pair(13.0, "finished: timeout")}) {
        AdmobADLoader loader(ADType::RewardedVideo, config);
        loader.logEvent = "test";
        loader.finishHandler.Add(
            [](const ADException* error) { Log::Info("finished: {}", error ? error->what() : ""); });
        Admob().network.loadSeconds = loadSeconds;
        log.Clear();
        loader.Request(Platform::Current().settings.adUnitIds.admobManualRewarded);
        // A second request during a running load must not start another, or "finished" would be
        // logged twice.
        loader.Request(Platform::Current().settings.adUnitIds.admobManualRewarded);
        // Runs past the 13 s of the slowest load, so its late answer does arrive and must neither
        // call the handler again nor make the loader ready.
        Run(20);
        EXPECT_EQ(log.Count(outcome), 1) << outcome;
        EXPECT_EQ(log.Count("finished"), 1);
        EXPECT_EQ(loader.IsReady(), loadSeconds < 12);
    }
}

TEST_F(AdsTest, AFetchedConfigurationWaitsForTheNextLaunchAndItsIdsMustPassTheCheck) {
    StartAds();
    ADConfig fetched = ADConfigManager::GetDefalutADConfig();
    fetched.passiveAd.reset();
    fetched.manualAd->interstitial.reset();
    // For the manual placement to end up without an ad, neither this renamed source nor the AdMob
    // id whose check value is changed below may be accepted.
    fetched.manualAd->mediation->front().source = "MoPub";
    fetched.manualAd->rewardVideo->at("admob")["check_id"] = "0";

    auto& server = Testing::ScriptedServer::Install();
    ADConfigManager::Instance().DidFinishLaunch();
    server.ReplyData(ToJson(fetched).dump());
    Step();
    // The fetched configuration has no passive placement, yet the one in use keeps it until the
    // next launch.
    EXPECT_TRUE(ADConfigManager::Instance().Config().passiveAd);

    // The capture reads the stored text before StartAds begins, so it survives the relaunch and
    // can be written back for the new launch to read.
    StartAds([cached = Saved::Text(kConfigKey)] { Saved::SetText(kConfigKey, cached); });
    EXPECT_FALSE(ADManager::Instance().passiveADManager);
    EXPECT_FALSE(Manual().IsReady());
}

TEST_F(AdsTest, NoConfigurationStopsTheStartUp) {
    // The flag tells whether the text is rejected in favour of the default configuration, whose
    // ads do load. JSON that is null, cut off or of the wrong type is rejected. JSON that parses
    // but describes nothing loadable is kept, and leaves the placement without an ad.
    const std::pair<std::string, bool> configurations[] = {
        {"null", true},
        {R"({"manual_ad":)", true},
        {R"({"manual_ad":{"mediation":7}})", true},
        {R"({"manual_ad":{}})", false},
        {R"({"manual_ad":{"reward_video":{"admob":[]},"mediation":[{"source":"admob","type":1},{"type":2}]}})", false}};
    for (const auto& [text, usesDefault] : configurations) {
        StartAds([&text] { Saved::SetText(kConfigKey, text); });
        EXPECT_EQ(Manual().IsReady(), usesDefault) << text;

        // The same text now comes from the server. Result would rethrow whatever the fetch threw,
        // so a bad reply must be dealt with inside FetchAsync.
        auto& server = Testing::ScriptedServer::Install();
        const Task<> fetch = ADConfigManager::Instance().FetchAsync();
        server.ReplyData(text);
        Step();
        EXPECT_NO_THROW(fetch.Result());
    }
}

TEST_F(AdsTest, TheDebugDialogPaysAfterThreeSeconds) {
    StartAds();
    std::string calls;
    DebugADDialog& dialog = Dialogs().GetDebugADDialog();
    dialog.SetHandler([&] { calls += "reward "; }, [&] { calls += "close"; });
    dialog.Show();
    Run(2.9);
    EXPECT_EQ(calls, "");
    Run(2);
    EXPECT_EQ(calls, "reward close");
}

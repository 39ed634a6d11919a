/*
 * Runs the start-up sequence and the change from the splash scene to the park. StartGame awaits
 * the services in order, then LoadPlayRoom loads the park, holds it back until it is ready and
 * activates it. The splash goes only after the park has announced that its start is finished.
 * Errors from both stages end in ShowRetryPanel, whose button calls StartGame again, so the steps
 * from there on may run more than once.
 */
#include "app/startup/SplashPresenter.h"

#include "ads/ADManager.h"
#include "ads/config/ADConfigManager.h"
#include "app/GameCenter.h"
#include "app/NotificationCenter.h"
#include "app/audio/SEPlayer.h"
#include "app/audio/SettingManager.h"
#include "app/helpers/SpriteManager.h"
#include "app/i18n/I18N.h"
#include "app/net/ABManager.h"
#include "app/net/AppConfigManager.h"
#include "app/net/BaseUtilities.h"
#include "app/net/NetworkHelper.h"
#include "app/net/TimeCorrectionManager.h"
#include "app/net/UDIDManager.h"
#include "app/storage/Saved.h"
#include "app/storage/StaticTable.h"
#include "app/telemetry/CrashlyticsHelper.h"
#include "app/telemetry/ExceptionHelper.h"
#include "app/telemetry/FirebaseHelper.h"
#include "app/telemetry/Tracker.h"
#include "app/ui/DialogManager.h"
#include "app/ui/TipDialog.h"
#include "economy/ledger/LevelManager.h"
#include "economy/props/PropModel.h"
#include "economy/props/SingleTypePropsModel.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "hud/push/PushManager.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "visitors/avatar/CharacterManager.h"
#include "visitors/guide/ArrowGuideManager.h"
#include "world/minimap/MinimapMetaData.h"

namespace ZOLT::Game {

using namespace TWGame;

namespace {

constexpr char AF_LAUNCHER_TIME[] = "TW.StorageKeys.SplashPresenter.AF_LAUNCHER_TIME";
constexpr float kSecondsPerDay = 86'400;
constexpr float kProgressSeconds = 2;
constexpr int kTargetFrameRate = 60;
constexpr int kFirstRunConfigTimeoutSeconds = 1;

void ReportRetention() {
    // At today's Unix times a float moves in steps of 128 seconds. A difference of 86,400 (675
    // steps) does not exceed the day below; the next one, 86,528, does.
    const auto now = static_cast<float>(BaseUtilities::GetTimeStampUnitSecond());
    // -1 stands for a time that was never stored. The first launch stores the present, so the
    // difference below is 0 and nothing is reported.
    if (Saved::Float(AF_LAUNCHER_TIME, -1) < 0) {
        Saved::KeepAside(AF_LAUNCHER_TIME, "it is before 1970");
        Saved::SetFloat(AF_LAUNCHER_TIME, now);
    }
    if (now - Saved::Float(AF_LAUNCHER_TIME) > kSecondsPerDay)
        Tracker::SendAFOnce("day_one_retention");
}

void SetUpScreen() {
    Screen& screen = Service<Screen>();
    screen.portraitOnly = true;
    screen.neverSleep = true;
    screen.targetFrameRate = kTargetFrameRate;
}

/// The other tables are read as the park wakes. These are read too late to stop the start-up by themselves.
void CheckLateTables() {
    // The results are dropped, since the calls are made for their errors. A failure here passes
    // through StartGame to the retry panel before the park is loaded.
    LoadTable<ZOLM::TWGame::Model::SingleTypePropsModel>("Data/DropPropsTypeItems");
    LoadTable<PropMetaModel>("Data/DropPropsMetaData");
    LoadTable<MinimapMetaData>("Data/MinimapItems");
}

void ThrowIfParkFailed(const SceneLoad& load) {
    // The load's own error comes first, because the second check looks inside the loaded scene.
    // Rethrowing keeps the error's type, which ShowRetryPanel needs to choose its text.
    if (load.error)
        std::rethrow_exception(load.error);
    if (const auto error = Service<Scenes>().Root(load.name)->GetInChildren<GameCenter>()->WakeError())
        std::rethrow_exception(error);
}

} // namespace

void SplashPresenter::Awake() {
    // A retry begins at StartGame and so does not repeat these steps.
    SetUpScreen();
    FirebaseHelper::Init();
    CrashlyticsHelper::Init();
    ABManager::Init();
    PushManager::Instance().TryInit();
}

void SplashPresenter::Start() {
    StartGame();
    progressBar->SetValue(0);
    // The bar fills in two seconds whatever the real progress is.
    Tweens::SliderValue(*progressBar, 1, kProgressSeconds);
    // Kept as a flag, so that a notification sent before DelayToDestroySplashScene begins to wait
    // is not lost.
    Bus().AddObserver(*this, Notification::ParkSceneStartFinished, [this] { parkSceneStartFinished_ = true; });
}

Task<> SplashPresenter::StartGame() {
    try {
        co_await TryShowMainListAsync();
    } catch (const std::exception& error) {
        ShowRetryPanel(error);
    }
}

Task<> SplashPresenter::TryShowMainListAsync() {
    Tracker::SetupLogger();
    ReportRetention();

    // The ids come first because the later requests carry them. Five failed requests throw and
    // stop the start-up here; a reply without ids lets it go on with an empty id.
    if (!UDIDManager::Instance().IsReady())
        co_await UDIDManager::Instance().TryFetchAsync(0);
    Tracker::SetAFCustomerUserId(UDIDManager::UDID());
    TimeCorrectionManager::Instance().FetchWithoutTry();

    // Only a first run waits for the configuration, with a limit of one second; later runs carry
    // on at once.
    if (Platform::Current().device->IsFirstRun())
        co_await AppConfigManager::Instance().DidFinishLaunchAsync(kFirstRunConfigTimeoutSeconds);
    else
        AppConfigManager::Instance().DidFinishLaunch();
    Ads::ADConfigManager::Instance().DidFinishLaunch();
    Ads::ADManager::Instance().DidFinishLaunch();

    SpriteManager::Instance().LoadSpriteSheet(SpriteManager::IconType::DinoWholeBodyIconArea1);
    CheckLateTables();
    // Not awaited, so its failures do not reach the catch in StartGame. LoadPlayRoom shows the
    // panel itself.
    LoadPlayRoom();
}

void SplashPresenter::ShowRetryPanel(const std::exception& error) {
    ExceptionHelper::Handle(error);
    const bool isNetworkError = dynamic_cast<const WebRequestError*>(&error) != nullptr;
    std::string description = I18N::Text(isNetworkError ? "network_error_retry" : "error_retry");
    // Only table errors add their own message, which names the trouble with the data; others show
    // just the general text.
    if (dynamic_cast<const TableError*>(&error))
        description += fmt::format("\n{}", error.what());
    Dialogs()
        .GetTipDialog()
        .Initialize(isNetworkError, description, I18N::Text("retry"), [this] { StartGame(); })
        .Show();
}

Routine SplashPresenter::LoadPlayRoom() {
    const Ref<SceneLoad> load = Service<Scenes>().LoadAsync(kParkScene);
    // Activation is held back, so the first wait is for kReady; isDone is awaited only once
    // activation is allowed.
    load->allowActivation = false;
    co_await Until([load] { return load->progress >= SceneLoad::kReady; });

    // Switched off while the park is still held back, so the splash's listener is no longer active
    // when the park wakes.
    splashAudioListener->SetEnabled(false);
    load->allowActivation = true;
    co_await Until([load] { return load->isDone; });

    try {
        ThrowIfParkFailed(*load);
        DelayToDestroySplashScene();
    } catch (const std::exception& error) {
        // Removes the failed park before offering a retry, which would otherwise load a second one
        // beside it.
        Service<Scenes>().Unload(kParkScene);
        ShowRetryPanel(error);
    }
}

Routine SplashPresenter::DelayToDestroySplashScene() {
    // A finished load is not enough: the park reports the end of its own start separately, and the
    // calls below use its managers.
    co_await Until([this] { return parkSceneStartFinished_; });
    SEPlayer::Instance().LoadAudioClipWithLableAsync("Sound");
    SEPlayer::Instance().SetMute(!SettingManager::Instance().IsSoundEffectOpen());
    Park().characterManager->TryChangeTouchActiveStatus(true);
    Park().arrowGuideManager->RefreshBeginnerProtection(false, false);
    Park().levelManager->CelebrateOwedLevels();
    // Comes last, because it takes away the scene that this presenter serves.
    Service<Scenes>().Unload(kSplashScene);
}

} // namespace ZOLT::Game

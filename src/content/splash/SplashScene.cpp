#include "content/splash/SplashScene.h"

#include "app/Tags.h"
#include "app/i18n/LocalizationManager.h"
#include "app/startup/AppStatusPresenter.h"
#include "app/startup/SplashPresenter.h"
#include "content/splash/Poster.h"
#include "content/ui/Ui.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioListener.h"
#include "engine/ui/Slider.h"

namespace Content {
namespace {

using namespace Engine;
using ZOLT::Game::SplashPresenter;

void BuildDialogLayer(Object& layer) {
    layer.AddChild("Dialogs").SetTag(TWGame::TWConstant::DIALOG_PARENT_TAG);
}

void BuildSplashScene(Object& scene) {
    // Without texts not even the offer to retry could be shown, so a broken string table must fail the launch here.
    ZOLT::Global::Localization::LocalizationManager::Instance();

    Instantiate("DialogLayer");
    scene.AddChild("AppStatus").Add<TWGame::AppStatusPresenter>();

    auto& splash = scene.Add<SplashPresenter>();
    splash.splashAudioListener = scene.Add<AudioListener>();
    AddPoster(scene);

    // Under the dialogs, so that the offer to retry shows over it.
    ScreenLayer(SortOrder::kDialog - 1)
        .With(Icon("logo", 640).At(Anchor::kTop, {0, 70}),
              ProgressBar(splash.progressBar, Tone::Gold).Width(520).At(Anchor::kBottom, {0, 110}))
        .Build(scene);
}

} // namespace

void RegisterSplashScene(Assets& assets) {
    assets.AddTemplate("DialogLayer", BuildDialogLayer);
    assets.AddTemplate(SplashPresenter::kSplashScene, BuildSplashScene);
}

} // namespace Content

#pragma once

#include "app/Prelude.h"

#include <exception>

namespace Engine {
class AudioListener;
class Slider;
} // namespace Engine

namespace ZOLT::Game {

/// Starts the app: brings the services up in order, loads the park on top of the splash scene, hands over to it and
/// unloads the splash. A start-up that fails offers to try again.
class SplashPresenter : public Component {
public:
    static constexpr char kSplashScene[] = "SplashScene";
    static constexpr char kParkScene[] = "ParkScene";

    Ref<Slider> progressBar;
    Ref<AudioListener> splashAudioListener;

private:
    void Awake() override;
    void Start() override;

    Task<> StartGame();
    Task<> TryShowMainListAsync();
    void ShowRetryPanel(const std::exception& error);

    Routine LoadPlayRoom();
    Routine DelayToDestroySplashScene();

    bool parkSceneStartFinished_ = false;
};

} // namespace ZOLT::Game

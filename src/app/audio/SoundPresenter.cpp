/*
 * Loops one ambient clip at a time on a source of its own. Whether it sounds is decided in
 * PlayBGM, which loading, clip changes and SettingManager all go through.
 */
#include "app/audio/SoundPresenter.h"

#include "app/audio/SettingManager.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"

namespace TWGame {

void SoundPresenter::Awake() {
    audioSource_ = GetObject().Add<AudioSource>();
    audioSource_->loop = true;
}

Routine SoundPresenter::LoadAmbients() {
    const auto main = LoadAsync<AudioClip>("Ambient1");
    const auto cosplay = LoadAsync<AudioClip>("CosplayAmbient");

    mainAmbientClip_ = co_await main;
    if (SettingManager::Instance().IsMusicOpen())
        Log::Info("-------- open");
    // Starts the main music without waiting for the other clip.
    ChangeToMainAmbient();
    cosplayAmbientClip_ = co_await cosplay;
}

void SoundPresenter::PlayBGM() {
    // Before the first clip has loaded this does nothing; ChangeTo calls it again once there is
    // one.
    if (audioSource_->clip && SettingManager::Instance().IsMusicOpen())
        audioSource_->Play();
}

void SoundPresenter::StopBGM() {
    audioSource_->Stop();
}

void SoundPresenter::ChangeTo(std::shared_ptr<const AudioClip> clip) {
    // The clip changes even while music is off, so switching it on later plays the right one.
    audioSource_->clip = std::move(clip);
    PlayBGM();
}

} // namespace TWGame

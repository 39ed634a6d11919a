#pragma once

#include "app/SingletonMono.h"

#include <memory>

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace TWGame {

/// Plays the park's ambient music, and swaps it for the costume game's.
class SoundPresenter : public ZOLT::Utility::SingletonMono<SoundPresenter> {
public:
    /// Plays only while music is on.
    void PlayBGM();
    void StopBGM();
    AudioSource& MainBGMAudioSource() const { return *audioSource_; }

    void ChangeToCosplayAmbient() { ChangeTo(cosplayAmbientClip_); }
    void ChangeToMainAmbient() { ChangeTo(mainAmbientClip_); }

private:
    void Awake() override;
    void Start() override { LoadAmbients(); }

    Routine LoadAmbients();
    void ChangeTo(std::shared_ptr<const AudioClip> clip);

    Ref<AudioSource> audioSource_;
    std::shared_ptr<const AudioClip> mainAmbientClip_;
    std::shared_ptr<const AudioClip> cosplayAmbientClip_;
};

} // namespace TWGame

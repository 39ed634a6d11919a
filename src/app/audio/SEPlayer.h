#pragma once

#include "app/SingletonMono.h"
#include "app/Table.h"

#include <limits>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace ZOLT::Utility {

/// Plays the sound effects by name: one-shots, with a least gap between two, and one looping sound at a time.
class SEPlayer : public SingletonMono<SEPlayer> {
public:
    Task<> LoadAudioClipWithLableAsync(std::string lable);

    /// `force` plays it however soon after the last one-shot.
    void PlayOneShot(std::string_view name, std::string_view variant = {}, float volumeScale = 1, bool force = false);
    bool CanPlaySE(std::string_view name, std::string_view variant = {}) const;

    void PlayContinuesSound(std::string_view name, bool playFromStartForce = false);
    void TryStopContinuesSound(std::string_view name);

    /// While muted no new sound starts.
    void SetMute(bool mute) { isMute_ = mute; }
    bool IsMute() const { return isMute_; }

private:
    void Awake() override;

    TWGame::Table<std::shared_ptr<const AudioClip>> seDict_;
    Ref<AudioSource> seAudio_;
    Ref<AudioSource> continueSESource_;
    bool isMute_ = false;
    double lastPlayTime_ = -std::numeric_limits<double>::infinity();
    std::string latelyContinuesKey_;
};

} // namespace ZOLT::Utility

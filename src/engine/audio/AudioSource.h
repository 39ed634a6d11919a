#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Speaker.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays sound from its object: its own clip, once or looping, and any number of one-shots over it. The fields may be
/// changed while it plays. It falls silent when its object is switched off, and cannot be started until it is on again.
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(AudioClipPtr initialClip);

    /// Plays `clip` from its start.
    void Play();
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
    /// Stops the clip and the one-shots.
    void Stop();
    /// Whether `clip` is sounding, muted or not.
    bool IsPlaying() const;

    AudioClipPtr clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playsWhenEnabled = false;
    /// 0 sounds the same everywhere; 1 fades with the distance from the `AudioListener` and leans to the source's side.
    float spatialBlend = 0;
    float minDistance = 12; ///< Full volume within this.
    float maxDistance = 45; ///< Silent beyond this.

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };

    VoiceMix Mix(float volumeScale) const;

    VoiceId voice_ = 0;
    std::vector<OneShot> oneShots_;
};

} // namespace Engine

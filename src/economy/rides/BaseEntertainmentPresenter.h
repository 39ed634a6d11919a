#pragma once

#include "app/Prelude.h"

namespace Engine {
class AudioSource;
}

namespace TWGame {

/// The view of a ride, on the building's object. While the ride stands it plays a tune of its own, for which the park's
/// music fades out as the avatar comes near.
class BaseEntertainmentPresenter : public Component {
public:
    virtual void StartPlaying() {}
    virtual void EndPlaying() {}

    /// The music is at full volume beyond the first distance, and silent within the second.
    virtual float MaxBGMDistance() const { return 100; }
    virtual float MinBGMDistance() const { return 10; }

    Ref<AudioSource> entertainmentAudioSource; ///< looping, beside a SoundEffectSwitch

protected:
    void Start() override;
    bool IsStanding() const;

private:
    void RefreshSound();

    Ref<AudioSource> mainBGM_;
};

} // namespace TWGame

#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace Engine {

/// One playing sound of a speaker. Never reused.
using VoiceId = std::uint64_t;

/// How a voice reaches the ear, distance already taken into account.
struct VoiceMix {
    float gain = 1;
    float pitch = 1;
    float pan = 0; ///< -1 is left, 1 is right.
};

/// Where sound goes: a device, or nowhere. A voice that has ended is silently ignored. A game is silent unless its
/// launch provides the one of `OpenDeviceSpeaker()`.
class Speaker {
public:
    virtual ~Speaker() = default;

    /// A clip that is still being made starts when it is ready.
    virtual VoiceId Play(AudioClipPtr clip, const VoiceMix& mix, bool loop) = 0;
    virtual void Adjust(VoiceId voice, const VoiceMix& mix) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    /// Holds all sound, as when the game is in the background.
    virtual void SetSuspended(bool suspended) = 0;
    /// Once a frame.
    virtual void Update() = 0;
};

/// The machine's sound device, or none when it has none.
std::unique_ptr<Speaker> OpenDeviceSpeaker();

} // namespace Engine

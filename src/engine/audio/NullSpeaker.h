#pragma once

#include <map>
#include <string>

#include "engine/audio/Speaker.h"

namespace Engine {

/// A speaker that makes no sound and never asks for samples. A loop plays until it is stopped; anything else is over at
/// once. It counts what it was asked to play, for tests.
class NullSpeaker final : public Speaker {
public:
    VoiceId Play(AudioClipPtr clip, const VoiceMix& mix, bool loop) override;
    void Adjust(VoiceId voice, const VoiceMix& mix) override;
    void Stop(VoiceId voice) override { loops_.erase(voice); }
    bool IsPlaying(VoiceId voice) const override { return loops_.contains(voice); }
    void SetSuspended(bool /*suspended*/) override {}
    void Update() override {}

    int TimesPlayed(const std::string& clipName) const;
    /// The summed gain of the clip's running loops.
    float LoopGain(const std::string& clipName) const;

private:
    struct Loop {
        std::string clipName;
        float gain;
    };

    std::map<std::string, int> timesPlayed_;
    std::map<VoiceId, Loop> loops_;
    VoiceId lastVoice_ = 0;
};

} // namespace Engine

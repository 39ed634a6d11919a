/*
 * Counts plays by clip name and holds just the loops as voices, so a one-shot's id is not found
 * again and reads as over.
 */
#include "engine/audio/NullSpeaker.h"

namespace Engine {

VoiceId NullSpeaker::Play(AudioClipPtr clip, const VoiceMix& mix, bool loop) {
    ++timesPlayed_[clip->Name()];
    // Counted up before use, so the first id is 1 and 0 stays free to mean no voice.
    ++lastVoice_;
    if (loop) {
        loops_[lastVoice_] = {clip->Name(), mix.gain};
    }
    return lastVoice_;
}

void NullSpeaker::Adjust(VoiceId voice, const VoiceMix& mix) {
    if (const auto found = loops_.find(voice); found != loops_.end()) {
        found->second.gain = mix.gain;
    }
}

int NullSpeaker::TimesPlayed(const std::string& clipName) const {
    const auto found = timesPlayed_.find(clipName);
    return found == timesPlayed_.end() ? 0 : found->second;
}

float NullSpeaker::LoopGain(const std::string& clipName) const {
    float gain = 0;
    for (const auto& [voice, loop] : loops_) {
        gain += loop.clipName == clipName ? loop.gain : 0;
    }
    return gain;
}

} // namespace Engine

/*
 * Starts voices on the shared speaker and keeps their ids, one for the clip and a list for the
 * one-shots. LateUpdate works out their mixes anew from the current fields and position, and
 * forgets one-shots that have ended. Disabling the source stops them all.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Object.h"

namespace Engine {

namespace {

/// Even the farthest source is heard a little in the other ear.
constexpr float kWidestPan = 0.6f;

Speaker& TheSpeaker() {
    return Service<Audio>().GetSpeaker();
}

} // namespace

AudioSource::AudioSource(AudioClipPtr initialClip) : clip(std::move(initialClip)) {}

void AudioSource::Play() {
    // Voice 0 means none. The old voice ends even when there is no clip to play or the source is
    // not running.
    TheSpeaker().Stop(std::exchange(voice_, 0));
    if (clip && IsRunning()) {
        voice_ = TheSpeaker().Play(clip, Mix(1), loop);
    }
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot || !IsRunning()) {
        return;
    }
    // A one-shot that would start silent is dropped for good, whereas a muted clip still gets a
    // voice, as it may be unmuted while it plays.
    if (const VoiceMix mix = Mix(volumeScale); mix.gain > 0) {
        oneShots_.push_back({TheSpeaker().Play(oneShot, mix, false), volumeScale});
    }
}

void AudioSource::Stop() {
    TheSpeaker().Stop(std::exchange(voice_, 0));
    for (const OneShot& oneShot : std::exchange(oneShots_, {})) {
        TheSpeaker().Stop(oneShot.voice);
    }
}

bool AudioSource::IsPlaying() const {
    return voice_ != 0 && TheSpeaker().IsPlaying(voice_);
}

void AudioSource::OnEnable() {
    if (playsWhenEnabled) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::LateUpdate() {
    if (IsPlaying()) {
        TheSpeaker().Adjust(voice_, Mix(1));
    }
    std::erase_if(oneShots_, [](const OneShot& oneShot) { return !TheSpeaker().IsPlaying(oneShot.voice); });
    for (const OneShot& oneShot : oneShots_) {
        TheSpeaker().Adjust(oneShot.voice, Mix(oneShot.volumeScale));
    }
}

VoiceMix AudioSource::Mix(float volumeScale) const {
    VoiceMix mix{.gain = mute ? 0 : Clamp01(volume) * volumeScale, .pitch = pitch};
    if (const auto offset = Service<Audio>().RelativeToListener(GetObject().Position()); offset && spatialBlend > 0) {
        const float distance = glm::length(*offset);
        const float nearness = 1 - InverseLerp(minDistance, maxDistance, distance);
        mix.gain *= Lerp(1.0f, nearness * nearness, spatialBlend);
        // At full blend with minDistance 12, a source 6 to the right gets 0.6 * 6 / 12 = 0.3, and
        // one 12 or more straight to the right gets 0.6, so a source passing close slides through
        // the middle. The 1 prevents a division by zero.
        mix.pan = Clamp01(spatialBlend) * kWidestPan * offset->x / std::max({distance, minDistance, 1.0f});
    }
    return mix;
}

} // namespace Engine

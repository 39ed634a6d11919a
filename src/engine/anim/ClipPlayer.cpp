/*
 * Steps a clip through time. Each step of Animate moves the targets, runs the events that are due
 * and then ends the clip or wraps it round, and returns whether to go on. The other methods steer
 * it through the playing flag, the time and the index of the next event.
 */
#include "engine/anim/ClipPlayer.h"

#include <cmath>
#include <utility>

namespace Engine {

ClipPlayer::ClipPlayer(KeyframeClip clip) : clip_(std::make_shared<KeyframeClip>(std::move(clip))) {}

void ClipPlayer::Play(KeyframeClip clip) {
    clip_ = std::make_shared<KeyframeClip>(std::move(clip));
    // Without this, Play() would do nothing while the old clip is playing.
    Stop();
    Play();
}

void ClipPlayer::Play() {
    if (clip_ && !playing_) {
        Rewind();
        playing_ = true;
        AnimationRoster<ClipPlayer>::Add(*this);
    }
}

void ClipPlayer::Rewind() {
    playing_ = false;
    time_ = 0;
    nextEvent_ = 0;
    if (clip_) {
        clip_->Sample(0);
    }
}

void ClipPlayer::LookAtTheEnd(const std::function<void()>& look) {
    if (!playing_ || clip_->loops) {
        look();
        return;
    }
    // Held here, as `look` may replace it.
    const std::shared_ptr<const KeyframeClip> clip = clip_;
    clip->Sample(clip->Length());
    look();
    clip->Sample(time_);
}

void ClipPlayer::OnEnable() {
    AnimationRoster<ClipPlayer>::Add(*this);
    if (playsWhenEnabled) {
        Play();
    }
}

bool ClipPlayer::Animate(float seconds) {
    if (!playing_) {
        return false;
    }
    // Held here, as an event may replace it.
    const std::shared_ptr<const KeyframeClip> clip = clip_;
    time_ += seconds;
    clip->Sample(time_);
    while (playing_ && clip == clip_ && nextEvent_ < clip->Events().size() &&
           clip->Events()[nextEvent_].time <= time_) {
        // The index moves on before the callback runs, so a callback that rewinds the player keeps
        // its reset index.
        clip->Events()[nextEvent_++].callback();
    }
    if (playing_ && clip == clip_ && time_ >= clip->Length()) {
        playing_ = clip->loops && clip->Length() > 0;
        // A loop of 2 seconds that reaches 2.3 goes on from 0.3.
        time_ = playing_ ? std::fmod(time_, clip->Length()) : 0;
        nextEvent_ = 0;
    }
    return playing_;
}

} // namespace Engine

#pragma once

#include <functional>
#include <memory>

#include "engine/anim/AnimationRoster.h"
#include "engine/anim/KeyframeClip.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one `KeyframeClip` at a time. Events may stop the player, give it another clip or destroy it.
class ClipPlayer : public Component {
public:
    ClipPlayer() = default;
    /// Keeps the clip for `Play()`.
    explicit ClipPlayer(KeyframeClip clip);

    /// Shows the clip's first frame at once and plays on from there.
    void Play(KeyframeClip clip);
    /// Plays the kept clip from its start, unless it is playing.
    void Play();
    /// Leaves the targets where they are.
    void Stop() { playing_ = false; }
    /// Stops, and shows the first frame.
    void Rewind();
    bool IsPlaying() const { return playing_; }
    /// Runs `look` with the targets where the clip that is playing leaves them, and then puts them back: to see where
    /// what is still coming in will stand. A looping clip, or none, leaves them as they are.
    void LookAtTheEnd(const std::function<void()>& look);

    /// Plays the kept clip from its start each time the player is switched on.
    bool playsWhenEnabled = false;

    void OnEnable() override;

private:
    friend class AnimationRoster<ClipPlayer>;

    bool Animate(float seconds);

    std::shared_ptr<const KeyframeClip> clip_;
    float time_ = 0;
    std::size_t nextEvent_ = 0;
    bool playing_ = false;
    bool onRoster_ = false;
};

} // namespace Engine

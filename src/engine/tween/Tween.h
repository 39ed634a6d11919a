#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace Engine {

class Motion;

/// A loop count without end.
inline constexpr int kForever = -1;

/// A handle on one running change; `Tweens.h` makes them. A tween plays at once, eases out unless told otherwise, reads
/// its start value when its turn comes, and dies with the object it belongs to. Dropping the handle does not stop it,
/// and every operation on an empty or finished handle does nothing, so `fade_.Kill()` needs no check.
///
///     Tweens::Scale(panel, 1, 0.2f).Eased(Ease::OutBack).OnComplete([this] { Opened(); });
class Tween {
public:
    Tween() = default;
    /// Starts playing the motion.
    explicit Tween(std::shared_ptr<Motion> motion);

    Tween& Eased(Ease ease);
    /// Waits before the first loop only.
    Tween& Delay(float seconds);
    /// Plays `count` times, or `kForever`, each time from the start value.
    Tween& Loops(int count);
    /// Plays `count` times, or `kForever`, every second time backwards. Not for sequences.
    Tween& Yoyo(int count);
    /// Turns the tween round: the value jumps to the given one now and moves back to what it was.
    Tween& From();
    Tween& OnComplete(std::function<void()> callback);

    void Play();
    void Pause();
    /// Stops where it stands; the completion does not run.
    void Kill();
    /// Jumps to the end, running the callbacks on the way and the completion. An endless tween is left alone.
    void Complete();

    /// Neither finished nor killed; it may be paused.
    bool IsActive() const;

protected:
    friend class Sequence;

    std::shared_ptr<Motion> motion_;
};

} // namespace Engine

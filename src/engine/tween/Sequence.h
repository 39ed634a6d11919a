#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace Engine {

class Object;
class Timeline;

/// Tweens, pauses and callbacks laid out on one time line, which is itself a tween (a linear one). A tween handed to it
/// must be freshly made, and from then on plays only as a step of the sequence.
///
///     show_ = Sequence(dialog).Append(Tweens::Scale(icon, 1, 0.2f)).Join(fade).Wait(0.5f).Call([this] { Hide(); });
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Object& owner);

    /// Starts the tween when everything so far has ended.
    Sequence& Append(const Tween& tween);
    /// Starts the tween together with the step appended last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& Wait(float seconds);
    Sequence& Call(std::function<void()> callback);
    Sequence& CallAt(float atSeconds, std::function<void()> callback);

    Sequence& Delay(float seconds);
    Sequence& Loops(int count);
    Sequence& OnComplete(std::function<void()> callback);

private:
    /// None once the sequence has ended.
    Timeline* ActiveTimeline() const;
};

} // namespace Engine

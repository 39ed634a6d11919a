#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Object.h"

namespace Engine {

/// Key-frame curves on the local position, rotation and scale of objects, and callbacks at given times; a `ClipPlayer`
/// plays it. It lasts until its last key or event.
///
///     KeyframeClip clip;
///     clip.Position(part, {{0, rest - Vec3(0, 5, 0)}, {0.3f, rest}}).Event(0.5f, [this] { UnlockedFinished(); });
class KeyframeClip {
public:
    struct TimedEvent {
        float time;
        std::function<void()> callback;
    };

    KeyframeClip& Position(Object& target, Curve<Vec3> curve);
    /// Euler degrees.
    KeyframeClip& Rotation(Object& target, Curve<Vec3> curve);
    KeyframeClip& Scale(Object& target, Curve<Vec3> curve);
    KeyframeClip& Event(float time, std::function<void()> callback);

    /// Puts the targets that still exist where the curves have them at `time`.
    void Sample(float time) const;
    float Length() const { return length_; }
    /// In order of time.
    const std::vector<TimedEvent>& Events() const { return events_; }

    bool loops = false;

private:
    using Setter = Object& (Object::*)(Vec3);

    struct Track {
        Ref<Object> target;
        Setter set;
        Curve<Vec3> curve;
    };

    KeyframeClip& AddTrack(Object& target, Setter set, Curve<Vec3> curve);

    std::vector<Track> tracks_;
    std::vector<TimedEvent> events_;
    float length_ = 0;
};

} // namespace Engine

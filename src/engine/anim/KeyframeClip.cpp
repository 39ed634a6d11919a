/*
 * Ties curves to the setters of objects, and applies them all for a given time. Position, Rotation
 * and Scale differ only in the setter they hand to AddTrack. Sample runs no events; that is left
 * to the player.
 */
#include "engine/anim/KeyframeClip.h"

#include <algorithm>
#include <utility>

namespace Engine {

KeyframeClip& KeyframeClip::Position(Object& target, Curve<Vec3> curve) {
    return AddTrack(target, &Object::SetLocalPosition, std::move(curve));
}

KeyframeClip& KeyframeClip::Rotation(Object& target, Curve<Vec3> curve) {
    return AddTrack(target, &Object::SetLocalEuler, std::move(curve));
}

KeyframeClip& KeyframeClip::Scale(Object& target, Curve<Vec3> curve) {
    return AddTrack(target, &Object::SetLocalScale, std::move(curve));
}

KeyframeClip& KeyframeClip::Event(float time, std::function<void()> callback) {
    length_ = std::max(length_, time);
    // Goes behind events of the same time, so these run in the order they were added. The player
    // relies on the sorting, as it stops at the first event not yet due.
    events_.insert(std::ranges::upper_bound(events_, time, {}, &TimedEvent::time), {time, std::move(callback)});
    return *this;
}

void KeyframeClip::Sample(float time) const {
    for (const Track& track : tracks_) {
        if (Object* target = track.target.Get()) {
            (target->*track.set)(track.curve.At(time));
        }
    }
}

KeyframeClip& KeyframeClip::AddTrack(Object& target, Setter set, Curve<Vec3> curve) {
    length_ = std::max(length_, curve.EndTime());
    tracks_.push_back({target, set, std::move(curve)});
    return *this;
}

} // namespace Engine

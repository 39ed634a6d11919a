#pragma once

#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

/// The ways to start a tween. Each belongs to its first argument and ends when that object is destroyed. Angles are
/// degrees; positions and rotations are in the world unless the name says "Local".
namespace Engine::Tweens {

/// Sets a value for an eased progress, 0 at the start and 1 at the end (beyond it while an ease overshoots).
using Applier = std::function<void(float progress)>;

/// The root of all tweens. `begin` runs once, when the tween's turn comes, and returns what moves the value.
Tween Custom(Object& owner, float seconds, std::function<Applier()> begin);
/// Calls `apply` with the progress every frame: for paths and anything else that needs no start value.
Tween Progress(Object& owner, float seconds, Applier apply);
Tween After(Object& owner, float seconds, std::function<void()> callback);

/// Moves any value that can be added and scaled (a float, a vector, a colour) from what `get` reads to `to`.
template <class T, class Getter, class Setter>
Tween Value(Object& owner, Getter get, Setter set, T to, float seconds) {
    return Custom(owner, seconds, [get = std::move(get), set = std::move(set), to]() -> Applier {
        const T from = get();
        return [set, from, to](float progress) {
            set(progress == 1 ? to : static_cast<T>(from + (to - from) * progress));
        };
    });
}

Tween Move(Object& object, Vec3 to, float seconds);
Tween MoveX(Object& object, float to, float seconds);
Tween MoveY(Object& object, float to, float seconds);
Tween MoveZ(Object& object, float to, float seconds);
Tween LocalMove(Object& object, Vec3 to, float seconds);
Tween LocalMoveX(Object& object, float to, float seconds);
Tween LocalMoveY(Object& object, float to, float seconds);
/// Hops along a parabola whose middle is `height` above the straight line.
Tween Jump(Object& object, Vec3 to, float height, float seconds);

Tween Scale(Object& object, Vec3 to, float seconds);
Tween Scale(Object& object, float to, float seconds);

/// These take the shortest way round.
Tween Rotate(Object& object, Quat to, float seconds);
Tween Rotate(Object& object, Vec3 toEuler, float seconds);
Tween LocalRotate(Object& object, Quat to, float seconds);
Tween LocalRotate(Object& object, Vec3 toEuler, float seconds);
/// Turns about the object's own axes by any amount, whole turns included.
Tween Spin(Object& object, Vec3 byEuler, float seconds);

/// Swings `swings` times to both sides, dying away, and ends at rest. `apply` gets the offset, from -1 to 1. Linear.
Tween Shake(Object& owner, float seconds, int swings, std::function<void(float offset)> apply);

/// Kills every tween and sequence that belongs to the object.
void KillAll(const Object& owner);

} // namespace Engine::Tweens

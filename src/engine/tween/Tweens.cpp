/*
 * Builds each tween as a `Change`, made in `Custom`, that turns eased progress into calls on an
 * object. The work has two stages: `begin` reads the start value on the first show, and the
 * applier it returns sets the value from then on. The helpers differ only in what they read and
 * how they blend it.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/tween/Motion.h"
#include "engine/tween/TweenRunner.h"

namespace Engine::Tweens {

namespace {

/// The motion of a single value.
class Change final : public Motion {
public:
    Change(Object& owner, float seconds, std::function<Applier()> begin)
        : Motion(owner, Ease::OutQuad), seconds_(seconds), begin_(std::move(begin)) {}

    // Progress 0 now means the far end, so showing it puts the value at the given target straight
    // away. From there the applier gets 1 - progress and leads back to the value that was read.
    void Reverse() override {
        reversed_ = true;
        Show(0);
    }

private:
    double LoopLength() const override { return seconds_; }

    void Show(float progress) override {
        // Happens on the first show only, so a step in a sequence starts from what earlier steps
        // left. The applier is kept over rewinds, which makes each loop start from the same value.
        if (!apply_) {
            apply_ = begin_();
        }
        apply_(reversed_ ? 1 - progress : progress);
    }

    // Goes through `reversed_` too, so a tween turned round goes back to its given value.
    void RewindLoop() override { Show(0); }

    float seconds_;
    std::function<Applier()> begin_;
    Applier apply_;
    bool reversed_ = false;
};

template <class T>
using Getter = T (Object::*)() const;
template <class T>
using Setter = Object& (Object::*)(T);

// The tweens below hold their object by plain reference: a motion never runs once its owner has gone.

Tween Vector(Object& object, Getter<Vec3> get, Setter<Vec3> set, Vec3 to, float seconds) {
    return Value(object, std::bind_front(get, &object), std::bind_front(set, &object), to, seconds);
}

/// Leaves the other two axes to whatever else moves them.
Tween Axis(Object& object, Getter<Vec3> get, Setter<Vec3> set, int axis, float to, float seconds) {
    const auto getAxis = [&object, get, axis] { return (object.*get)()[axis]; };
    const auto setAxis = [&object, get, set, axis](float value) {
        // Read afresh on each call: a vector kept from the start would undo a tween running on
        // another axis.
        Vec3 vector = (object.*get)();
        vector[axis] = value;
        (object.*set)(vector);
    };
    return Value(object, getAxis, setAxis, to, seconds);
}

// The start rotation is captured when the inner lambda is made, that is, when the tween's turn
// comes. The result is normalised because `slerp` falls back to a plain mix for nearly equal
// rotations.
Tween Turn(Object& object, Getter<Quat> get, Setter<Quat> set, Quat to, float seconds) {
    return Custom(object, seconds, [&object, get, set, to]() -> Applier {
        return [&object, set, from = (object.*get)(), to](float progress) {
            (object.*set)(glm::normalize(glm::slerp(from, to, progress)));
        };
    });
}

} // namespace

Tween Custom(Object& owner, float seconds, std::function<Applier()> begin) {
    return Tween(std::make_shared<Change>(owner, seconds, std::move(begin)));
}

// `begin` has nothing to read here and just hands out a copy of `apply`.
Tween Progress(Object& owner, float seconds, Applier apply) {
    return Custom(owner, seconds, [apply = std::move(apply)] { return apply; });
}

// An empty applier lets the time pass, and the completion does the work. Even with 0 seconds the
// callback waits for the next step of the runner or sequence; it does not run inside this call.
Tween After(Object& owner, float seconds, std::function<void()> callback) {
    return Progress(owner, seconds, [](float) {}).OnComplete(std::move(callback));
}

Tween Move(Object& object, Vec3 to, float seconds) {
    return Vector(object, &Object::Position, &Object::SetPosition, to, seconds);
}

Tween MoveX(Object& object, float to, float seconds) {
    return Axis(object, &Object::Position, &Object::SetPosition, 0, to, seconds);
}

Tween MoveY(Object& object, float to, float seconds) {
    return Axis(object, &Object::Position, &Object::SetPosition, 1, to, seconds);
}

Tween MoveZ(Object& object, float to, float seconds) {
    return Axis(object, &Object::Position, &Object::SetPosition, 2, to, seconds);
}

Tween LocalMove(Object& object, Vec3 to, float seconds) {
    return Vector(object, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}

Tween LocalMoveX(Object& object, float to, float seconds) {
    return Axis(object, &Object::LocalPosition, &Object::SetLocalPosition, 0, to, seconds);
}

Tween LocalMoveY(Object& object, float to, float seconds) {
    return Axis(object, &Object::LocalPosition, &Object::SetLocalPosition, 1, to, seconds);
}

Tween Jump(Object& object, Vec3 to, float height, float seconds) {
    return Custom(object, seconds, [&object, to, height]() -> Applier {
        return [&object, from = object.Position(), to, height](float progress) {
            // The added term is 0 at both ends and equals `height` at progress 0.5. With a height
            // of 2, progress 0.25 gives 4 * 2 * 0.25 * 0.75 = 1.5. An ease that overshoots 1 makes
            // it negative, so the object dips below the line.
            object.SetPosition(Lerp(from, to, progress) + kUp * (4 * height * progress * (1 - progress)));
        };
    });
}

Tween Scale(Object& object, Vec3 to, float seconds) {
    return Vector(object, &Object::LocalScale, &Object::SetLocalScale, to, seconds);
}

Tween Scale(Object& object, float to, float seconds) {
    return Scale(object, Vec3(to), seconds);
}

Tween Rotate(Object& object, Quat to, float seconds) {
    return Turn(object, &Object::Rotation, &Object::SetRotation, to, seconds);
}

// The angles become one rotation first, so whole turns are lost: from 0 to 270 degrees about one
// axis goes 90 degrees the other way.
Tween Rotate(Object& object, Vec3 toEuler, float seconds) {
    return Rotate(object, Euler(toEuler), seconds);
}

Tween LocalRotate(Object& object, Quat to, float seconds) {
    return Turn(object, &Object::LocalRotation, &Object::SetLocalRotation, to, seconds);
}

Tween LocalRotate(Object& object, Vec3 toEuler, float seconds) {
    return LocalRotate(object, Euler(toEuler), seconds);
}

Tween Spin(Object& object, Vec3 byEuler, float seconds) {
    return Custom(object, seconds, [&object, byEuler]() -> Applier {
        return [&object, from = object.LocalRotation(), byEuler](float progress) {
            // The angles are scaled before they become a rotation, which keeps whole turns: 720
            // degrees at progress 0.25 is half a turn. Multiplying on the right turns about the
            // object's own axes.
            object.SetLocalRotation(from * Euler(byEuler * progress));
        };
    });
}

Tween Shake(Object& owner, float seconds, int swings, std::function<void(float offset)> apply) {
    const auto swing = [swings, apply = std::move(apply)](float progress) {
        // One swing gives 0.75 at progress 0.25 and -0.25 at 0.75. The factor 1 - progress brings
        // the offset to rest at the end.
        apply(std::sin(2 * kPi * static_cast<float>(swings) * progress) * (1 - progress));
    };
    // The default `OutQuad` would crowd the swings into the beginning.
    return Progress(owner, seconds, swing).Eased(Ease::Linear);
}

// The motions are only marked here; the runner drops them at the end of a step.
void KillAll(const Object& owner) {
    Service<TweenRunner>().KillAll(owner);
}

} // namespace Engine::Tweens

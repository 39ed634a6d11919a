#pragma once

#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Content {

/// On the volume of a doorstep, beside its collider. The volume reaches `kDrawnReach` south of the doorstep, so that an
/// avatar drawn standing on the doorstep is on it; but while a pad on offer lies so near that the avatar could touch
/// both, such as a shop's next stage just south of its door, it keeps to the doorstep as drawn, and the pad has the
/// avatar to itself. A dig's volume reaches south of its mound in the same way. One that holds on to the avatar keeps
/// its reach while the avatar is on it, whatever comes on offer meanwhile, so that one standing at its rim stays on it;
/// it grows no larger, so that she is off it, and its dialog closes, as soon as she leaves what took her, as she is off
/// a shop's or a gate's doorstep. A doorstep in the gateway of a pen lies on the way out of it: an avatar that comes
/// from within and walks on over the doorstep is let by, and the volume takes it only if it stops there. From without,
/// the volume takes it as ever. A doorstep that comes up round the avatar, as that of a nest or a building she has just
/// bought where she stood to pay, lets her be until she has stepped clear of it, has walked on over it and stopped
/// there, or has stood on it with nothing over the park as long as a board that comes up under her waits: she did not
/// walk onto it, and its dialog would open over her way; but one who stays where it came up means to use it, as she
/// does a board that appears under her, and it takes her as if she had walked in.
class DoorstepReach : public Engine::Component {
public:
    struct Form {
        Engine::ColliderShape shape;
        Engine::Vec3 center{0};
    };

    DoorstepReach(Form drawn, Form reaching, bool holdsOn = false)
        : drawn_(std::move(drawn)), reaching_(std::move(reaching)), holdsOn_(holdsOn) {}

    /// Makes it the doorstep of a gateway that leads out of a pen lying `intoThePen` of it, in the space of `pen`, the
    /// object the pen is laid out in, however the doorstep itself is turned in that.
    DoorstepReach& InGateway(const Engine::Object& pen, Engine::Vec3 intoThePen) {
        pen_ = pen;
        intoThePen_ = intoThePen;
        return *this;
    }

    /// Whether the avatar is within the volume of the doorstep, or of the mound, that lies at `place`: there it is at
    /// the goal that the guide points at, as it is on a pad that takes its coins.
    static bool IsAvatarAt(Engine::Vec3 place);

    void Start() override;
    void FixedUpdate() override;
    void OnEnable() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    bool MayReach() const;
    void Reshape();
    /// Lets by an avatar that comes out of the pen while it walks, and takes it as it stops on the doorstep.
    void LetByOnTheWayOut();
    /// Lets be an avatar that the volume came up round, as it was switched on, until she has stepped clear of it, or
    /// stays on it.
    void LetBeWhereItCameUp();
    /// Whether the avatar's body, with its feet at `feet`, could meet the volume as it reaches.
    bool IsNear(Engine::Vec3 feet) const;
    bool IsFolded() const { return lettingBy_ || cameRoundAvatar_; }

    Form drawn_;
    Form reaching_;
    bool holdsOn_;
    bool reaches_ = true;
    bool holdsAvatar_ = false;
    Engine::Ref<const Engine::Object> pen_;
    std::optional<Engine::Vec3> intoThePen_;
    bool lettingBy_ = false;
    bool cameRoundAvatar_ = false;          ///< it came up where she stood, and she has not yet stepped clear of it
    Engine::Vec3 stoodAt_{0};               ///< where she stood as it came up round her
    int stoodSteps_ = 0;                    ///< physics steps she has stood still on it since, with the park in sight
    std::optional<Engine::Vec3> feetWere_;  ///< where she stood as the last physics step began
    bool isUp_ = false;                     ///< its collider was switched on as the last physics step began
    std::optional<Engine::Vec3> avatarWas_; ///< where the avatar stood as the last physics step began
};

} // namespace Content

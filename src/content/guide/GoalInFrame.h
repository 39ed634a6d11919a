#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {
class Camera;
}

namespace Content {

class PadOnOffer;

/// Where the place that the guide points at is drawn on the screen, in pixels, while the guide shows it: its ring, and
/// the pad that the ring lies on, if it lies on one.
std::optional<Engine::Rect> GuideGoalFrame(const Engine::Camera& camera);

/// On the main camera: while it follows the avatar as usual, it leans its picture, without moving its eye, so that the
/// place that the guide points at is drawn clear of the HUD's counters and buttons and of the screen's edge, where the
/// player sees it and walks to it. It leans no farther than keeps the avatar near the middle, and glides there and
/// back, so that the park never jumps. While a panel rises over the lower part of the screen and leaves the park in
/// play above it, as the nest's does at its doorstep, it leans the goal and her above the panel as quickly as the panel
/// rises, drawing the park a little smaller where they do not fit there at its size, or, with the goal farther off, her
/// and the first stretch of the chevrons' way there. With the goal off the screen, it leans the chevrons' way there out
/// from under a tab at the side of the screen, so that the way goes out of sight at the edge. Where it leaves all that
/// as clear, it also leans the pads on offer in sight out from under the side tabs.
class GoalInFrame : public Engine::Component {
public:
    /// Canvas units kept between the goal and the HUD: a ring that touches a button reads as a piece of it.
    static constexpr float kRoomFromHud = 40;
    static constexpr float kRoomFromEdge = 20;
    /// Canvas units, at most, that the picture leans off its middle.
    static constexpr float kMostLean = 220;
    /// Canvas units, at most, while a panel is up: it takes the lower part of the screen, and she still stands above
    /// it.
    static constexpr float kMostLeanOverPanel = 520;
    /// Canvas units a second.
    static constexpr float kLeanSpeed = 260;
    /// The least share of its size at which the park is drawn while a panel is up, to hold her and the goal above it:
    /// smaller, the goal is far enough off for the chevrons to lead to. The gate's booth, seen from the far side of the
    /// nest's doorstep over the nest's panel where its words wrap onto a second line, as in Russian, needs two thirds.
    static constexpr float kSmallestOverPanel = 0.65f;
    /// Of the park's size, a second, as it is drawn smaller or back at its size.
    static constexpr float kZoomSpeed = 0.2f;
    /// Seconds that the picture takes to make way for a panel that pops up at the most it leans or shrinks, about as
    /// long as the panel takes to pop up: gliding at its usual pace, it still stood under the nest's ribbon and close
    /// button a second or two later, the gate's booth that the guide sent her on to with it. It comes back at its usual
    /// pace as the panel goes.
    static constexpr float kMakeWaySeconds = 0.25f;
    /// Canvas units a second, and of the park's size a second, while it makes way.
    static constexpr float kLeanSpeedOverPanel = kMostLeanOverPanel / kMakeWaySeconds;
    static constexpr float kZoomSpeedOverPanel = (1 - kSmallestOverPanel) / kMakeWaySeconds;
    /// World units, at most, from her feet to the middle of a pad that she is taken to walk towards.
    static constexpr float kHeadingReach = 30;
    /// Degrees, at most, between the way she walks and the way to that pad's middle.
    static constexpr float kHeadingCone = 30;

    void Update() override;

private:
    /// How the picture should be framed: how far it leans, in pixels, and the share of its size at which it is drawn.
    struct Framing {
        Engine::Vec2 lean{0};
        float zoom = 1;
        bool forAPanel = false; ///< making way for a panel, as quickly as it rises
    };

    Framing Wanted(const Engine::Camera& camera) const;
    /// Notes the pad that she walks towards, from the way she has come since the last frame.
    void FollowHeading(const Engine::Camera& camera);

    Engine::Ref<const PadOnOffer> headedFor_;
    std::optional<Engine::Vec3> lastFeet_;
};

} // namespace Content

#pragma once

#include "app/Prelude.h"

#include <array>
#include <optional>

namespace Engine {
class Animator;
class AudioSource;
} // namespace Engine

namespace TWGame {

/// The wild pterosaur that circles the avatar for as long as the park is open. It flies a chain of Bézier curves, each
/// setting off the way the last one ended and bending back past the avatar, and cries out now and then.
class PterosaurPresenter : public Component {
public:
    using Curve = std::array<Vec3, 4>;

    Ref<Animator> animation;
    Ref<AudioSource> audioSource;

    /// It is hidden until then.
    void StartFly();
    /// None before the first step of the flight.
    const std::optional<Curve>& FlyPoints() const { return flyPoints_; }

    static Vec3 BezierPoint(float t, const Curve& curve);
    /// Of the line through the curve's points at that many even steps; 0 for fewer than two.
    static float BezierLength(int pointCount, const Curve& curve);

    void Awake() override;
    void Update() override;

private:
    void Fly(float seconds);
    void GenNextFlyPath();
    void Growl();

    std::optional<Curve> flyPoints_;
    std::optional<Vec3> latestTangent_; ///< the level heading at the end of the curve
    float currentPeriod_ = 1;           ///< seconds that the curve takes
    float secondsLeft_ = 0;
    float bank_ = 0;
    float lift_ = 0; ///< of the animal above the point that flies the curves
    double latestJudgingTs_ = 0;
    double nextGrowlTs_ = 0;
};

} // namespace TWGame

#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Engine {

/// How one joint differs from its place in the model as it was built.
struct JointPose {
    Vec3 offset{0};   ///< Added to the local position.
    Vec3 rotation{0}; ///< Euler degrees about the joint's own axes.
    Vec3 scale{1};    ///< Multiplies the local scale.
};

/// One moment of a clip: `pose["Tail"].rotation.y = 20`. A joint is an object of that name anywhere below the animator.
/// Joints that are not mentioned stay at rest, and names that a model lacks are ignored.
class Pose {
public:
    using Joints = std::map<std::string, JointPose, std::less<>>;

    JointPose& operator[](std::string_view joint) { return joints_[std::string(joint)]; }
    const Joints& All() const { return joints_; }

private:
    Joints joints_;
};

} // namespace Engine

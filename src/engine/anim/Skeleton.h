#pragma once

#include <string>
#include <vector>

#include "engine/anim/Pose.h"
#include "engine/core/Ref.h"

namespace Engine {

class Object;

/// The joint objects of one figure, and how each stood before it was first posed.
class Skeleton {
public:
    /// The pose to be filled in next, reset to rest.
    std::vector<JointPose>& BeginPose();
    /// Moves the joints below `root`. `names` goes with the pose, and may only have grown since the last call.
    void ApplyPose(const Object& root, const std::vector<std::string>& names);

private:
    struct Joint {
        Ref<Object> object{};
        Vec3 position{0};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
    };

    std::vector<Joint> joints_;
    std::vector<JointPose> pose_;
};

} // namespace Engine

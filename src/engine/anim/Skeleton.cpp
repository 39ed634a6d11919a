/*
 * Poses a figure by combining each joint's rest transform with an offset, turn and scale. The
 * caller fills the list from BeginPose, then calls ApplyPose; starting from rest each time keeps
 * poses from adding up.
 */
#include "engine/anim/Skeleton.h"

#include <algorithm>

#include "engine/scene/Object.h"

namespace Engine {

std::vector<JointPose>& Skeleton::BeginPose() {
    std::ranges::fill(pose_, JointPose{});
    return pose_;
}

void Skeleton::ApplyPose(const Object& root, const std::vector<std::string>& names) {
    while (joints_.size() < pose_.size()) {
        // Each name is looked up once; a missing joint keeps an empty entry so that indices still
        // match.
        Object* object = root.FindDescendant(names[joints_.size()]);
        joints_.push_back(object ? Joint{object, object->LocalPosition(), object->LocalRotation(), object->LocalScale()}
                                 : Joint{});
    }
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        const Joint& joint = joints_[i];
        if (Object* object = joint.object.Get()) {
            object->SetLocalPosition(joint.position + pose_[i].offset);
            object->SetLocalRotation(joint.rotation * Euler(pose_[i].rotation));
            object->SetLocalScale(joint.scale * pose_[i].scale);
        }
    }
}

} // namespace Engine

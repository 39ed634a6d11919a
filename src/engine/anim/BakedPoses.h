#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/PoseClip.h"

namespace Engine {

/// The clips of one controller as tables of samples, each made when it is first shown. Posing a figure then takes no
/// call into the clip and no look-up by name: joints are numbered in the order in which they are first mentioned.
class BakedPoses {
public:
    /// Adds `weight` of the clip's difference from rest to `pose`, which is indexed like `JointNames` and grows with
    /// it.
    void AddTo(std::vector<JointPose>& pose, const PoseClip& clip, float phase, float weight);

    const std::vector<std::string>& JointNames() const { return jointNames_; }

private:
    struct Table {
        std::size_t intervals = 0;
        /// For each joint, a sample at both ends of every interval; none when the clip leaves the joint alone.
        std::vector<std::vector<JointPose>> tracks;
    };

    Table Bake(const PoseClip& clip);
    std::size_t JointIndex(const std::string& name);

    std::vector<std::string> jointNames_;
    std::unordered_map<const PoseClip*, Table> tables_;
};

} // namespace Engine

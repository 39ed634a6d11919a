/*
 * Turns clips into evenly spaced samples and mixes them into a pose as differences from rest.
 * AddTo bakes a clip the first time it sees it, then interpolates between the two samples around
 * the phase. Its results add up, so several clips can be blended by calling it for each with its
 * own weight.
 */
#include "engine/anim/BakedPoses.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr float kSamplesPerSecond = 30;
/// A short clip may still be played slowly.
constexpr std::size_t kFewestIntervals = 24;

} // namespace

// Tables are found by the clip's address, so a clip must stay in place and unchanged once it has
// been shown.
void BakedPoses::AddTo(std::vector<JointPose>& pose, const PoseClip& clip, float phase, float weight) {
    auto found = tables_.find(&clip);
    if (found == tables_.end()) {
        found = tables_.emplace(&clip, Bake(clip)).first;
    }
    const Table& table = found->second;
    // Comes after baking, which may have numbered new joints.
    pose.resize(jointNames_.size());

    const float position = Clamp01(phase) * static_cast<float>(table.intervals);
    // With 24 intervals, phase 0.51 gives position 12.24: interval 12, share 0.24. Phase 1 gives
    // interval 23 and share 1, so that `interval + 1` is still the last sample.
    const std::size_t interval = std::min(static_cast<std::size_t>(position), table.intervals - 1);
    const float share = position - static_cast<float>(interval);
    for (std::size_t joint = 0; joint < table.tracks.size(); ++joint) {
        if (table.tracks[joint].empty()) {
            continue;
        }
        const JointPose& before = table.tracks[joint][interval];
        const JointPose& after = table.tracks[joint][interval + 1];
        pose[joint].offset += Lerp(before.offset, after.offset, share) * weight;
        pose[joint].rotation += Lerp(before.rotation, after.rotation, share) * weight;
        // Scale rests at 1, not 0: a scale of 1.5 at weight 0.5 adds 0.25.
        pose[joint].scale += (Lerp(before.scale, after.scale, share) - 1.0f) * weight;
    }
}

BakedPoses::Table BakedPoses::Bake(const PoseClip& clip) {
    Table table;
    // Two seconds make 60 intervals; half a second would make 15 and is raised to 24.
    table.intervals = std::max(kFewestIntervals, static_cast<std::size_t>(clip.seconds * kSamplesPerSecond));
    for (std::size_t sample = 0; clip.pose && sample <= table.intervals; ++sample) {
        Pose pose;
        clip.pose(static_cast<float>(sample) / static_cast<float>(table.intervals), pose);
        for (const auto& [name, jointPose] : pose.All()) {
            const std::size_t joint = JointIndex(name);
            table.tracks.resize(jointNames_.size());
            table.tracks[joint].resize(table.intervals + 1);
            table.tracks[joint][sample] = jointPose;
        }
    }
    return table;
}

std::size_t BakedPoses::JointIndex(const std::string& name) {
    const std::size_t index = std::ranges::find(jointNames_, name) - jointNames_.begin();
    if (index == jointNames_.size()) {
        jointNames_.push_back(name);
    }
    return index;
}

} // namespace Engine

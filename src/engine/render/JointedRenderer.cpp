/*
 * Carries each mesh vertex along with one joint object. Bind stores, for each joint, the matrix
 * from the mesh at rest into the joint's own space; AppendPose multiplies that by the joint's
 * present world matrix, and PosedBounds and PlaceVertices work from the result. Bind comes first,
 * since an unbound figure has an empty pose.
 */
#include "engine/render/JointedRenderer.h"

#include "engine/scene/Object.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Engine {
namespace {

// Through the local poses, which still holds when something above is scaled to nothing.
Mat4 PoseWithin(const Object& joint, const Object& top) {
    // `top` must be the joint or one of its parents, or the climb runs past the root; Bind checks
    // this before calling.
    if (&joint == &top)
        return Mat4{1};
    return PoseWithin(*joint.Parent(), top) * Compose(joint.LocalPosition(), joint.LocalRotation(), joint.LocalScale());
}

bool IsShown(const Object& joint, const Object& figure) {
    // The climb ends at the figure or whatever holds it, so switching those off does not hide a
    // joint, while a switch below them does.
    return figure.IsWithin(joint) || (joint.IsActiveSelf() && (!joint.Parent() || IsShown(*joint.Parent(), figure)));
}

} // namespace

void JointedRenderer::Bind(std::vector<Ref<Object>> joints) {
    if (joints.size() > kMaxJoints)
        throw std::length_error(fmt::format("{} has more than {} joints", GetObject().Path(), kMaxJoints));
    joints_ = std::move(joints);
    meshToJoint_.clear();
    const Object& figure = GetObject();
    // With the figure at the origin and a joint resting at y = 1, a vertex at 1.2 lies 0.2 from
    // the joint; once the joint is at 3, it is drawn at 3.2.
    for (const Ref<Object>& joint : joints_) {
        meshToJoint_.push_back(joint->IsWithin(figure) ? glm::inverse(PoseWithin(*joint, figure))
                                                       : glm::inverse(joint->WorldMatrix()) * figure.WorldMatrix());
    }
}

void JointedRenderer::AppendPose(std::vector<Mat4>& pose) const {
    if (beforePose)
        beforePose();
    for (size_t i = 0; i < joints_.size(); ++i) {
        const Object* joint = joints_[i].Get();
        if (joint && (joint->IsActive() || IsShown(*joint, GetObject())))
            pose.push_back(joint->WorldMatrix() * meshToJoint_[i]);
        else
            pose.push_back(Compose(joint ? joint->Position() : GetObject().Position(), kNoRotation, Vec3(0)));
    }
}

void PlaceVertices(const MeshRenderer& renderer, std::vector<Vec3>& placed) {
    std::vector<Mat4> pose;
    if (const auto* figure = dynamic_cast<const JointedRenderer*>(&renderer))
        figure->AppendPose(pose);
    const Mesh& mesh = *renderer.mesh;
    const Mat4& matrix = renderer.GetObject().WorldMatrix();
    placed.clear();
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        // A plain renderer leaves the pose empty, so all its vertices take the object's matrix.
        const bool posed = i < mesh.joints.size() && mesh.joints[i] < pose.size();
        placed.emplace_back((posed ? pose[mesh.joints[i]] : matrix) * Vec4(mesh.positions[i], 1));
    }
}

Bounds JointedRenderer::PosedBounds(std::span<const Mat4> pose) const {
    // The limb boxes are kept in the mesh's space until the mesh pointer or the pose size changes.
    // The pose needs an entry for each joint the mesh names, or `at` throws.
    if (limbsOf_ != mesh || limbs_.size() != pose.size()) {
        limbsOf_ = mesh;
        limbs_.assign(pose.size(), {});
        for (size_t i = 0; i < mesh->positions.size(); ++i)
            limbs_.at(i < mesh->joints.size() ? mesh->joints[i] : 0).Include(mesh->positions[i]);
    }
    Bounds bounds;
    for (size_t joint = 0; joint < pose.size(); ++joint)
        bounds.Include(limbs_[joint].Transformed(pose[joint]));
    return bounds;
}

bool IsOfAFigure(const Object& object) {
    for (const Object* at = &object; at != nullptr; at = at->Parent()) {
        if (at->Get<JointedRenderer>() != nullptr)
            return true;
    }
    return false;
}

} // namespace Engine

#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

#include <functional>
#include <span>
#include <vector>

namespace Engine {

class Object;

// Shows a whole figure as one mesh, each vertex of which follows one of a list of joint objects. The mesh is modelled
// at rest in the space of the renderer's object; moving, turning or scaling a joint afterwards carries its vertices
// along, and switching a joint off hides them.
class JointedRenderer : public MeshRenderer {
public:
    static constexpr size_t kMaxJoints = 64;

    using MeshRenderer::MeshRenderer;

    // Takes the way the joints stand now as the rest pose. Mesh::joints indexes this list.
    void Bind(std::vector<Ref<Object>> joints);

    // Appends, for each joint, the matrix from the mesh's space to the world.
    void AppendPose(std::vector<Mat4>& pose) const;
    // The box around the figure in such a pose, in the world.
    Bounds PosedBounds(std::span<const Mat4> pose) const;

    // Called before the joints are read for drawing, so that only figures in view need to be posed.
    std::function<void()> beforePose;

private:
    std::vector<Ref<Object>> joints_;
    std::vector<Mat4> meshToJoint_;
    mutable MeshPtr limbsOf_;
    mutable std::vector<Bounds> limbs_; // the box around the vertices of each joint
};

// Where each vertex of the renderer's mesh is drawn now, in the world, its figure's pose followed: fills `placed` in
// the order of Mesh::positions.
void PlaceVertices(const MeshRenderer& renderer, std::vector<Vec3>& placed);

// Whether the object belongs to a figure: it carries a JointedRenderer, or hangs from the joints of one, as a phone in
// a hand.
bool IsOfAFigure(const Object& object);

} // namespace Engine

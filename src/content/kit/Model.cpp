/*
 * Collects the triangles and joints of a model and provides the steps the solids are built from. A
 * solid notes the length of the triangle list, appends its facets and returns a Shape that starts
 * at that note, so it has to be placed before the next solid is added. Skin turns loops into
 * faces, JointedFace cuts these into triangles, and AddTriangle drops the ones without area.
 * Joints are kept in a list of their own and are referred to by index, so their order must not
 * change.
 */
#include "content/kit/Model.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Content {

namespace {

// Compared with the length of a cross product, which is twice the triangle's area.
constexpr float kLeastArea = 1e-9f;

} // namespace

Vec3 Model::Triangle::Center() const {
    return (corners[0].position + corners[1].position + corners[2].position) / 3.0f;
}

Vec3 Model::Triangle::Normal() const {
    const Vec3 area = glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
    const float length = glm::length(area);
    // A triangle without area has no direction; it gets straight up instead of a division by zero.
    return length > 0 ? area / length : Vec3(0, 1, 0);
}

Shape Model::Face(const std::vector<Vec3>& corners, Color color) {
    Loop loop;
    for (const Vec3& position : corners) {
        loop.push_back({position});
    }
    return JointedFace(loop, color);
}

Shape Model::JointedFace(const std::vector<Corner>& corners, Color color) {
    const Shape shape = Begin();
    // A fan from the first corner, which is why the face must be convex. Fewer than three corners
    // add nothing.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        AddTriangle(corners[0], corners[i - 1], corners[i], color);
    }
    return shape;
}

Shape Model::Group(const std::function<void()>& build) {
    const Shape shape = Begin();
    build();
    return shape;
}

Shape Model::Add(const Model& other) {
    return Add(other, [](const Triangle&) { return true; });
}

Shape Model::Add(const Model& other, const std::function<bool(const Triangle&)>& keeps) {
    const Shape shape = Begin();
    for (Triangle triangle : other.triangles_) {
        if (!keeps(triangle))
            continue;
        for (Corner& corner : triangle.corners) {
            // The index points into the other model's joint list and would name a wrong joint, or
            // none, in this one.
            corner.joint = kNoJoint;
        }
        triangles_.push_back(triangle);
    }
    return shape;
}

void Model::Joint(const std::string& name, std::string_view parent, Vec3 pivot) {
    // The parent is looked up at once, so it has to be added first; an unknown one throws before
    // the list changes.
    joints_.push_back({name, JointIndex(parent), pivot});
}

void Model::JointPair(const std::string& name, const std::string& parent, Vec3 pivot) {
    // A parent that is not a joint by its exact name is taken for a pair: "Foot" under "Leg" gives
    // FootR under LegR and FootL under LegL. If those are missing too, Joint throws.
    const bool parentIsPair = !parent.empty() && !HasJoint(parent);
    const int right = static_cast<int>(joints_.size());
    Joint(name + "R", parentIsPair ? parent + "R" : parent, pivot);
    Joint(name + "L", parentIsPair ? parent + "L" : parent, pivot * Vec3(-1, 1, 1));
    joints_[right].twin = right + 1;
    joints_[right + 1].twin = right;
}

int Model::JointIndex(std::string_view name) const {
    if (name.empty()) {
        return kNoJoint;
    }
    const auto found = std::ranges::find(joints_, name, &JointInfo::name);
    if (found == joints_.end()) {
        throw std::invalid_argument("The model has no joint named " + std::string(name));
    }
    return static_cast<int>(found - joints_.begin());
}

bool Model::HasJoint(std::string_view name) const {
    return std::ranges::find(joints_, name, &JointInfo::name) != joints_.end();
}

void Model::Resize(float factor) {
    // A shape that starts at 0 covers every triangle. The pivots are not part of it and must
    // follow, or limbs would turn about the old places.
    Shape(*this, 0).Scale(factor);
    for (JointInfo& joint : joints_) {
        joint.pivot *= factor;
    }
}

void Model::Shift(Vec3 offset) {
    Shape(*this, 0).At(offset);
    for (JointInfo& joint : joints_) {
        joint.pivot += offset;
    }
}

std::array<Vec3, 2> Model::Extent() const {
    // Starts inside out so that the first corner sets both. A model without triangles returns it
    // that way, low above high.
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high(std::numeric_limits<float>::lowest());
    for (const Triangle& triangle : triangles_) {
        for (const Corner& corner : triangle.corners) {
            low = glm::min(low, corner.position);
            high = glm::max(high, corner.position);
        }
    }
    return {low, high};
}

void Model::AddTriangle(const Corner& a, const Corner& b, const Corner& c, Color color) {
    if (glm::length(glm::cross(b.position - a.position, c.position - a.position)) > kLeastArea) {
        triangles_.push_back({{a, b, c}, color});
    }
}

/// Joins loops of equally many corners. Seen from beyond the last loop, each runs clockwise.
Shape Model::Skin(const std::vector<Loop>& loops, const LoftPainter& painter, bool capped) {
    // Needs at least two loops. A loop may shrink to a point: its cap and half of each adjoining
    // quad then have no area and are dropped.
    const Shape shape = Begin();
    const int bands = static_cast<int>(loops.size()) - 1;
    const int sides = static_cast<int>(loops.front().size());
    for (int band = 0; band < bands; ++band) {
        const Loop& from = loops[band];
        const Loop& to = loops[band + 1];
        for (int side = 0; side < sides; ++side) {
            const int next = (side + 1) % sides;
            const Color color = painter(band, side);
            // The two halves are split along opposite diagonals, so that a symmetric skin has symmetric facets.
            if (side < sides / 2) {
                JointedFace({from[side], from[next], to[next], to[side]}, color);
            } else {
                // The same quad started one corner later, which moves the diagonal but keeps the
                // winding, so the facet still faces outward.
                JointedFace({from[next], to[next], to[side], from[side]}, color);
            }
        }
    }
    if (capped) {
        // The first loop is reversed to make its cap face away from the body; the last one already
        // does.
        JointedFace(Loop(loops.front().rbegin(), loops.front().rend()), painter(0, 0));
        JointedFace(loops.back(), painter(bands - 1, 0));
    }
    return shape;
}

} // namespace Content

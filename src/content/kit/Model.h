#pragma once

#include "content/kit/Palette.h"
#include "content/kit/Shape.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Content {

using Engine::Color;
using Engine::Vec2;
using Engine::Vec3;

/// One cross-section of a loft: an ellipse at right angles to the spine.
struct Ring {
    Vec3 at;
    Vec2 radius;         ///< half the width, half the height; zero closes the loft in a point
    std::string joint{}; ///< empty for none
};

/// The colour of a loft between ring `band` and the next. Side 0 starts on top and the sides run round to the left.
using LoftPainter = std::function<Color(int band, int side)>;

/// A point of a lathe's profile.
struct ProfilePoint {
    float radius;
    float y;
};

/// A flat-shaded, vertex-coloured model in the making. Every call adds a solid at the origin and returns it as a Shape
/// to be placed, repeated and painted:
///
///     model.Box({4, 3, 4}, Palette::Cream, 0.1f);
///     model.GableRoof({5, 2, 5}, Palette::Red).At(0, 3, 0);
///     model.Cylinder(0.2f, 3, Palette::Wood).At(2, 0, 2).Mirror().MirrorZ();
///
/// Solids stand on y = 0, centred in x and z, unless their comment says otherwise. Models.h turns a model into a shared
/// mesh and into objects.
class Model {
public:
    static constexpr int kNoJoint = -1;

    struct Corner {
        Vec3 position;
        int joint = kNoJoint;
    };
    /// Faces along cross(b - a, c - a).
    struct Triangle {
        std::array<Corner, 3> corners;
        Color color;

        Vec3 Center() const;
        Vec3 Normal() const;
    };
    struct JointInfo {
        std::string name;
        int parent = kNoJoint;
        Vec3 pivot; ///< in the model's space
        int twin = kNoJoint;
    };

    /// 12 triangles, or 44 with a bevel.
    Shape Box(Vec3 size, Color color, float bevel = 0);
    Shape Cylinder(float radius, float height, Color color, int sides = 8);
    Shape Cone(float radius, float height, Color color, int sides = 8);
    /// A profile, listed from the bottom up, spun round y. Open ends are capped.
    Shape Lathe(const std::vector<ProfilePoint>& profile, Color color, int sides = 8);
    Shape Lathe(const std::vector<ProfilePoint>& profile, const LoftPainter& painter, int sides = 8);
    /// Centred on the origin.
    Shape Ball(float radius, Color color, int sides = 8) { return Ellipsoid(Vec3(radius), color, sides); }
    /// Centred on the origin.
    Shape Ellipsoid(Vec3 radii, Color color, int sides = 8);
    /// The upper half of an ellipsoid.
    Shape Dome(Vec3 radii, Color color, int sides = 8);
    /// Lies flat, centred on the origin.
    Shape Torus(float radius, float thickness, Color color, int sides = 12, int tubeSides = 5);
    /// A flat round patch that faces up.
    Shape Disc(float radius, Color color, int sides = 8);

    /// A round bar between two points.
    Shape Rod(Vec3 from, Vec3 to, float radius, Color color, int sides = 5);
    /// A cone from the centre of its base to its tip.
    Shape Spike(Vec3 base, Vec3 tip, float radius, Color color, int sides = 4);
    /// A round tube along a path, its radius going evenly from the first to the second: trunks, ropes, horns.
    Shape Tube(const std::vector<Vec3>& path, float startRadius, float endRadius, Color color, int sides = 5);
    /// A skin over rings along a spine. Open ends are capped.
    Shape Loft(const std::vector<Ring>& rings, Color color, int sides = 8);
    Shape Loft(const std::vector<Ring>& rings, const LoftPainter& painter, int sides = 8);

    /// An upright outline in x and y, `depth` thick and centred in z. It may be concave and run either way round.
    Shape Extrude(const std::vector<Vec2>& outline, float depth, Color color);
    /// A floor plan in x and z, raised to `height`.
    Shape Slab(const std::vector<Vec2>& plan, float height, Color color);
    /// A roof whose ridge runs along z.
    Shape GableRoof(Vec3 size, Color color);
    /// A roof that slopes on all four sides, its ridge along the longer one; a pyramid when square.
    Shape HipRoof(Vec3 size, Color color);
    /// One flat convex face, seen from the side on which its corners run clockwise.
    Shape Face(const std::vector<Vec3>& corners, Color color);
    /// The same with a joint to each corner: a membrane that stretches.
    Shape JointedFace(const std::vector<Corner>& corners, Color color);

    /// Everything that `build` adds, as one shape. Groups nest.
    Shape Group(const std::function<void()>& build);
    /// A copy of another model's triangles, without its joints.
    Shape Add(const Model& other);
    /// The same of those that `keeps`, such as what rises above a height: a model cut in two drawn as two meshes.
    Shape Add(const Model& other, const std::function<bool(const Triangle&)>& keeps);

    /// Adds a joint that turns about `pivot`; an empty parent is the model itself. Joints rest unturned.
    void Joint(const std::string& name, std::string_view parent, Vec3 pivot);
    /// Adds `name` + "R" at the pivot (on the +x side) and `name` + "L" opposite. The parent may name a pair.
    void JointPair(const std::string& name, const std::string& parent, Vec3 pivot);
    /// kNoJoint for the empty name; throws for an unknown one.
    int JointIndex(std::string_view name) const;
    bool HasJoint(std::string_view name) const;
    Vec3 PivotOf(std::string_view joint) const { return joints_.at(JointIndex(joint)).pivot; }
    /// Scales the whole model, joints and all, about its origin.
    void Resize(float factor);
    /// Moves the whole model, joints and all.
    void Shift(Vec3 offset);

    const std::vector<Triangle>& Triangles() const { return triangles_; }
    const std::vector<JointInfo>& Joints() const { return joints_; }
    /// The lowest and the highest corner of the box round the model.
    std::array<Vec3, 2> Extent() const;

private:
    friend class Shape;
    using Loop = std::vector<Corner>;

    static std::vector<Loop> Spin(const std::vector<ProfilePoint>& profile, int sides);

    Shape Begin() { return Shape(*this, triangles_.size()); }
    void AddTriangle(const Corner& a, const Corner& b, const Corner& c, Color color);
    Shape Skin(const std::vector<Loop>& loops, const LoftPainter& painter, bool capped = true);

    std::vector<Triangle> triangles_;
    std::vector<JointInfo> joints_;
};

} // namespace Content

/*
 * Checks the geometry that Model builds. Each solid is summed into a signed volume and held
 * against a known one, so that a hole, a flipped face or a wrong size shows in one number. A
 * second test pairs joints and checks that a mirrored part is bound to the joint on the other
 * side.
 */
#include "content/kit/Model.h"

#include <gtest/gtest.h>

#include <functional>

namespace Content {
namespace {

/// Negative for a solid that is inside out, and wrong for one with a hole, since it is measured from afar.
float Volume(const Model& model) {
    // Measured from (0, 0, 0), a missing cap at y = 0, like the lower end of the rod below, would
    // go unnoticed, as it adds nothing.
    const Vec3 origin(3, -5, 7);
    float volume = 0;
    for (const auto& [corners, color] : model.Triangles()) {
        volume += glm::dot(corners[0].position - origin,
                           glm::cross(corners[1].position - origin, corners[2].position - origin)) /
                  6;
    }
    return volume;
}

TEST(Model, SolidsAreClosedAndFaceOutward) {
    struct Case {
        const char* name;
        float volume;
        std::function<void(Model&)> build;
    };
    constexpr Color kAny = Palette::Red;
    const std::vector<Vec2> corner{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // With four sides, a round of radius 1 is a square of area 2: the cone holds 2 * 3 / 3 = 2 and
    // the rod 2 * 3 = 6.
    const Case cases[] = {
        {"box", 24, [&](Model& m) { m.Box({2, 3, 4}, kAny); }},
        {"bevelled box", 23.83f, [&](Model& m) { m.Box({2, 3, 4}, kAny, 0.1f); }},
        {"cone", 2, [&](Model& m) { m.Cone(1, 3, kAny, 4); }},
        {"ball", 4.15f, [&](Model& m) { m.Ball(1, kAny, 48); }},
        {"torus", 9.8f, [&](Model& m) { m.Torus(2, 0.5f, kAny, 48, 48); }},
        {"rod pointing down", 6, [&](Model& m) { m.Rod({0, 3, 0}, {0, 0, 0}, 1, kAny, 4); }},
        {"tube sideways", 6, [&](Model& m) { m.Tube({{0, 0, 0}, {3, 0, 0}}, 1, 1, kAny, 4); }},
        {"tube backward", 6, [&](Model& m) { m.Tube({{0, 0, 0}, {0, 0, -3}}, 1, 1, kAny, 4); }},
        {"concave slab", 6, [&](Model& m) { m.Slab(corner, 2, kAny); }},
        {"hip roof", 10, [&](Model& m) { m.HipRoof({2, 3, 4}, kAny); }},
        {"mirrored twice", 4, [&](Model& m) { m.Box({1, 1, 1}, kAny).At(2, 0, 2).Mirror().MirrorZ(); }},
    };
    for (const Case& test : cases) {
        Model model;
        test.build(model);
        // The tolerance still tells the bevelled box from the plain one, 0.17 apart.
        EXPECT_NEAR(Volume(model), test.volume, 0.06f) << test.name;
    }
}

TEST(Model, AMirroredLimbGoesOntoTheTwinJoint) {
    Model model;
    model.JointPair("Arm", "", {1, 2, 0});
    model.JointPair("Hand", "Arm", {2, 2, 0});
    // The ball keeps clear of x = 0, so the sign of a triangle's centre tells it from its copy.
    model.Ball(0.2f, Palette::Red).At(2, 2, 0).On("HandR").Mirror();

    EXPECT_EQ(model.Joints()[model.JointIndex("HandL")].parent, model.JointIndex("ArmL"));
    for (const auto& triangle : model.Triangles()) {
        EXPECT_EQ(triangle.corners[0].joint, model.JointIndex(triangle.Center().x > 0 ? "HandR" : "HandL"));
    }
}

} // namespace
} // namespace Content

/*
 * Pins down the conventions of the maths helpers: which way rotations turn and in what order, how
 * numbers are clamped to a type, and what a random range includes. Rotations are compared by
 * distance or angle, since rounding rules out exact equality.
 */
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

using namespace Engine;

TEST(Math, TurnsAreLeftHandedAndAppliedAboutZThenXThenY) {
    // A positive turn about X looks down, so y falls below zero.
    const Vec3 view = Euler(40, 0, 0) * kForward;
    EXPECT_LT(view.y, 0);
    EXPECT_GT(view.z, 0);
    EXPECT_LT(glm::distance(Euler(0, 90, 0) * kForward, kRight), 1e-5);
    // Z takes right to up, X takes up to forward, and Y takes forward back to right. Another order
    // would end elsewhere.
    EXPECT_LT(glm::distance(Euler(90, 90, 90) * kRight, kRight), 1e-5);
    EXPECT_LT(AngleBetween(LookRotation(kRight), Euler(0, 90, 0)), 0.1);
}

TEST(Math, EulerAnglesGiveTheSameRotationBackEvenLookingStraightDown) {
    // At 90 degrees up or down, different angles can describe one rotation, so the rotations are
    // compared and not the angles.
    for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(-90, 45, 0), Vec3(90, 10, 70), Vec3(350, -20, 181)})
        EXPECT_LT(AngleBetween(Euler(EulerAngles(Euler(angles))), Euler(angles)), 0.1);
}

TEST(Saturate, StopsAtTheEndsOfTheType) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(SaturatingAdd(kMax, 1), kMax);
    EXPECT_EQ(SaturatingSubtract(kMin, 1), kMin);
    EXPECT_EQ(SaturatingMultiply(kMax, -2), kMin);
    EXPECT_EQ(Saturate<std::int64_t>(1e30f), kMax);
    EXPECT_EQ(Saturate<int>(kMin), std::numeric_limits<int>::min());
    EXPECT_EQ(Saturate<int>(std::numeric_limits<double>::quiet_NaN()), 0);
    // The fraction is cut off toward zero; rounding down would give -3.
    EXPECT_EQ(Saturate<int>(-2.9), -2);
}

TEST(Random, ASeedRepeatsAndARangeLeavesOutItsEnd) {
    Random first(7);
    Random second(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int value = first.Range(-1, 3);
        EXPECT_EQ(value, second.Range(-1, 3));
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
}

/*
 * Builds a finely sampled picture of a disc and compares its distance field, pixel by pixel, with
 * the exact distance.
 */
#include "engine/ui/text/DistanceField.h"

#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Engine;

TEST(DistanceField, GivesTheDistanceToADiscWithinAFifthOfAPixel) {
    constexpr int kFine = 5;
    constexpr int kSpread = 8;
    // Positive inside the disc, zero on its edge and negative outside.
    const auto depthAt = [](Vec2 point) { return 11.3F - glm::distance(point, Vec2(21.2F, 18.6F)); };
    Image coverage(44 * kFine, 40 * kFine, 1);
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x)
            *coverage.At(x, y) = 255 * std::clamp(depthAt((Vec2(x, y) + 0.5F) / Vec2(kFine)) * kFine + 0.5F, 0.F, 1.F);
    }

    const Image field = DistanceField(coverage, kFine, kSpread);
    ASSERT_EQ(field.pixels.size(), 44U * 40);
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            const float wanted = std::clamp<float>(depthAt(Vec2(x, y) + 0.5F), -kSpread, kSpread);
            // A byte of 128 marks the edge and 16 steps make one pixel, so 144 reads as 1 pixel
            // inside.
            ASSERT_NEAR((*field.At(x, y) - 128) * kSpread / 128.0F, wanted, 0.2F) << x << ", " << y;
        }
    }
}

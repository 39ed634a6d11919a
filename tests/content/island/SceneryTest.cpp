// What of the scenery stops the avatar: each post must stand inside what is drawn of it, so that the avatar is stopped
// where it sees a trunk, a pole or a rock, and not short of it.
#include "content/island/Scenery.h"

#include "support/EngineTest.h"

#include <fmt/format.h>

#include <cmath>

namespace Content::Island {
namespace {

constexpr float kAvatarRadius = 0.7F;
/// How far a post may stand out of the faces drawn round it.
constexpr float kDrawnGive = 0.08F;
/// The heights above its feet at which the avatar's body meets an upright post.
constexpr float kBodyMeets[] = {0.75F, 1.5F, 2.3F};
constexpr int kDirections = 32;

/// Whether the segment passes through the triangle.
bool Pierces(Vec3 from, Vec3 to, const Model::Triangle& triangle) {
    const Vec3 a = triangle.corners[0].position;
    const Vec3 b = triangle.corners[1].position;
    const Vec3 c = triangle.corners[2].position;
    const Vec3 normal = glm::cross(b - a, c - a);
    const float fromSide = glm::dot(from - a, normal);
    const float toSide = glm::dot(to - a, normal);
    if (fromSide * toSide >= 0 || glm::dot(normal, normal) < 1e-12F)
        return false;
    const Vec3 point = glm::mix(from, to, fromSide / (fromSide - toSide));
    return glm::dot(glm::cross(b - a, point - a), normal) >= 0 && glm::dot(glm::cross(c - b, point - b), normal) >= 0 &&
           glm::dot(glm::cross(a - c, point - c), normal) >= 0;
}

/// Where the avatar's body meets an upright post that tall: a capsule's round ends are narrower than the post.
std::vector<float> HeightsMet(const Post& post) {
    const bool isDrum = post.height < 2 * post.radius;
    const float top = post.base + post.height;
    std::vector<float> heights;
    for (const float height : kBodyMeets) {
        if (isDrum && height >= post.base)
            heights.push_back(std::min(height, top - 0.01F));
        else if (height >= post.base + post.radius && height <= top - post.radius)
            heights.push_back(height);
    }
    return heights;
}

class SceneryTest : public EngineTest {};

TEST_F(SceneryTest, EveryPostStandsInsideWhatIsDrawnOfItHoweverTheSceneryIsPlaced) {
    const auto kinds = {Trees(), Rocks(), Furniture(), Undergrowth()};
    // As the scatter turns and scales them, from its smallest to its largest. A landmark stands where the tables put
    // it, as it was made: a rough foot as wide as a volcano's varies more than a post can follow at any other size.
    const struct {
        float turn, scale;
    } placings[] = {{0, 0.85F}, {70, 1.2F}, {200, 1}};
    const auto isPlaced = [](std::string_view kind, float scale) { return kind != "volcano" || scale == 1; };
    int postsMet = 0;
    for (const SceneryKinds& family : kinds) {
        for (const auto& [kind, scenery] : family) {
            for (const auto& [turn, scale] : placings) {
                if (!isPlaced(kind, scale))
                    continue;
                const Placement placement{std::string(kind), {0, 0}, turn, scale};
                Model drawn;
                Place(drawn, placement, 0);
                for (const Post& post : PostsOf(placement)) {
                    const std::vector<float> heights = HeightsMet(post);
                    postsMet += heights.empty() ? 0 : 1;
                    for (const float height : heights) {
                        for (int way = 0; way < kDirections; ++way) {
                            // Half a step off the axes, along which a ray would run down the edges of boxes.
                            const float angle = 2 * Engine::kPi * (static_cast<float>(way) + 0.5F) / kDirections;
                            const Vec3 out(std::cos(angle), 0, std::sin(angle));
                            const Vec3 side = AtHeight(post.at, height) + out * post.radius;
                            const bool isDrawn = std::ranges::any_of(drawn.Triangles(), [&](const auto& triangle) {
                                return Pierces(side + out * kAvatarRadius, side - out * kDrawnGive, triangle);
                            });
                            EXPECT_TRUE(isDrawn) << fmt::format(
                                "{} turned {} and scaled {}: its post at ({:.2f}, {:.2f}) stands out of it at height "
                                "{:.2f} towards ({:.2f}, {:.2f})",
                                kind, turn, scale, post.at.x, post.at.y, height, out.x, out.z);
                            if (!isDrawn)
                                break;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(postsMet, 20) << "posts that the avatar meets";
}

} // namespace
} // namespace Content::Island

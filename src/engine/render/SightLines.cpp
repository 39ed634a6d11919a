#include "engine/render/SightLines.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Engine {
namespace {

constexpr double kLongestStep = 0.1;  // seconds: a stall does not make a fade jump
constexpr float kEndsLeftOut = 1e-4F; // of a line at the sight's end: what the sight stands on is not in its way

// The way from an eye to a sight, in some space: a triangle, or for a point a segment.
struct Way {
    Vec3 eye;
    Vec3 from;
    Vec3 to;

    bool IsPoint() const { return from == to; }
    Vec3 Low() const { return glm::min(eye, glm::min(from, to)); }
    Vec3 High() const { return glm::max(eye, glm::max(from, to)); }
};

bool Overlap(Vec3 lowA, Vec3 highA, Vec3 lowB, Vec3 highB) {
    return !glm::any(glm::lessThan(highA, lowB)) && !glm::any(glm::greaterThan(lowA, highB));
}

// Whether the box may meet the way: it overlaps the way's box and, for a triangle, reaches its plane.
bool MayMeet(const Way& way, const Bounds& box) {
    if (!Overlap(way.Low(), way.High(), box.min, box.max))
        return false;
    if (way.IsPoint())
        return true;
    const Vec3 normal = glm::cross(way.from - way.eye, way.to - way.eye);
    const float reach = glm::dot(box.Size() * 0.5F, glm::abs(normal));
    return std::abs(glm::dot(normal, box.Center() - way.eye)) <= reach;
}

// Where the line through `start` and `end` meets the triangle, from either side, as a share of the way from one to
// the other; below 0 or above 1 lies beyond them.
std::optional<float> Meets(Vec3 start, Vec3 end, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 along = end - start;
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 p = glm::cross(along, ac);
    const float determinant = glm::dot(ab, p);
    if (std::abs(determinant) < 1e-12F)
        return std::nullopt;
    const float inverse = 1 / determinant;
    const Vec3 fromA = start - a;
    const float u = glm::dot(fromA, p) * inverse;
    if (u < 0 || u > 1)
        return std::nullopt;
    const Vec3 q = glm::cross(fromA, ab);
    const float v = glm::dot(along, q) * inverse;
    if (v < 0 || u + v > 1)
        return std::nullopt;
    return glm::dot(ac, q) * inverse;
}

bool Within(std::optional<float> share, float lowest, float highest) {
    return share && *share >= lowest && *share <= highest;
}

// Two triangles meet where an edge of one passes through the other.
bool Crosses(const Way& way, Vec3 a, Vec3 b, Vec3 c) {
    constexpr float kShort = 1 - kEndsLeftOut;
    if (Within(Meets(way.eye, way.from, a, b, c), 0, kShort))
        return true;
    if (way.IsPoint())
        return false;
    if (Within(Meets(way.eye, way.to, a, b, c), 0, kShort) ||
        Within(Meets(way.from, way.to, a, b, c), kEndsLeftOut, kShort))
        return true;
    const std::array<Vec3, 3> corners{a, b, c};
    for (size_t i = 0; i < 3; ++i) {
        if (Within(Meets(corners[i], corners[(i + 1) % 3], way.eye, way.from, way.to), 0, 1))
            return true;
    }
    return false;
}

// Corners in the space that the way is given in.
template <typename CornerOf>
bool CrossesAny(const Mesh& mesh, const Way& way, CornerOf cornerOf) {
    const Vec3 low = way.Low();
    const Vec3 high = way.High();
    const std::vector<uint32_t>& indices = mesh.indices;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = cornerOf(indices[i]);
        const Vec3 b = cornerOf(indices[i + 1]);
        const Vec3 c = cornerOf(indices[i + 2]);
        // Most triangles lie wholly to one side of the way's box.
        if (Overlap(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)), low, high) && Crosses(way, a, b, c))
            return true;
    }
    return false;
}

bool HidesASight(const PlacedMesh& placed, Vec3 eye, std::span<const Camera::Sight> sights) {
    // What is kept in sight is in the way of no sight, its own or another's: the avatar stays whole as it walks up
    // to the goal that the guide keeps in sight.
    const auto isKept = [&] {
        return std::ranges::any_of(sights, [&](const Camera::Sight& sight) {
            const Object* subject = sight.subject.Get();
            return subject && placed.source->GetObject().IsWithin(*subject);
        });
    };
    return std::ranges::any_of(sights, [&](const Camera::Sight& sight) {
        return MayMeet({eye, sight.from, sight.to}, placed.bounds) && !isKept() && Hides(placed, eye, sight);
    });
}

// Water, glows and previews hide nothing.
bool IsSolid(const PlacedMesh& placed) {
    return std::ranges::any_of(placed.materials,
                               [](const MaterialPtr& material) { return !material || !material->translucent; });
}

} // namespace

bool Hides(const PlacedMesh& placed, Vec3 eye, const Camera::Sight& sight) {
    const Mesh& mesh = *placed.mesh;
    if (!placed.pose.empty()) {
        std::vector<Vec3> corners(mesh.positions.size());
        for (size_t i = 0; i < corners.size(); ++i) {
            const bool posed = i < mesh.joints.size() && mesh.joints[i] < placed.pose.size();
            corners[i] = (posed ? placed.pose[mesh.joints[i]] : placed.matrix) * Vec4(mesh.positions[i], 1);
        }
        return CrossesAny(mesh, {eye, sight.from, sight.to}, [&](uint32_t index) { return corners[index]; });
    }
    // Into the mesh's own space, which keeps what meets what.
    if (std::abs(glm::determinant(placed.matrix)) < 1e-12F)
        return false;
    const Mat4 toMesh = glm::inverse(placed.matrix);
    const auto into = [&](Vec3 point) { return Vec3(toMesh * Vec4(point, 1)); };
    return CrossesAny(mesh, {into(eye), into(sight.from), into(sight.to)},
                      [&](uint32_t index) { return mesh.positions[index]; });
}

void SightLines::Apply(Visuals& visuals, Vec3 eye, std::span<const Camera::Sight> sights, double now) {
    const auto step = static_cast<float>(std::clamp(now - lastCall_, 0.0, kLongestStep)) * kFadePerSecond;
    lastCall_ = now;

    for (Fading& fading : fading_)
        fading.isInTheWay = false;
    for (const PlacedMesh& placed : visuals.meshes) {
        if (!placed.inView || placed.source == nullptr || !IsSolid(placed) || !HidesASight(placed, eye, sights))
            continue;
        const auto known =
            std::ranges::find_if(fading_, [&](const Fading& fading) { return fading.renderer.Get() == placed.source; });
        (known != fading_.end() ? *known : fading_.emplace_back(Fading{.renderer = placed.source})).isInTheWay = true;
    }
    for (Fading& fading : fading_)
        Fade(fading, step);
    std::erase_if(fading_, [](const Fading& fading) { return !fading.renderer || fading.opacity >= 1; });

    for (PlacedMesh& placed : visuals.meshes) {
        if (placed.source == nullptr || placed.source->opacity >= 1)
            continue;
        const auto known =
            std::ranges::find_if(fading_, [&](const Fading& fading) { return fading.renderer.Get() == placed.source; });
        if (known != fading_.end())
            placed.materials = known->faded;
    }
}

void SightLines::Fade(Fading& fading, float step) {
    MeshRenderer* renderer = fading.renderer.Get();
    if (renderer == nullptr)
        return;
    fading.opacity = MoveTowards(fading.opacity, fading.isInTheWay ? kFadedOpacity : 1, step);
    renderer->opacity = fading.opacity;
    if (fading.opacity >= 1 || (fading.madeFrom == renderer->materials && fading.madeAt == fading.opacity))
        return;
    fading.madeFrom = renderer->materials;
    fading.madeAt = fading.opacity;
    fading.faded.clear();
    for (const MaterialPtr& material : renderer->materials) {
        Material faded = material ? *material : *Material::Default();
        faded.tint.a *= fading.opacity;
        faded.translucent = true;
        fading.faded.push_back(MakeMaterial(std::move(faded)));
    }
}

} // namespace Engine

#include "engine/render/SightLines.h"

#include "engine/render/FadesAsOne.h"
#include "engine/render/JointedRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

#include <glm/gtc/matrix_access.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <vector>

namespace Engine {
namespace {

constexpr double kLongestStep = 0.1;  // seconds: a stall does not make a fade jump
constexpr float kEndsLeftOut = 1e-4F; // of a line at the sight's end: what the sight stands on is not in its way
constexpr float kStandsOn = 0.15F;    // nor is the floor about it, what lies no higher than this above its foot
constexpr float kMarkedWidest = 5;    // of what a mark at a point shows, as the mound that the guide's ring lies round
constexpr float kMarkedOffMiddle = 0.5F; // how far from its middle, flat, the mark lies within it
constexpr float kFloorBelow = 0.5F; // how far below a figure's foot the floor that it stands on may be, as on a step
// Of a unit normal, up: what a figure stands on faces up at least as much as the steepest slope that it walks up, while
// a frond or the side of a bush that rises from the ground beside its foot leans more.
constexpr float kFacesUp = 0.8F;
constexpr int kCells = 64;        // across a figure's view and up it, where its depth is known
constexpr float kNearest = 1e-3F; // from the eye, along the view: what is nearer is not seen in it
constexpr size_t kNoOutline = ~size_t{0};
constexpr float kEdgeOn = 0.01F; // the sine of the angle at which a figure's triangle is seen: lower, it covers nothing

// Plane normals and offsets: a point p lies beyond one where dot(normal, p) > offset.
float Beyond(const Vec4& plane, Vec3 point) {
    return glm::dot(Vec3(plane), point) - plane.w;
}

// Whether any of the triangle lies inside the planes: it is cut down by each in turn, and something is left.
bool AnyInside(std::span<const Vec4> planes, Vec3 a, Vec3 b, Vec3 c) {
    constexpr size_t kMost = 3 + 5;
    std::array<Vec3, kMost> polygon{a, b, c};
    std::array<Vec3, kMost> cut{};
    size_t count = 3;
    for (const Vec4& plane : planes) {
        size_t kept = 0;
        for (size_t i = 0; i < count; ++i) {
            const Vec3 here = polygon[i];
            const Vec3 next = polygon[(i + 1) % count];
            const float hereBeyond = Beyond(plane, here);
            const float nextBeyond = Beyond(plane, next);
            if (hereBeyond <= 0)
                cut[kept++] = here;
            if ((hereBeyond <= 0) != (nextBeyond <= 0))
                cut[kept++] = glm::mix(here, next, hereBeyond / (hereBeyond - nextBeyond));
        }
        if (kept == 0)
            return false;
        polygon = cut;
        count = kept;
    }
    return true;
}

// A plane through `on` along `normal`, which is turned to point away from `within`.
Vec4 Outward(Vec3 normal, Vec3 on, Vec3 within) {
    if (glm::dot(normal, within - on) > 0)
        normal = -normal;
    return {normal, glm::dot(normal, on)};
}

// What is drawn of a figure, as the depth of its nearest surface seen from the eye in each cell of a fine grid across
// its view: a triangle drawn over the figure lies nearer than that in a cell, by more than what only touches it. So
// what lies behind the figure's body, and before only what the body hides of it, as a tail behind its legs and before
// its pack, is not drawn over it. All is measured from the eye, in the view's own slopes, so that a small triangle far
// off keeps its shape.
class Figure {
public:
    Figure(Vec3 eye, std::span<const Vec3> triangles) : eye_(eye), depths_(size_t{kCells} * kCells, kFar) {
        Vec3 middle{0};
        for (const Vec3& corner : triangles)
            middle += (corner - eye) / static_cast<float>(triangles.size());
        if (triangles.empty() || glm::length(middle) < kNearest)
            return;
        forward_ = glm::normalize(middle);
        const Vec3 side = glm::cross(kUp, forward_);
        right_ = glm::length(side) > kNearest ? glm::normalize(side) : glm::normalize(glm::cross(kForward, forward_));
        up_ = glm::cross(forward_, right_);
        std::vector<std::array<Vec3, 3>> seen;
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const std::array<Vec3, 3> corners{triangles[i] - eye, triangles[i + 1] - eye, triangles[i + 2] - eye};
            if (IsSeen(corners))
                seen.push_back(corners);
        }
        if (seen.empty())
            return;
        low_ = high_ = Seen(seen.front()[0]);
        for (const std::array<Vec3, 3>& corners : seen) {
            for (const Vec3& corner : corners) {
                low_ = glm::min(low_, Seen(corner));
                high_ = glm::max(high_, Seen(corner));
            }
        }
        // The grid reaches round the figure by what lies against it.
        const float against = SightLines::kAgainstTheOutline * (high_.y - low_.y);
        low_ -= against;
        high_ += against;
        for (const std::array<Vec3, 3>& corners : seen) {
            ForEachCellOver(corners, [&](size_t cell, float depth) {
                depths_[cell] = std::min(depths_[cell], depth);
                return false;
            });
        }
        drawnCells_ = static_cast<int>(std::ranges::count_if(depths_, [](float depth) { return depth < kFar; }));
        Spread(against);
    }

    // Adds each cell of the grid where the triangle, in the world, is drawn over the figure, and to `against` each cell
    // beside the figure, no farther off it than `SightLines::kAgainstTheOutline`, where the triangle lies nearer than
    // the figure's edge there.
    void AddHidden(Vec3 a, Vec3 b, Vec3 c, float touching, std::vector<uint32_t>& cells,
                   std::vector<uint32_t>& against) const {
        std::array<Vec3, kMostCorners> polygon{a - eye_, b - eye_, c - eye_};
        const size_t count = BeforeTheEye(polygon);
        for (size_t i = 1; i + 1 < count; ++i) {
            const std::array<Vec3, 3> corners{polygon[0], polygon[i], polygon[i + 1]};
            if (!IsSeen(corners))
                continue;
            ForEachCellOver(corners, [&](size_t cell, float depth) {
                if (depths_[cell] < kFar) {
                    if (depth < depths_[cell] - touching)
                        cells.push_back(static_cast<uint32_t>(cell));
                } else if (depth < edges_[cell] - touching) {
                    against.push_back(static_cast<uint32_t>(cell));
                }
                return false;
            });
        }
    }

    // Whether the cells, some perhaps named more than once, are at least that share of those where the figure is drawn
    // (`SightLines::kHidesAShare`).
    bool IsARealShare(std::vector<uint32_t>& cells, float share) const {
        std::ranges::sort(cells);
        const auto hidden =
            static_cast<float>(std::ranges::distance(cells.begin(), std::ranges::unique(cells).begin()));
        return hidden > 0 && hidden >= share * static_cast<float>(drawnCells_);
    }

    // Whether what is drawn over the figure in those cells, with what lies against it in those, runs across it as a
    // strip, however little of it that hides: in some lines of the grid, up it or across it, it hides all of the figure
    // and passes its outline at both ends, and beside those lines it ends, with the grid still round it, as a mast
    // before her arm and the brim of her hat does, or a rail before her waist. What only reaches over her edge ends
    // on her, as a post that ends at her hand; and what is wider than she is off her side, as the neck of a statue
    // whose head leans over her hat and arm, is no strip across her: they fade by the share that they hide.
    bool IsCrossedBy(std::span<const uint32_t> cells, std::span<const uint32_t> against) const {
        if (cells.empty())
            return false;
        std::vector<bool> covered(depths_.size(), false);
        for (const uint32_t cell : cells)
            covered[cell] = true;
        for (const uint32_t cell : against)
            covered[cell] = true;
        // `step` goes along a line and `across` from one line to the next.
        const auto crosses = [&](size_t step, size_t across) {
            const auto cell = [&](int line, int at) {
                return (static_cast<size_t>(line) * across) + (static_cast<size_t>(at) * step);
            };
            // The span of each line that the figure is drawn in, past its outline by a cell at either end, where all
            // of that is covered.
            std::vector<glm::ivec2> spans(kCells, glm::ivec2(0, -1));
            for (int line = 0; line < kCells; ++line) {
                int first = kCells;
                int last = -1;
                for (int at = 0; at < kCells; ++at) {
                    if (depths_[cell(line, at)] < kFar) {
                        first = std::min(first, at);
                        last = at;
                    }
                }
                if (first < 1 || last > kCells - 2 || last - first + 1 < kFewestCrossed)
                    continue;
                bool isCovered = true;
                for (int at = first - 1; at <= last + 1 && isCovered; ++at)
                    isCovered = covered[cell(line, at)];
                if (isCovered)
                    spans[static_cast<size_t>(line)] = {first - 1, last + 1};
            }
            // Whether the line leaves some of that span uncovered.
            const auto leaves = [&](int line, glm::ivec2 span) {
                for (int at = span.x; at <= span.y; ++at) {
                    if (!covered[cell(line, at)])
                        return true;
                }
                return false;
            };
            for (int line = 0; line < kCells;) {
                if (spans[static_cast<size_t>(line)].y < 0) {
                    ++line;
                    continue;
                }
                const int from = line;
                glm::ivec2 span = spans[static_cast<size_t>(line)];
                while (line < kCells && spans[static_cast<size_t>(line)].y >= 0) {
                    span = {std::min(span.x, spans[static_cast<size_t>(line)].x),
                            std::max(span.y, spans[static_cast<size_t>(line)].y)};
                    ++line;
                }
                bool endsBefore = false;
                for (int before = from - 1; before >= 0 && !endsBefore; --before)
                    endsBefore = leaves(before, span);
                bool endsAfter = false;
                for (int after = line; after < kCells && !endsAfter; ++after)
                    endsAfter = leaves(after, span);
                if (line - from >= kFewestLinesAcross && endsBefore && endsAfter)
                    return true;
            }
            return false;
        };
        return crosses(kCells, 1) || crosses(1, kCells);
    }

private:
    static constexpr size_t kMostCorners = 4; // of a triangle cut by one plane
    static constexpr float kFar = std::numeric_limits<float>::max();
    // Of the grid, in cells: how much of the figure a line across it must meet, so that a corner of her that a thing
    // only clips is not taken for her; and in how many lines a thing must cross her, so that a sliver is not either.
    static constexpr int kFewestCrossed = 3;
    static constexpr int kFewestLinesAcross = 2;

    // Where a point, from the eye, is drawn in the view.
    Vec2 Seen(Vec3 along) const {
        return Vec2(glm::dot(along, right_), glm::dot(along, up_)) / glm::dot(along, forward_);
    }

    // Before the eye and not seen edge on: only then does a triangle cover anything.
    bool IsSeen(const std::array<Vec3, 3>& corners) const {
        if (std::ranges::any_of(corners, [&](Vec3 corner) { return glm::dot(corner, forward_) < kNearest; }))
            return false;
        const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
        const Vec3 middle = (corners[0] + corners[1] + corners[2]) / 3.0F;
        return glm::length(normal) >= 1e-12F &&
               std::abs(glm::dot(glm::normalize(normal), glm::normalize(middle))) >= kEdgeOn;
    }

    // What of the polygon, from the eye, lies before it by at least `kNearest`, as a polygon again.
    size_t BeforeTheEye(std::array<Vec3, kMostCorners>& polygon) const {
        std::array<Vec3, kMostCorners> cut{};
        size_t kept = 0;
        constexpr size_t kCorners = 3;
        for (size_t i = 0; i < kCorners; ++i) {
            const Vec3 here = polygon[i];
            const Vec3 next = polygon[(i + 1) % kCorners];
            const float hereDepth = glm::dot(here, forward_) - kNearest;
            const float nextDepth = glm::dot(next, forward_) - kNearest;
            if (hereDepth >= 0)
                cut[kept++] = here;
            if ((hereDepth >= 0) != (nextDepth >= 0))
                cut[kept++] = glm::mix(here, next, hereDepth / (hereDepth - nextDepth));
        }
        polygon = cut;
        return kept;
    }

    // Calls `each` with every cell of the grid whose middle the triangle is drawn over, and the triangle's depth
    // there, until it returns true; and says whether it did.
    template <typename Each>
    bool ForEachCellOver(const std::array<Vec3, 3>& corners, Each each) const {
        if (high_.x <= low_.x || high_.y <= low_.y)
            return false;
        const std::array<Vec2, 3> seen{Seen(corners[0]), Seen(corners[1]), Seen(corners[2])};
        const Vec2 low = glm::min(seen[0], glm::min(seen[1], seen[2]));
        const Vec2 high = glm::max(seen[0], glm::max(seen[1], seen[2]));
        if (glm::any(glm::lessThan(high, low_)) || glm::any(glm::greaterThan(low, high_)))
            return false;
        const Vec2 cellSize = (high_ - low_) / static_cast<float>(kCells);
        const glm::ivec2 first = glm::max(glm::ivec2(glm::floor((low - low_) / cellSize - 0.5F)), glm::ivec2(0));
        const glm::ivec2 last =
            glm::min(glm::ivec2(glm::ceil((high - low_) / cellSize - 0.5F)), glm::ivec2(kCells - 1));
        const float area = Cross(seen[1] - seen[0], seen[2] - seen[0]);
        const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 middle = low_ + (Vec2(x, y) + 0.5F) * cellSize;
                const bool isInside = std::ranges::all_of(std::array{0, 1, 2}, [&](int i) {
                    return Cross(seen[(i + 1) % 3] - seen[i], middle - seen[i]) * area >= 0;
                });
                if (!isInside)
                    continue;
                // Along the ray through the middle of the cell, measured along the view.
                const Vec3 ray = forward_ + right_ * middle.x + up_ * middle.y;
                const float depth = glm::dot(normal, corners[0]) / glm::dot(normal, ray);
                if (each(static_cast<size_t>((y * kCells) + x), depth))
                    return true;
            }
        }
        return false;
    }

    static float Cross(Vec2 a, Vec2 b) { return (a.x * b.y) - (a.y * b.x); }

    // Gives each cell beside the figure, no farther off it than `reach` across or up, the depth of the nearest of the
    // figure's cells within that: its edge there.
    void Spread(float reach) {
        edges_ = depths_;
        if (high_.x <= low_.x || high_.y <= low_.y)
            return;
        const Vec2 cellSize = (high_ - low_) / static_cast<float>(kCells);
        const glm::ivec2 cells = glm::ivec2(glm::ceil(Vec2(reach) / cellSize));
        const auto spread = [](std::vector<float>& depths, int reach, size_t step, size_t across) {
            std::vector<float> spread(depths.size(), kFar);
            for (size_t line = 0; line < size_t{kCells}; ++line) {
                for (int at = 0; at < kCells; ++at) {
                    float nearest = kFar;
                    for (int off = std::max(0, at - reach); off <= std::min(kCells - 1, at + reach); ++off)
                        nearest = std::min(nearest, depths[(line * across) + (static_cast<size_t>(off) * step)]);
                    spread[(line * across) + (static_cast<size_t>(at) * step)] = nearest;
                }
            }
            depths = std::move(spread);
        };
        spread(edges_, cells.x, 1, kCells);
        spread(edges_, cells.y, kCells, 1);
    }

    Vec3 eye_;
    Vec3 forward_{0, 0, 1};
    Vec3 right_{1, 0, 0};
    Vec3 up_{0, 1, 0};
    Vec2 low_{0};
    Vec2 high_{0};
    std::vector<float> depths_; // of the figure in each cell, along the view: kFar where it is not drawn
    std::vector<float> edges_;  // and of its nearest cell that close by, round it
    int drawnCells_ = 0;        // where it is drawn
};

// The line down through a figure's foot to what it stands on, in the world.
struct FloorUnder {
    const Object* figure = nullptr;
    Vec3 over{0};
    Vec3 under{0};
};

// The way from an eye to a sight, in some space: a triangle, for a point a segment, or for a face a pyramid.
struct Way {
    Vec3 eye;
    Vec3 from;
    Vec3 to;
    float floor = 0; // in the world: what lies wholly below is what the sight stands on
    float hangsOver = std::numeric_limits<float>::max(); // and what lies wholly above hangs over it
    Vec4 up{0, 1, 0, 0}; // the height in the world of a point of this space, with 1 for w
    Vec3 across{0};
    size_t sight = 0;               // which of the sights it leads to
    bool isToAMark = false;         // on the ground, as the guide's chevrons or a pad
    const Figure* figure = nullptr; // for a face: what of it is drawn over what it holds
    // What lies no farther before the figure than this is drawn over it too little to count (`SightLines::kTouching`).
    float touching = SightLines::kTouching;
    Mat4 toWorld{1}; // from this space
    const Object* subject = nullptr;
    // For a figure in the way of a line to another that is kept by its outline too: that outline's sight. It fades by
    // what it hides of that outline, though by less of it than else (`SightLines::kStillHidesAShare`): a dinosaur
    // beside her whose horn or frill comes and goes across her middle as it breathes hides too little of her, and would
    // flicker, while one that stands before her legs fades.
    size_t outline = kNoOutline;
    std::span<const FloorUnder> floors; // of the figures kept in sight
    std::span<const Vec3> marked;       // in the world: where the marks at a point lie, as the guide's ring

    // Whether what a figure stands on stays whole, whatever of it lies in this way: for what is drawn of the figure
    // itself, and for anything else kept in sight, as the guide's chevrons or a pad. Only the lines to the figure's own
    // feet and head may fade it, where a cliff of that part stands before them.
    bool LeavesWhole(const FloorUnder& floor) const {
        return figure != nullptr ? floor.figure == subject : floor.figure != subject;
    }

    // Whether a part of a mesh in this space is the floor that a mark lies on: a square of the ground that starts no
    // higher than what the mark stands on. A leaf or a kerb in it may rise past the mark, but it never hides it.
    bool LiesUnderTheMark(const MeshParts& parts, size_t part) const {
        if (!isToAMark || !parts.IsFloor(part))
            return false;
        const Bounds& box = parts.Box(part);
        const float lowest = glm::dot(Vec3(up), box.Center()) + up.w - glm::dot(glm::abs(Vec3(up)), box.Size() * 0.5F);
        return lowest <= floor;
    }

    bool IsPoint() const { return from == to && !IsFace(); }
    bool IsFace() const { return across != Vec3(0); }
    std::array<Vec3, 4> Corners() const { return {from - across, from + across, to + across, to - across}; }
    Vec3 Low() const {
        Vec3 low = glm::min(eye, glm::min(from, to));
        for (const Vec3& corner : Corners())
            low = glm::min(low, corner);
        return low;
    }
    Vec3 High() const {
        Vec3 high = glm::max(eye, glm::max(from, to));
        for (const Vec3& corner : Corners())
            high = glm::max(high, corner);
        return high;
    }
};

// The pyramid from the eye to a face, as the planes that bound it, each with its normal pointing out.
struct Pyramid {
    std::array<Vec4, 5> planes; // normal and offset: a point p lies outside where dot(normal, p) > offset
    bool isFlat = false;        // seen edge on, or with no width, a face hides behind nothing

    explicit Pyramid(const Way& way) {
        const std::array<Vec3, 4> corners = way.Corners();
        const Vec3 middle = (way.from + way.to) / 2.0F;
        const Vec3 within = glm::mix(way.eye, middle, 0.5F);
        for (size_t i = 0; i < 4; ++i)
            planes[i] = Outward(glm::cross(corners[i] - way.eye, corners[(i + 1) % 4] - way.eye), way.eye, within);
        planes[4] = Outward(glm::cross(corners[1] - corners[0], corners[3] - corners[0]), corners[0], within);
        isFlat = !(Beyond(planes[4], way.eye) < 0);
    }

    bool MayHold(const Bounds& box) const {
        return !isFlat && std::ranges::none_of(planes, [&](const Vec4& plane) {
            return Beyond(plane, box.Center()) > glm::dot(box.Size() * 0.5F, glm::abs(Vec3(plane)));
        });
    }

    bool Holds(Vec3 a, Vec3 b, Vec3 c) const { return !isFlat && AnyInside(planes, a, b, c); }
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
    if (way.IsFace())
        return Pyramid(way).MayHold(box);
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

// Corners in the space that the way is given in. For the face of a figure, every cell of it that the triangles are
// drawn over is added to `hidden`, and to `hung` too where they hang over it, and every cell round it that they lie
// against to `against`; and they cross the way where there are any.
template <typename CornerOf>
bool CrossesAny(const Mesh& mesh, std::span<const uint32_t> triangles, const Way& way, CornerOf cornerOf,
                std::vector<uint32_t>& hidden, std::vector<uint32_t>& hung, std::vector<uint32_t>& against) {
    const Vec3 low = way.Low();
    const Vec3 high = way.High();
    const std::optional<Pyramid> pyramid = way.IsFace() ? std::optional<Pyramid>(way) : std::nullopt;
    const size_t hiddenBefore = hidden.size();
    const size_t againstBefore = against.size();
    for (const uint32_t triangle : triangles) {
        const size_t i = size_t{triangle} * 3;
        const Vec3 a = cornerOf(mesh.indices[i]);
        const Vec3 b = cornerOf(mesh.indices[i + 1]);
        const Vec3 c = cornerOf(mesh.indices[i + 2]);
        const auto height = [&](Vec3 corner) { return glm::dot(way.up, Vec4(corner, 1)); };
        if (std::max({height(a), height(b), height(c)}) <= way.floor)
            continue;
        const auto world = [&](Vec3 corner) { return Vec3(way.toWorld * Vec4(corner, 1)); };
        // Most triangles lie wholly to one side of the way's box.
        if (!Overlap(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)), low, high))
            continue;
        if (!pyramid) {
            if (Crosses(way, a, b, c))
                return true;
        } else if (pyramid->Holds(a, b, c)) {
            if (!way.figure)
                return true;
            const size_t before = hidden.size();
            way.figure->AddHidden(world(a), world(b), world(c), way.touching, hidden, against);
            if (std::min({height(a), height(b), height(c)}) > way.hangsOver)
                hung.insert(hung.end(), hidden.begin() + static_cast<std::ptrdiff_t>(before), hidden.end());
        }
    }
    return hidden.size() > hiddenBefore || against.size() > againstBefore;
}

// Whether a triangle, with corners in a space that `toWorld` takes into the world, faces up as what is walked on.
bool FacesUp(const Mat4& toWorld, Vec3 a, Vec3 b, Vec3 c) {
    const auto world = [&](Vec3 corner) { return Vec3(toWorld * Vec4(corner, 1)); };
    Vec3 normal = glm::cross(world(b) - world(a), world(c) - world(a));
    if (glm::determinant(glm::mat3(toWorld)) < 0)
        normal = -normal;
    return normal.y > kFacesUp * glm::length(normal);
}

// Whether the triangles hold what a figure stands on, met by the line from `over` its foot to `under` it: what faces
// up there, and not the underside of a bush sunk into the turf that it walks through.
template <typename CornerOf>
bool HoldsTheFloor(const Mesh& mesh, std::span<const uint32_t> triangles, Vec3 over, Vec3 under, CornerOf cornerOf,
                   const Mat4& toWorld) {
    for (const uint32_t triangle : triangles) {
        const size_t i = size_t{triangle} * 3;
        const Vec3 a = cornerOf(mesh.indices[i]);
        const Vec3 b = cornerOf(mesh.indices[i + 1]);
        const Vec3 c = cornerOf(mesh.indices[i + 2]);
        if (Within(Meets(over, under, a, b, c), 0, 1) && FacesUp(toWorld, a, b, c))
            return true;
    }
    return false;
}

// The ways from `eye` to the sights that the box of the mesh may lie across. What is kept in sight is in the way of
// no sight, its own or another's: the avatar stays whole as it walks up to the goal that the guide keeps in sight. A
// figure is in the way only of the sights that fade figures.
void WaysAcross(const PlacedMesh& placed, Vec3 eye, std::span<const Camera::Sight> sights,
                std::span<const std::optional<Figure>> figures, std::span<const FloorUnder> floors,
                std::span<const Vec3> marked, std::vector<Way>& ways) {
    ways.clear();
    const auto isKept = [&] {
        return std::ranges::any_of(sights, [&](const Camera::Sight& sight) {
            const Object* subject = sight.subject.Get();
            return subject && placed.source->GetObject().IsWithin(*subject);
        });
    };
    std::optional<bool> isFigure;
    const auto isOfAFigure = [&] {
        if (!isFigure)
            isFigure = !placed.pose.empty() || IsOfAFigure(placed.source->GetObject());
        return *isFigure;
    };
    // The outline kept of the subject of a line, if it has one.
    const auto outlineOf = [&](const Camera::Sight& line) {
        const auto outline = std::ranges::find_if(sights, [&](const Camera::Sight& sight) {
            return !sight.drawn.empty() && line.subject && sight.subject.Get() == line.subject.Get();
        });
        return outline == sights.end() ? kNoOutline : static_cast<size_t>(outline - sights.begin());
    };
    for (const Camera::Sight& sight : sights) {
        if (!sight.fadesFigures && isOfAFigure())
            continue;
        Way way{.eye = eye, .from = sight.from, .to = sight.to, .across = sight.across};
        if (sight.drawn.empty() && sight.across == Vec3(0) && isOfAFigure())
            way.outline = outlineOf(sight);
        way.sight = static_cast<size_t>(&sight - sights.data());
        if (const std::optional<Figure>& figure = figures[way.sight]) {
            way.figure = &*figure;
            // With what lies against its outline.
            const float against = 2 * SightLines::kAgainstTheOutline * glm::length(way.to - way.from);
            if (way.IsFace()) {
                way.from -= kUp * against;
                way.to += kUp * against;
                way.across += glm::normalize(way.across) * against;
            }
        }
        way.subject = sight.subject.Get();
        way.isToAMark = !sight.fadesFigures;
        way.floors = floors;
        way.marked = marked;
        if (!MayMeet(way, placed.bounds))
            continue;
        // A figure stands on what lies below the lowest of it that is kept, however low the face is seen, and what it
        // stands among there: above its knees that is the top rail of a fence, which is in the way, and over its feet a
        // kerb, which is not.
        const auto lowest = [](std::span<const Vec3> corners) {
            return std::ranges::min(corners, {}, [](Vec3 corner) { return corner.y; }).y;
        };
        way.floor = sight.drawn.empty() ? lowest(way.Corners()) + std::max(kStandsOn, sight.standsAmong)
                                        : lowest(sight.drawn) + sight.standsAmong;
        // A dinosaur or a visitor walks on the ground, however high its back: it fades by the share that it hides.
        if (!sight.drawn.empty() && sight.hangsOver > 0 && !isOfAFigure())
            way.hangsOver = lowest(sight.drawn) + sight.hangsOver;
        // Before her legs a visitor or a dinosaur is drawn over them however close it passes: one pressed against her
        // shin hides it as plainly as one a step before it. Only what is built may touch them unfaded, as a wall.
        if (!sight.drawn.empty() && sight.hangsOver > 0 && isOfAFigure())
            way.touching = 0;
        ways.push_back(way);
    }
    if (!ways.empty() && isKept())
        ways.clear();
}

// Which sights a part lies in the way of, one bit each (the last bit stands for all sights past it).
using SightMask = uint64_t;

SightMask BitOf(size_t sight) {
    return SightMask{1} << std::min<size_t>(sight, 63);
}

// The parts of a mesh that lie across the way to a figure's face, and the cells of the figure that they are drawn over:
// whether they fade is settled with the other meshes of the thing that they belong to (`FadesAsOne`).
struct Hiding {
    size_t sight = 0;
    std::vector<size_t> parts; // that lie over the figure or against it
    std::vector<bool> over;    // for each of those, whether it lies over it
    std::vector<uint32_t> cells;
    std::vector<uint32_t> hung;    // of those, where what hangs over the figure is drawn
    std::vector<uint32_t> against; // and the cells round it that they lie against
    bool isBuilt = false;          // not a figure, which fades by what it hides of her alone
    bool crossesTheMiddle = false; // a figure in the way of the line kept up the middle of the figure too
};

// What a mesh hides of a figure, with the thing that it fades with.
struct Held {
    size_t mesh = 0; // in the visuals
    const void* whole = nullptr;
    Hiding hiding;
};

// Marks each part of the mesh, as it is placed and posed, that lies across one of the ways: between the eye and a
// sight's line, or on the segment to its point. The sight itself, and what it stands on, do not count. What lies
// across the way to a figure's face is only gathered into `hiding`.
bool MarkInTheWay(const PlacedMesh& placed, const MeshParts& parts, std::span<const Way> ways,
                  std::vector<SightMask>& marks, std::vector<Hiding>& hiding) {
    const Mesh& mesh = *placed.mesh;
    bool isInTheWay = false;
    // A dinosaur or a visitor walks by her: it fades by what it hides of her, and not where it only runs across her, as
    // a tail does.
    const bool isBuilt = placed.pose.empty() && !IsOfAFigure(placed.source->GetObject());
    // `into` takes a point of the world into the space of the way and the corners.
    const auto mark = [&](const Way& way, auto cornerOf, auto into, bool byBox) {
        const SightMask bit = BitOf(way.sight);
        const auto holdsAFloorLeftWhole = [&](std::span<const uint32_t> triangles) {
            return std::ranges::any_of(way.floors, [&](const FloorUnder& floor) {
                return way.LeavesWhole(floor) &&
                       HoldsTheFloor(mesh, triangles, into(floor.over), into(floor.under), cornerOf, way.toWorld);
            });
        };
        // What a mark shows, as the mound to dig that the guide's ring lies round, stands round the mark, its middle
        // over it, and is no wider than the ring: it is what the guide points at, and never in the way of the ring or
        // the chevrons that lead to it. An arch over the ring is wider, and a bush beside it stands off its middle:
        // they fade for them.
        const auto isMarked = [&](size_t part) {
            const Bounds& box = parts.Box(part);
            const Vec3 size = glm::abs(Vec3(way.toWorld * Vec4(box.Size(), 0)));
            if (!way.isToAMark || std::max(size.x, size.z) > kMarkedWidest)
                return false;
            return std::ranges::any_of(way.marked, [&](Vec3 point) {
                const Vec3 at = into(point);
                const Vec3 off = Vec3(way.toWorld * Vec4(at - box.Center(), 0));
                return at.y >= box.min.y && at.y <= box.max.y && glm::length(Flat(off)) <= kMarkedOffMiddle;
            });
        };
        std::vector<uint32_t> hidden;
        std::vector<uint32_t> hung;
        std::vector<uint32_t> hiddenByPart;
        std::vector<uint32_t> hungByPart;
        std::vector<uint32_t> againstByPart;
        std::vector<size_t> across;
        std::vector<bool> over;
        std::vector<uint32_t> lieAgainst;
        for (size_t part = 0; part < parts.Count(); ++part) {
            hiddenByPart.clear();
            hungByPart.clear();
            againstByPart.clear();
            if ((marks[part] & bit) == 0 && !way.LiesUnderTheMark(parts, part) && !isMarked(part) &&
                (!byBox || MayMeet(way, parts.Box(part))) &&
                CrossesAny(mesh, parts.Triangles(part), way, cornerOf, hiddenByPart, hungByPart, againstByPart) &&
                !holdsAFloorLeftWhole(parts.Triangles(part))) {
                across.push_back(part);
                over.push_back(!way.figure || !hiddenByPart.empty()); // a line crosses its middle
                lieAgainst.insert(lieAgainst.end(), againstByPart.begin(), againstByPart.end());
                hidden.insert(hidden.end(), hiddenByPart.begin(), hiddenByPart.end());
                hung.insert(hung.end(), hungByPart.begin(), hungByPart.end());
            }
        }
        if (way.figure || way.outline != kNoOutline) {
            if (!across.empty()) {
                hiding.push_back({.sight = way.figure ? way.sight : way.outline,
                                  .parts = std::move(across),
                                  .over = std::move(over),
                                  .cells = std::move(hidden),
                                  .hung = std::move(hung),
                                  .against = std::move(lieAgainst),
                                  .isBuilt = isBuilt,
                                  .crossesTheMiddle = !way.figure});
            }
            return;
        }
        for (const size_t part : across)
            marks[part] |= bit;
        isInTheWay = isInTheWay || !across.empty();
    };
    if (!placed.pose.empty()) {
        std::vector<Vec3> corners(mesh.positions.size());
        for (size_t i = 0; i < corners.size(); ++i) {
            const bool posed = i < mesh.joints.size() && mesh.joints[i] < placed.pose.size();
            corners[i] = (posed ? placed.pose[mesh.joints[i]] : placed.matrix) * Vec4(mesh.positions[i], 1);
        }
        for (const Way& way : ways)
            mark(way, [&](uint32_t index) { return corners[index]; }, [](Vec3 point) { return point; }, false);
        return isInTheWay || !hiding.empty();
    }
    // Into the mesh's own space, which keeps what meets what.
    if (std::abs(glm::determinant(placed.matrix)) < 1e-12F)
        return false;
    const Mat4 toMesh = glm::inverse(placed.matrix);
    const auto into = [&](Vec3 point) { return Vec3(toMesh * Vec4(point, 1)); };
    const Vec4 up = glm::row(placed.matrix, 1);
    for (const Way& way : ways) {
        Way inMesh = way;
        inMesh.eye = into(way.eye);
        inMesh.from = into(way.from);
        inMesh.to = into(way.to);
        inMesh.up = up;
        inMesh.across = Vec3(toMesh * Vec4(way.across, 0));
        inMesh.toWorld = placed.matrix;
        mark(inMesh, [&](uint32_t index) { return mesh.positions[index]; }, into, true);
    }
    return isInTheWay || !hiding.empty();
}

// Water, glows and previews hide nothing.
bool IsSolid(const PlacedMesh& placed) {
    return std::ranges::any_of(placed.materials,
                               [](const MaterialPtr& material) { return !material || !material->translucent; });
}

} // namespace

float SightLines::StackedOpacity(int stacked) {
    if (stacked <= 1)
        return kFadedOpacity;
    return std::max(kLeastStackedOpacity, 1 - std::pow(1 - kFadedOpacity, 1.0F / static_cast<float>(stacked)));
}

void SightLines::Apply(Visuals& visuals, Vec3 eye, std::span<const Camera::Sight> sights, double now) {
    const auto step = static_cast<float>(std::clamp(now - lastCall_, 0.0, kLongestStep)) * kFadePerSecond;
    lastCall_ = now;

    for (Fading& fading : fading_) {
        for (Part& part : fading.of)
            part.inTheWayOf = 0;
    }
    std::vector<std::optional<Figure>> figures(sights.size());
    std::vector<FloorUnder> floors;
    for (const Camera::Sight& sight : sights) {
        if (sight.drawn.empty())
            continue;
        figures[static_cast<size_t>(&sight - sights.data())].emplace(eye, sight.drawn);
        const Vec3 foot = sight.subject ? sight.subject->Position() : sight.from;
        floors.push_back({sight.subject.Get(), foot + kUp * kStandsOn, foot - kUp * kFloorBelow});
    }
    std::vector<Vec3> marked;
    for (const Camera::Sight& sight : sights) {
        if (!sight.fadesFigures && sight.from == sight.to && sight.across == Vec3(0))
            marked.push_back(sight.from);
    }
    std::vector<Way> ways;
    std::vector<SightMask> marks;
    std::vector<Hiding> hiding;
    std::vector<Held> held;
    for (size_t index = 0; index < visuals.meshes.size(); ++index) {
        const PlacedMesh& placed = visuals.meshes[index];
        if (!placed.inView || placed.source == nullptr || !IsSolid(placed))
            continue;
        WaysAcross(placed, eye, sights, figures, floors, marked, ways);
        if (ways.empty())
            continue;
        const std::shared_ptr<const MeshParts>& parts = PartsOf(placed.mesh);
        marks.assign(parts->Count(), 0);
        hiding.clear();
        if (!MarkInTheWay(placed, *parts, ways, marks, hiding))
            continue;
        Fading& fading = FadingFor(placed);
        fading.isPosed = !placed.pose.empty();
        for (size_t part = 0; part < marks.size(); ++part)
            fading.of[part].inTheWayOf |= marks[part];
        for (Hiding& each : hiding)
            held.push_back({.mesh = index, .whole = FadesAsOne::WholeOf(*placed.source), .hiding = std::move(each)});
    }
    // What of a figure one thing is drawn over is gathered for all its meshes and their parts: a thing that hides a
    // real share of it fades, though each of its parts hides less, and once a part of it has faded, it does for a
    // smaller share. A part that has faded stays so while any of it lies over the figure, or against its outline: a
    // neck that she steps just clear of, or a head that only touches her hat as she stands still, does not come back
    // whole over her edge. What is built and runs across her as a strip fades however little of her it hides: a mast
    // cut into pieces as thin as a plank is gathered whole, so it crosses her as it is drawn.
    std::ranges::sort(held, [](const Held& a, const Held& b) {
        return a.whole != b.whole ? std::less<>()(a.whole, b.whole) : a.hiding.sight < b.hiding.sight;
    });
    std::vector<uint32_t> cells;
    std::vector<uint32_t> hung;
    std::vector<uint32_t> against;
    for (auto first = held.begin(); first != held.end();) {
        const auto last = std::find_if(first, held.end(), [&](const Held& each) {
            return each.whole != first->whole || each.hiding.sight != first->hiding.sight;
        });
        // Less is asked of what has faded, or of a figure that stands across the figure's middle too.
        cells.clear();
        hung.clear();
        against.clear();
        bool asksLess = false;
        bool isBuilt = true;
        for (auto each = first; each != last; ++each) {
            cells.insert(cells.end(), each->hiding.cells.begin(), each->hiding.cells.end());
            hung.insert(hung.end(), each->hiding.hung.begin(), each->hiding.hung.end());
            against.insert(against.end(), each->hiding.against.begin(), each->hiding.against.end());
            isBuilt = isBuilt && each->hiding.isBuilt;
            const Fading& fading = FadingFor(visuals.meshes[each->mesh]);
            for (size_t i = 0; i < each->hiding.parts.size(); ++i)
                asksLess = asksLess || (each->hiding.over[i] && fading.of[each->hiding.parts[i]].opacity < 1);
            asksLess = asksLess || each->hiding.crossesTheMiddle;
        }
        const size_t sight = first->hiding.sight;
        const float share = sights[sight].hidesAShare > 0 ? sights[sight].hidesAShare : kHidesAShare;
        const bool isAShare =
            figures[sight]->IsARealShare(cells, asksLess ? std::min(share, kStillHidesAShare) : share) ||
            figures[sight]->IsARealShare(hung, kHangsAShare) ||
            (isBuilt && figures[sight]->IsCrossedBy(cells, against));
        for (auto each = first; each != last; ++each) {
            Fading& fading = FadingFor(visuals.meshes[each->mesh]);
            for (size_t i = 0; i < each->hiding.parts.size(); ++i) {
                Part& part = fading.of[each->hiding.parts[i]];
                if ((isAShare && each->hiding.over[i]) || part.opacity < 1)
                    part.inTheWayOf |= BitOf(sight);
            }
        }
        first = last;
    }
    FadeWholePieces(visuals);
    // Where several stand in the way of one sight, as a sign before a neck before the avatar, each fades deeper, so
    // that the sight shows through all of them as it would through one. A face is wide: what stands over one end of it
    // does not stand before what stands over the other.
    std::array<int, 64> stacked{};
    SightMask faces = 0;
    SightMask clearing = 0;
    for (size_t sight = 0; sight < sights.size(); ++sight) {
        if (sights[sight].across != Vec3(0))
            faces |= BitOf(sight);
        if (sights[sight].clears)
            clearing |= BitOf(sight);
    }
    for (const Fading& fading : fading_) {
        for (const Part& part : fading.of) {
            for (size_t bit = 0; bit < stacked.size(); ++bit)
                stacked[bit] += static_cast<int>((part.inTheWayOf >> bit) & 1);
        }
    }
    const StopsHer stopsHer = WhatStopsHer(visuals, eye, sights);
    SightMask toMarks = 0;
    SightMask toHer = 0;
    for (size_t sight = 0; sight < sights.size(); ++sight)
        (sights[sight].fadesFigures ? toHer : toMarks) |= BitOf(sight);
    for (Fading& fading : fading_) {
        const MeshRenderer* renderer = fading.renderer.Get();
        const float least = renderer != nullptr ? renderer->leastFadedOpacity : 0;
        const void* whole = fading.renderer ? FadesAsOne::WholeOf(*fading.renderer) : nullptr;
        const bool isAlone = whole == fading.renderer.Get() && !fading.IsWhole();
        for (size_t index = 0; index < fading.of.size(); ++index) {
            Part& part = fading.of[index];
            int deepest = part.inTheWayOf != 0 ? 1 : 0;
            for (size_t bit = 0; bit < stacked.size(); ++bit) {
                if (((part.inTheWayOf & ~faces) >> bit) & 1)
                    deepest = std::max(deepest, stacked[bit]);
            }
            if (part.inTheWayOf != 0 && fading.isPosed)
                part.heldUntil = now + kHeldSeconds;
            // What hides the subject of a close-up goes at once: fading out, it would stand pale before the subject
            // for the first frames of the picture.
            if ((part.inTheWayOf & clearing) != 0)
                part.goal = part.opacity = 0;
            else if (deepest > 0)
                part.goal = std::max(StackedOpacity(deepest), least);
            else if (now >= part.heldUntil)
                part.goal = 1;
            // What stops her stays plainly there, whether it fades for the marks or for her, unless it is drawn over
            // her head: at half, she and the guide's way still show through it.
            const std::pair<const void*, size_t> thing{whole, isAlone ? index : kAllParts};
            if ((part.inTheWayOf & (toMarks | toHer)) != 0 && (part.inTheWayOf & clearing) == 0 && whole != nullptr &&
                stopsHer.against.contains(thing) &&
                ((part.inTheWayOf & toHer) == 0 || !stopsHer.beforeHerHead.contains(thing)))
                part.goal = std::max(part.goal, kStopsHerOpacity);
        }
        Fade(fading, step);
    }
    std::erase_if(fading_, [](const Fading& fading) {
        return !fading.renderer || std::ranges::all_of(fading.of, [](const Part& part) { return part.opacity >= 1; });
    });
    std::erase_if(parts_, [](const auto& known) { return known.second.mesh.expired(); });
    Substitute(visuals);
}

SightLines::StopsHer SightLines::WhatStopsHer(const Visuals& visuals, Vec3 eye, std::span<const Camera::Sight> sights) {
    // Her legs and her body up to her waist, from what she stands on: a counter, a wall or a statue on its plinth
    // that stops her stands there.
    struct Legs {
        const Object* subject;
        Vec3 foot;
        float low;
        float high;
    };
    std::vector<Legs> legs;
    for (const Camera::Sight& sight : sights) {
        if (sight.drawn.empty() || !sight.fadesFigures || sight.clears || sight.hangsOver <= 0 || !sight.subject)
            continue;
        const float low = std::ranges::min(sight.drawn, {}, [](Vec3 corner) { return corner.y; }).y;
        legs.push_back({sight.subject.Get(), sight.subject->Position(), low + kStandsOn, low + sight.hangsOver});
    }
    // The top of her middle, the tip of her hat.
    std::vector<Vec3> heads;
    for (const Camera::Sight& sight : sights) {
        const bool isHers =
            std::ranges::any_of(legs, [&](const Legs& each) { return sight.subject.Get() == each.subject; });
        if (isHers && sight.drawn.empty() && sight.fadesFigures && !sight.clears && sight.across == Vec3(0))
            heads.push_back(sight.to);
    }
    StopsHer stops;
    if (legs.empty())
        return stops;
    const auto knownFading = [&](const PlacedMesh& placed) {
        return std::ranges::find_if(fading_, [&](const Fading& fading) {
            return fading.renderer.Get() == placed.source && fading.mesh == placed.mesh;
        });
    };
    const auto isLooked = [&](const PlacedMesh& placed) {
        return placed.inView && placed.source != nullptr && placed.pose.empty() && IsSolid(placed) &&
               !IsOfAFigure(placed.source->GetObject()) && knownFading(placed) != fading_.end();
    };
    for (const PlacedMesh& placed : visuals.meshes) {
        if (!isLooked(placed))
            continue;
        const Fading& known = *knownFading(placed);
        const void* whole = FadesAsOne::WholeOf(*placed.source);
        const bool isAlone = whole == placed.source && !known.IsWhole();
        for (size_t part = 0; part < known.parts->Count(); ++part) {
            const Bounds box = known.parts->Box(part).Transformed(placed.matrix);
            const bool isAgainstHer = std::ranges::any_of(legs, [&](const Legs& each) {
                const Vec2 foot{each.foot.x, each.foot.z};
                const Vec2 nearest = glm::clamp(foot, Vec2(box.min.x, box.min.z), Vec2(box.max.x, box.max.z));
                return box.max.y > each.low && box.min.y < each.high && glm::length(foot - nearest) <= kStopsHerWithin;
            });
            if (isAgainstHer)
                stops.against.insert({whole, isAlone ? part : kAllParts});
        }
    }
    // Of those, what is drawn over her head: any of the thing, as the roof of a stand whose wall stops her.
    for (const PlacedMesh& placed : visuals.meshes) {
        if (heads.empty() || !isLooked(placed))
            continue;
        const Fading& known = *knownFading(placed);
        const void* whole = FadesAsOne::WholeOf(*placed.source);
        const bool isAlone = whole == placed.source && !known.IsWhole();
        const Mesh& mesh = *placed.mesh;
        for (size_t part = 0; part < known.parts->Count(); ++part) {
            const std::pair<const void*, size_t> thing{whole, isAlone ? part : kAllParts};
            if (!stops.against.contains(thing) || stops.beforeHerHead.contains(thing))
                continue;
            const auto corner = [&](uint32_t index) { return Vec3(placed.matrix * Vec4(mesh.positions[index], 1)); };
            const bool hides = std::ranges::any_of(heads, [&](Vec3 head) {
                return std::ranges::any_of(known.parts->Triangles(part), [&](uint32_t triangle) {
                    const size_t i = size_t{triangle} * 3;
                    return Within(Meets(eye, head, corner(mesh.indices[i]), corner(mesh.indices[i + 1]),
                                        corner(mesh.indices[i + 2])),
                                  0, 1 - kEndsLeftOut);
                });
            });
            if (hides)
                stops.beforeHerHead.insert(thing);
        }
    }
    return stops;
}

const std::shared_ptr<const MeshParts>& SightLines::PartsOf(const MeshPtr& mesh) {
    KnownParts& known = parts_[mesh.get()];
    if (known.mesh.owner_before(mesh) || mesh.owner_before(known.mesh) || !known.parts) {
        known.mesh = mesh;
        known.parts = std::make_shared<const MeshParts>(*mesh);
    }
    return known.parts;
}

void SightLines::FadeWholePieces(const Visuals& visuals) {
    std::vector<std::pair<const FadesAsOne*, SightMask>> fading;
    for (const Fading& each : fading_) {
        const FadesAsOne* piece = each.renderer ? FadesAsOne::OnePieceOf(*each.renderer) : nullptr;
        SightMask inTheWayOf = 0;
        for (const Part& part : each.of)
            inTheWayOf |= part.inTheWayOf;
        if (piece && inTheWayOf != 0)
            fading.emplace_back(piece, inTheWayOf);
    }
    if (fading.empty())
        return;
    for (const PlacedMesh& placed : visuals.meshes) {
        const FadesAsOne* piece =
            placed.inView && placed.source && IsSolid(placed) ? FadesAsOne::OnePieceOf(*placed.source) : nullptr;
        SightMask inTheWayOf = 0;
        for (const auto& [which, mask] : fading)
            inTheWayOf |= which == piece ? mask : 0;
        if (piece == nullptr || inTheWayOf == 0)
            continue;
        for (Part& part : FadingFor(placed).of)
            part.inTheWayOf |= inTheWayOf;
    }
}

SightLines::Fading& SightLines::FadingFor(const PlacedMesh& placed) {
    auto known =
        std::ranges::find_if(fading_, [&](const Fading& fading) { return fading.renderer.Get() == placed.source; });
    if (known == fading_.end())
        known = fading_.insert(fading_.end(), Fading{.renderer = placed.source});
    if (known->mesh != placed.mesh) {
        known->mesh = placed.mesh;
        known->parts = PartsOf(placed.mesh);
        known->of.assign(known->parts->Count(), {});
        known->restLeavesOut.clear();
        known->rest.reset();
    }
    return *known;
}

void SightLines::Fade(Fading& fading, float step) {
    MeshRenderer* renderer = fading.renderer.Get();
    if (renderer == nullptr)
        return;
    if (renderer->mesh != fading.mesh) {
        // Rebuilt: what was faded is no longer there.
        fading.of.assign(fading.of.size(), {});
        renderer->opacities.clear();
        return;
    }
    bool isFaded = false;
    for (size_t index = 0; index < fading.of.size(); ++index) {
        Part& part = fading.of[index];
        part.opacity = MoveTowards(part.opacity, part.goal, step);
        if (part.opacity >= 1) {
            part = {};
            continue;
        }
        isFaded = true;
        if (!fading.IsWhole() && !part.alone)
            part.alone = std::make_shared<const Mesh>(Subset(*fading.mesh, fading.parts->Triangles(index)));
        if (part.madeFrom == renderer->materials && part.madeAt == part.opacity)
            continue;
        part.madeFrom = renderer->materials;
        part.madeAt = part.opacity;
        part.faded.clear();
        for (const MaterialPtr& material : renderer->materials) {
            Material faded = material ? *material : *Material::Default();
            faded.tint.a *= part.opacity;
            faded.translucent = true;
            part.faded.push_back(MakeMaterial(std::move(faded)));
        }
    }
    renderer->opacities.clear();
    if (!isFaded)
        return;
    renderer->opacities.resize(fading.mesh->TriangleCount(), 1);
    for (size_t index = 0; index < fading.of.size(); ++index) {
        for (const uint32_t triangle : fading.parts->Triangles(index))
            renderer->opacities[triangle] = fading.of[index].opacity;
    }
}

void SightLines::Substitute(Visuals& visuals) {
    const size_t count = visuals.meshes.size();
    for (size_t i = 0; i < count; ++i) {
        PlacedMesh& placed = visuals.meshes[i];
        if (!placed.inView || placed.source == nullptr || placed.source->opacities.empty())
            continue;
        const auto known = std::ranges::find_if(fading_, [&](const Fading& fading) {
            return fading.renderer.Get() == placed.source && fading.mesh == placed.mesh;
        });
        if (known == fading_.end())
            continue;
        Fading& fading = *known;
        if (fading.IsWhole()) {
            placed.materials = fading.of.front().faded;
            continue;
        }
        std::vector<size_t> leftOut;
        for (size_t part = 0; part < fading.of.size(); ++part) {
            if (fading.of[part].opacity < 1)
                leftOut.push_back(part);
        }
        if (!fading.rest || leftOut != fading.restLeavesOut) {
            std::vector<bool> isLeftOut(fading.mesh->TriangleCount(), false);
            for (const size_t part : leftOut) {
                for (const uint32_t triangle : fading.parts->Triangles(part))
                    isLeftOut[triangle] = true;
            }
            std::vector<uint32_t> rest;
            for (uint32_t triangle = 0; triangle < isLeftOut.size(); ++triangle) {
                if (!isLeftOut[triangle])
                    rest.push_back(triangle);
            }
            fading.rest = std::make_shared<const Mesh>(Subset(*fading.mesh, rest));
            fading.restLeavesOut = std::move(leftOut);
        }
        // The whole mesh still casts the shadow, so that the map of what stands still holds.
        placed.inView = false;
        PlacedMesh piece = visuals.meshes[i];
        piece.inView = true;
        piece.castsShadow = false;
        piece.shadowInView = false;
        const Mat4 matrix = piece.matrix;
        if (!fading.rest->indices.empty()) {
            piece.mesh = fading.rest;
            visuals.meshes.push_back(piece);
        }
        for (const size_t part : fading.restLeavesOut) {
            piece.mesh = fading.of[part].alone;
            piece.materials = fading.of[part].faded;
            piece.bounds = fading.parts->Box(part).Transformed(matrix);
            visuals.meshes.push_back(piece);
        }
    }
}

} // namespace Engine

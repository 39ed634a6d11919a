#include "engine/render/MeshParts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <numeric>
#include <unordered_map>

namespace Engine {
namespace {

constexpr float kTouching = 0.01F;
constexpr float kFacingUp = 0.9F; // of a unit normal
constexpr float kLandWidth = 4;   // land, wider than a building, is at least this many times as wide as it is high
constexpr float kStepRise = 0.6F; // the most that a plank which climbs a ramp rises over its foot: a leaf rises more
constexpr uint32_t kNone = ~0U;

float Footprint(const Bounds& box) {
    return std::max(box.Size().x, box.Size().z);
}

bool Touch(const Bounds& a, const Bounds& b) {
    return !glm::any(glm::lessThan(a.max + kTouching, b.min)) && !glm::any(glm::lessThan(b.max + kTouching, a.min));
}

// Seen from above.
bool Within(const Bounds& inner, const Bounds& outer) {
    return inner.min.x >= outer.min.x && inner.min.z >= outer.min.z && inner.max.x <= outer.max.x &&
           inner.max.z <= outer.max.z;
}

Bounds Around(const Bounds& a, const Bounds& b) {
    Bounds both = a;
    both.Include(b);
    return both;
}

// The faces of a flat-shaded mesh each have corners of their own, so what holds together is found by where corners are.
struct PlaceHash {
    size_t operator()(Vec3 place) const {
        std::array<uint32_t, 3> bits{};
        std::memcpy(bits.data(), &place, sizeof(bits));
        return (size_t{bits[0]} * 73856093U) ^ (size_t{bits[1]} * 19349663U) ^ (size_t{bits[2]} * 83492791U);
    }
};

class Pieces {
public:
    explicit Pieces(size_t count) : leaders_(count) { std::iota(leaders_.begin(), leaders_.end(), 0U); }

    uint32_t LeaderOf(uint32_t triangle) {
        while (leaders_[triangle] != triangle)
            triangle = leaders_[triangle] = leaders_[leaders_[triangle]];
        return triangle;
    }
    void Join(uint32_t a, uint32_t b) { leaders_[LeaderOf(a)] = LeaderOf(b); }

private:
    std::vector<uint32_t> leaders_;
};

// What holds together: triangles that share the place of a corner, each list in order.
std::vector<std::vector<uint32_t>> PiecesOf(const Mesh& mesh) {
    const auto count = static_cast<uint32_t>(mesh.TriangleCount());
    Pieces pieces(count);
    std::unordered_map<Vec3, uint32_t, PlaceHash> firstAt;
    for (uint32_t triangle = 0; triangle < count; ++triangle) {
        for (uint32_t k = 0; k < 3; ++k) {
            // + 0 makes -0 the same place as 0.
            const auto [at, isNew] =
                firstAt.try_emplace(mesh.positions[mesh.indices[triangle * 3 + k]] + Vec3(0), triangle);
            if (!isNew)
                pieces.Join(triangle, at->second);
        }
    }
    std::vector<uint32_t> pieceOf(count, kNone);
    std::vector<std::vector<uint32_t>> triangles;
    for (uint32_t triangle = 0; triangle < count; ++triangle) {
        uint32_t& piece = pieceOf[pieces.LeaderOf(triangle)];
        if (piece == kNone) {
            piece = static_cast<uint32_t>(triangles.size());
            triangles.emplace_back();
        }
        triangles[piece].push_back(triangle);
    }
    return triangles;
}

// Parts a wide mesh as MeshParts says.
class Parting {
public:
    using Square = std::pair<int, int>;

    explicit Parting(const Mesh& mesh) : mesh_(mesh), pieces_(PiecesOf(mesh)) {
        for (const std::vector<uint32_t>& triangles : pieces_) {
            const Bounds& box = boxes_.emplace_back(BoxOf(triangles));
            isFlat_.push_back(LiesFlat(triangles, box));
            if (!isFlat_.back())
                continue;
            const auto [level, isNew] = groundLevel_.try_emplace(SquareOf(box.Center()), box.min.y);
            level->second = std::min(level->second, box.min.y);
        }
        std::vector<size_t> standing;
        std::vector<size_t> flat;
        for (size_t piece = 0; piece < pieces_.size(); ++piece) {
            const Bounds& box = boxes_[piece];
            if (isFlat_[piece]) {
                flat.push_back(piece);
            } else if (Footprint(box) > MeshParts::kWidestWhole && box.Size().y * kLandWidth < Footprint(box)) {
                for (const uint32_t triangle : pieces_[piece])
                    land_[SquareOf(CenterOf(triangle))].push_back(triangle);
            } else if (SetGroundApart(piece)) {
                standing.push_back(piece);
            }
        }
        std::ranges::sort(standing, [&](size_t a, size_t b) {
            return std::pair(-Footprint(boxes_[a]), a) < std::pair(-Footprint(boxes_[b]), b);
        });
        for (const size_t piece : standing)
            Join(piece, false);
        for (const size_t piece : flat) {
            const Bounds& box = boxes_[piece];
            if (box.min.y > groundLevel_[SquareOf(box.Center())] + MeshParts::kFlattest) {
                Join(piece, true);
                continue;
            }
            for (const uint32_t triangle : pieces_[piece])
                ground_[SquareOf(CenterOf(triangle))].push_back(triangle);
        }
    }

    struct Part {
        std::vector<uint32_t> triangles; // in order
        bool isFloor = false;
    };

    std::vector<Part> Parts() && {
        std::vector<Part> parts;
        for (std::vector<uint32_t>& triangles : groups_)
            parts.push_back({std::move(triangles)});
        for (auto& [square, triangles] : ground_)
            parts.push_back({std::move(triangles), true});
        for (auto& [square, triangles] : land_)
            parts.push_back({std::move(triangles)});
        for (Part& part : parts)
            std::ranges::sort(part.triangles);
        return parts;
    }

    Bounds BoxOf(std::span<const uint32_t> triangles) const {
        Bounds box;
        for (const uint32_t triangle : triangles) {
            for (uint32_t k = 0; k < 3; ++k)
                box.Include(Corner(triangle, k));
        }
        return box;
    }

private:
    static Square SquareOf(Vec3 point) {
        return {static_cast<int>(std::floor(point.x / MeshParts::kWidestPart)),
                static_cast<int>(std::floor(point.z / MeshParts::kWidestPart))};
    }
    Vec3 Corner(uint32_t triangle, uint32_t k) const { return mesh_.positions[mesh_.indices[triangle * 3 + k]]; }
    Vec3 CenterOf(uint32_t triangle) const {
        return (Corner(triangle, 0) + Corner(triangle, 1) + Corner(triangle, 2)) / 3.0F;
    }

    // Whether the piece lies flat: no higher than `kFlattest`, or as thin across the face that it turns up most
    // broadly, as a plank of a deck that climbs or bends with a ramp. Such a plank is walked on, as the ground is, and
    // stands no more than a paving stone does; a leaf that leans up from the ground stands.
    bool LiesFlat(std::span<const uint32_t> triangles, const Bounds& box) const {
        if (box.Size().y <= MeshParts::kFlattest)
            return true;
        if (box.Size().y > kStepRise)
            return false;
        Vec3 broadest{0};
        for (const uint32_t triangle : triangles) {
            const Vec3 a = Corner(triangle, 0);
            const Vec3 normal = glm::cross(Corner(triangle, 1) - a, Corner(triangle, 2) - a);
            if (normal.y > kFacingUp * glm::length(normal) && glm::length(normal) > glm::length(broadest))
                broadest = normal;
        }
        if (broadest == Vec3(0))
            return false;
        const Vec3 up = glm::normalize(broadest);
        float low = std::numeric_limits<float>::max();
        float high = std::numeric_limits<float>::lowest();
        for (const uint32_t triangle : triangles) {
            for (uint32_t k = 0; k < 3; ++k) {
                const float along = glm::dot(Corner(triangle, k), up);
                low = std::min(low, along);
                high = std::max(high, along);
            }
        }
        return high - low <= MeshParts::kFlattest;
    }

    // What faces up at the height of the ground around, such as a step or the foot of a post, is ground. Whether
    // anything of the piece is left.
    bool SetGroundApart(size_t piece) {
        const auto isGround = [&](uint32_t triangle) {
            const auto level = groundLevel_.find(SquareOf(CenterOf(triangle)));
            const Vec3 a = Corner(triangle, 0);
            const Vec3 b = Corner(triangle, 1);
            const Vec3 c = Corner(triangle, 2);
            return level != groundLevel_.end() && glm::normalize(glm::cross(b - a, c - a)).y > kFacingUp &&
                   std::max({a.y, b.y, c.y}) <= level->second + MeshParts::kFlattest;
        };
        std::vector<uint32_t>& triangles = pieces_[piece];
        const auto ground = std::ranges::partition(triangles, [&](uint32_t t) { return !isGround(t); });
        for (const uint32_t triangle : ground)
            ground_[SquareOf(CenterOf(triangle))].push_back(triangle);
        triangles.erase(ground.begin(), ground.end());
        boxes_[piece] = BoxOf(triangles);
        return !triangles.empty();
    }

    // What stands joins a group that it touches while that stays no wider than a part, and what lies flat one that
    // it lies within; else each begins a group.
    void Join(size_t piece, bool isFlat) {
        const Bounds& box = boxes_[piece];
        const auto joins = [&](const Bounds& group) {
            return isFlat ? Within(box, group)
                          : Touch(group, box) && Footprint(Around(group, box)) <= MeshParts::kWidestPart;
        };
        std::vector<uint32_t>& triangles = pieces_[piece];
        const auto group = std::ranges::find_if(groupBoxes_, joins);
        if (group == groupBoxes_.end()) {
            groups_.push_back(std::move(triangles));
            groupBoxes_.push_back(box);
            return;
        }
        const auto index = static_cast<size_t>(group - groupBoxes_.begin());
        groups_[index].insert(groups_[index].end(), triangles.begin(), triangles.end());
        groupBoxes_[index].Include(box);
    }

    const Mesh& mesh_;
    std::vector<std::vector<uint32_t>> pieces_;
    std::vector<Bounds> boxes_;
    std::vector<bool> isFlat_;
    std::map<Square, float> groundLevel_; // the foot of the lowest flat piece in each square
    std::vector<std::vector<uint32_t>> groups_;
    std::vector<Bounds> groupBoxes_;
    std::map<Square, std::vector<uint32_t>> ground_; // what lies flat at the foot of things
    std::map<Square, std::vector<uint32_t>> land_;
};

} // namespace

MeshParts::MeshParts(const Mesh& mesh) {
    const Bounds whole = mesh.ComputeBounds();
    if (!mesh.joints.empty() || Footprint(whole) <= kWidestWhole) {
        std::vector<uint32_t> all(mesh.TriangleCount());
        std::iota(all.begin(), all.end(), 0U);
        Add(std::move(all), whole, false);
        return;
    }
    Parting parting(mesh);
    for (auto& [triangles, isFloor] : std::move(parting).Parts()) {
        const Bounds box = parting.BoxOf(triangles);
        Add(std::move(triangles), box, isFloor);
    }
}

std::span<const uint32_t> MeshParts::Triangles(size_t part) const {
    const size_t begin = part == 0 ? 0 : ends_[part - 1];
    return std::span(triangles_).subspan(begin, ends_[part] - begin);
}

void MeshParts::Add(std::vector<uint32_t> triangles, const Bounds& box, bool isFloor) {
    triangles_.insert(triangles_.end(), triangles.begin(), triangles.end());
    ends_.push_back(triangles_.size());
    boxes_.push_back(box);
    isFloor_.push_back(isFloor);
}

Mesh Subset(const Mesh& mesh, std::span<const uint32_t> triangles) {
    Mesh subset;
    std::vector<uint32_t> vertexOf(mesh.positions.size(), kNone);
    const auto copy = [](auto& to, const auto& from, uint32_t vertex) {
        if (vertex < from.size())
            to.push_back(from[vertex]);
    };
    size_t section = 0;
    for (const uint32_t triangle : triangles) {
        for (; section < mesh.sectionStarts.size() && mesh.sectionStarts[section] <= triangle * 3; ++section)
            subset.sectionStarts.push_back(static_cast<uint32_t>(subset.indices.size()));
        for (uint32_t k = 0; k < 3; ++k) {
            const uint32_t vertex = mesh.indices[triangle * 3 + k];
            if (vertexOf[vertex] == kNone) {
                vertexOf[vertex] = static_cast<uint32_t>(subset.positions.size());
                copy(subset.positions, mesh.positions, vertex);
                copy(subset.normals, mesh.normals, vertex);
                copy(subset.colors, mesh.colors, vertex);
                copy(subset.uvs, mesh.uvs, vertex);
                copy(subset.joints, mesh.joints, vertex);
            }
            subset.indices.push_back(vertexOf[vertex]);
        }
    }
    return subset;
}

} // namespace Engine

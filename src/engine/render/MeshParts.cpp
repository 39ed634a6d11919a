#include "engine/render/MeshParts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <numeric>
#include <unordered_map>

namespace Engine {
namespace {

constexpr float kTouching = 0.01F;
constexpr float kFacingUp = 0.9F; // of a unit normal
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

} // namespace

MeshParts::MeshParts(const Mesh& mesh) {
    const auto count = static_cast<uint32_t>(mesh.TriangleCount());
    const auto corner = [&](uint32_t triangle, uint32_t k) { return mesh.positions[mesh.indices[triangle * 3 + k]]; };
    const auto boxOf = [&](std::span<const uint32_t> triangles) {
        Bounds box;
        for (const uint32_t triangle : triangles) {
            for (uint32_t k = 0; k < 3; ++k)
                box.Include(corner(triangle, k));
        }
        return box;
    };
    std::vector<uint32_t> all(count);
    std::iota(all.begin(), all.end(), 0U);
    const Bounds whole = boxOf(all);
    if (!mesh.joints.empty() || Footprint(whole) <= kWidestWhole) {
        Add(std::move(all), whole);
        return;
    }

    Pieces pieces(count);
    std::unordered_map<Vec3, uint32_t, PlaceHash> firstAt;
    for (uint32_t triangle = 0; triangle < count; ++triangle) {
        for (uint32_t k = 0; k < 3; ++k) {
            // + 0 makes -0 the same place as 0.
            const auto [at, isNew] = firstAt.try_emplace(corner(triangle, k) + Vec3(0), triangle);
            if (!isNew)
                pieces.Join(triangle, at->second);
        }
    }
    std::vector<uint32_t> pieceOf(count, kNone);
    std::vector<std::vector<uint32_t>> pieceTriangles;
    for (uint32_t triangle = 0; triangle < count; ++triangle) {
        uint32_t& piece = pieceOf[pieces.LeaderOf(triangle)];
        if (piece == kNone) {
            piece = static_cast<uint32_t>(pieceTriangles.size());
            pieceTriangles.emplace_back();
        }
        pieceTriangles[piece].push_back(triangle);
    }

    // What lies flat is ground, and so is what faces up at its height, such as a step or the foot of a post: each
    // square of ground lies at the height of the lowest flat thing in it.
    using Square = std::pair<int, int>;
    const auto squareOf = [](Vec3 point) {
        return Square(static_cast<int>(std::floor(point.x / kWidestPart)),
                      static_cast<int>(std::floor(point.z / kWidestPart)));
    };
    const auto centerOf = [&](uint32_t triangle) {
        return (corner(triangle, 0) + corner(triangle, 1) + corner(triangle, 2)) / 3.0F;
    };
    std::vector<Bounds> pieceBoxes;
    std::map<Square, float> groundLevel;
    for (const std::vector<uint32_t>& triangles : pieceTriangles) {
        const Bounds& box = pieceBoxes.emplace_back(boxOf(triangles));
        if (box.Size().y > kFlattest)
            continue;
        const auto [level, isNew] = groundLevel.try_emplace(squareOf(box.Center()), box.min.y);
        level->second = std::min(level->second, box.min.y);
    }
    const auto isGround = [&](uint32_t triangle) {
        const auto level = groundLevel.find(squareOf(centerOf(triangle)));
        const Vec3 a = corner(triangle, 0);
        const Vec3 normal = glm::normalize(glm::cross(corner(triangle, 1) - a, corner(triangle, 2) - a));
        return level != groundLevel.end() && normal.y > kFacingUp &&
               std::max({a.y, corner(triangle, 1).y, corner(triangle, 2).y}) <= level->second + kFlattest;
    };
    std::map<Square, std::vector<uint32_t>> squares;
    std::vector<size_t> standing;
    std::vector<size_t> flat;
    for (size_t piece = 0; piece < pieceTriangles.size(); ++piece) {
        if (pieceBoxes[piece].Size().y <= kFlattest) {
            flat.push_back(piece);
            continue;
        }
        std::vector<uint32_t>& triangles = pieceTriangles[piece];
        const auto ground = std::ranges::partition(triangles, [&](uint32_t t) { return !isGround(t); });
        for (const uint32_t triangle : ground)
            squares[squareOf(centerOf(triangle))].push_back(triangle);
        triangles.erase(ground.begin(), ground.end());
        if (!triangles.empty()) {
            pieceBoxes[piece] = boxOf(triangles);
            standing.push_back(piece);
        }
    }

    // What stands joins what it touches, the smaller the larger, but grows no wider than the larger, or than a part.
    // So does what lies flat within it and raised above the ground, such as a flower.
    std::ranges::sort(standing, [&](size_t a, size_t b) {
        return std::pair(-Footprint(pieceBoxes[a]), a) < std::pair(-Footprint(pieceBoxes[b]), b);
    });
    std::vector<std::vector<uint32_t>> groups;
    std::vector<Bounds> groupBoxes;
    const auto join = [&](size_t piece, bool isFlat) {
        const Bounds& box = pieceBoxes[piece];
        const auto joins = [&](const Bounds& group) {
            if (isFlat)
                return Within(box, group);
            return Touch(group, box) && Footprint(Around(group, box)) <= std::max(kWidestPart, Footprint(group));
        };
        std::vector<uint32_t>& triangles = pieceTriangles[piece];
        const auto group = std::ranges::find_if(groupBoxes, joins);
        if (group != groupBoxes.end()) {
            const auto index = static_cast<size_t>(group - groupBoxes.begin());
            groups[index].insert(groups[index].end(), triangles.begin(), triangles.end());
            groupBoxes[index].Include(box);
        } else if (!isFlat) {
            groups.push_back(std::move(triangles));
            groupBoxes.push_back(box);
        } else {
            return false;
        }
        return true;
    };
    for (const size_t piece : standing)
        join(piece, false);
    for (const size_t piece : flat) {
        const Bounds& box = pieceBoxes[piece];
        if (box.min.y > groundLevel[squareOf(box.Center())] + kFlattest && join(piece, true))
            continue;
        for (const uint32_t triangle : pieceTriangles[piece])
            squares[squareOf(centerOf(triangle))].push_back(triangle);
    }
    for (size_t i = 0; i < groups.size(); ++i) {
        std::ranges::sort(groups[i]);
        Add(std::move(groups[i]), groupBoxes[i]);
    }
    for (auto& [square, triangles] : squares) {
        std::ranges::sort(triangles);
        const Bounds box = boxOf(triangles);
        Add(std::move(triangles), box);
    }
}

std::span<const uint32_t> MeshParts::Triangles(size_t part) const {
    const size_t begin = part == 0 ? 0 : ends_[part - 1];
    return std::span(triangles_).subspan(begin, ends_[part] - begin);
}

void MeshParts::Add(std::vector<uint32_t> triangles, const Bounds& box) {
    triangles_.insert(triangles_.end(), triangles.begin(), triangles.end());
    ends_.push_back(triangles_.size());
    boxes_.push_back(box);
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

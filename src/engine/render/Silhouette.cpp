#include "engine/render/Silhouette.h"

#include <algorithm>
#include <array>
#include <set>
#include <unordered_map>

namespace Engine {
namespace {

constexpr float kCellsAcross = 18; // along the diagonal of the mesh's box

// For each vertex, the first one that shares its joint and its cell of a coarse grid.
std::vector<uint32_t> ClusterVertices(const Mesh& mesh) {
    const Bounds bounds = mesh.ComputeBounds();
    // Keeps the division below defined when all vertices coincide.
    const float cellSize = std::max(glm::length(bounds.Size()) / kCellsAcross, 1e-6F);
    std::unordered_map<uint32_t, uint32_t> firstInCell;
    std::vector<uint32_t> standIns;
    for (uint32_t i = 0; i < mesh.positions.size(); ++i) {
        const glm::uvec3 cell{(mesh.positions[i] - bounds.min) / cellSize};
        const uint32_t joint = mesh.joints.empty() ? 0 : mesh.joints[i];
        // Each part of the key has eight bits: a cell number is at most 18, as no side of the box
        // is longer than its diagonal, and joints must stay below 256.
        standIns.push_back(firstInCell.try_emplace(cell.x | cell.y << 8 | cell.z << 16 | joint << 24, i).first->second);
    }
    return standIns;
}

} // namespace

std::vector<uint32_t> SilhouetteIndices(const Mesh& mesh) {
    const std::vector<uint32_t> standIns = ClusterVertices(mesh);
    std::set<std::array<uint32_t, 3>> kept;
    std::vector<uint32_t> indices;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        std::array triangle{standIns[mesh.indices[i]], standIns[mesh.indices[i + 1]], standIns[mesh.indices[i + 2]]};
        // Starting at the smallest index keeps the winding, so (7, 3, 5) and (3, 5, 7) count as
        // one triangle, but the opposite face (7, 5, 3) becomes (3, 7, 5) and stays.
        std::ranges::rotate(triangle, std::ranges::min_element(triangle));
        const bool collapsed = triangle[0] == triangle[1] || triangle[1] == triangle[2] || triangle[0] == triangle[2];
        if (!collapsed && kept.insert(triangle).second) {
            indices.insert(indices.end(), triangle.begin(), triangle.end());
        }
    }
    return indices;
}

} // namespace Engine

/*
 * Walks the meshes in order and replaces a run of matching neighbours with one joined mesh. Join
 * looks the run up by its list of mesh pointers, so a run seen again reuses the earlier result.
 * EndFrame ages the kept results, and a use in Join sets the age back to zero.
 */
#include "engine/render/MeshBundles.h"

namespace Engine {
namespace {

constexpr int kMostIdleFrames = 300;

// Needs a mesh and at least one material entry; a null entry keeps the mesh out.
bool CanJoin(const PlacedMesh& placed) {
    const Mesh& mesh = *placed.mesh;
    const MaterialPtr& material = placed.materials.front();
    const bool isPlain = mesh.sectionStarts.empty() && mesh.uvs.empty() && mesh.joints.empty();
    // A list shorter than the positions would shift the entries of later parts.
    const bool isComplete = mesh.normals.size() == mesh.positions.size() && mesh.colors.size() == mesh.positions.size();
    return isPlain && isComplete && placed.pose.empty() && !placed.standsOverMarks && !placed.liesUnderFigures &&
           material && !material->translucent;
}

bool BelongTogether(const PlacedMesh& a, const PlacedMesh& b) {
    return a.matrix == b.matrix && a.materials.front() == b.materials.front() && CanJoin(a) && CanJoin(b);
}

MeshPtr Concatenate(const std::vector<MeshPtr>& parts) {
    auto whole = std::make_shared<Mesh>();
    for (const MeshPtr& part : parts) {
        // Indices are shifted before the part's own vertices are added: after a first part of 4
        // vertices, index 2 becomes 6.
        for (const uint32_t index : part->indices)
            whole->indices.push_back(whole->positions.size() + index);
        whole->positions.insert(whole->positions.end(), part->positions.begin(), part->positions.end());
        whole->normals.insert(whole->normals.end(), part->normals.begin(), part->normals.end());
        whole->colors.insert(whole->colors.end(), part->colors.begin(), part->colors.end());
    }
    return whole;
}

} // namespace

std::vector<PlacedMesh> MeshBundles::Bundle(std::span<const PlacedMesh* const> meshes) {
    std::vector<PlacedMesh> bundled;
    while (!meshes.empty()) {
        size_t count = 1;
        // Only neighbours join, which keeps the order: A, A, B, A gives three entries where only
        // the As match.
        while (count < meshes.size() && BelongTogether(*meshes.front(), *meshes[count]))
            ++count;
        bundled.push_back(count == 1 ? *meshes.front() : Join(meshes.first(count)));
        meshes = meshes.subspan(count);
    }
    return bundled;
}

void MeshBundles::EndFrame() {
    for (auto& [parts, kept] : kept_)
        ++kept.idleFrames;
    std::erase_if(kept_, [](const auto& entry) { return entry.second.idleFrames > kMostIdleFrames; });
}

PlacedMesh MeshBundles::Join(std::span<const PlacedMesh* const> run) {
    PlacedMesh whole = *run.front();
    std::vector<MeshPtr> parts;
    for (const PlacedMesh* part : run) {
        parts.push_back(part->mesh);
        whole.bounds.Include(part->bounds);
    }
    Kept& kept = kept_[parts];
    if (!kept.mesh)
        kept.mesh = Concatenate(parts);
    kept.idleFrames = 0;
    whole.mesh = kept.mesh;
    return whole;
}

} // namespace Engine

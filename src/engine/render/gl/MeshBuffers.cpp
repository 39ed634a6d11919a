/*
 * Packs a mesh into one interleaved vertex buffer and one index buffer, and records their layout
 * in a vertex array, so that drawing later needs just Bind and an index range. A jointed mesh gets
 * a second run of indices for its shadow.
 */
#include "engine/render/gl/MeshBuffers.h"

#include "engine/render/Bytes.h"
#include "engine/render/Silhouette.h"
#include "engine/render/gl/State.h"

#include <cstddef>

namespace Engine::Gl {
namespace {

struct PackedVertex {
    Vec3 position;
    Vec3 normal;
    std::array<uint8_t, 4> color;
    float joint;
    Vec2 uv;
};

template <class T>
T ElementOr(const std::vector<T>& list, size_t index, T fallback) {
    return index < list.size() ? list[index] : fallback;
}

// The positions set the vertex count. Shorter or absent lists are filled up with an upward normal,
// white, joint 0 and uv (0, 0).
std::vector<PackedVertex> Pack(const Mesh& mesh) {
    std::vector<PackedVertex> vertices;
    vertices.reserve(mesh.positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        vertices.push_back({mesh.positions[i], ElementOr(mesh.normals, i, {0, 1, 0}),
                            ToBytes(ElementOr(mesh.colors, i, {1, 1, 1, 1})),
                            static_cast<float>(ElementOr(mesh.joints, i, {})), ElementOr(mesh.uvs, i, {0, 0})});
    }
    return vertices;
}

} // namespace

MeshBuffers::MeshBuffers(const Mesh& mesh) : shadowRange_{0, static_cast<uint32_t>(mesh.indices.size())} {
    std::vector<uint32_t> indices = mesh.indices;
    if (!mesh.joints.empty()) {
        const std::vector<uint32_t> silhouette = SilhouetteIndices(mesh);
        // The count on the right is still that of the mesh itself: 300 indices followed by a
        // silhouette of 90 give the range {300, 90}. Both runs index the same vertices.
        shadowRange_ = {shadowRange_.count, static_cast<uint32_t>(silhouette.size())};
        indices.insert(indices.end(), silhouette.begin(), silhouette.end());
    }

    // The vertex array must be bound first, since it records the index buffer and the attributes
    // set below.
    Bind();
    Fill(GL_ARRAY_BUFFER, vertices_, Pack(mesh), GL_STATIC_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, indices, GL_STATIC_DRAW);
    SetAttribute(0, 3, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, position));
    SetAttribute(1, 3, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, normal));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, color));
    SetAttribute(3, 1, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, joint));
    SetAttribute(4, 2, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, uv));
}

void MeshBuffers::Bind() const {
    glBindVertexArray(vertexArray_);
}

} // namespace Engine::Gl

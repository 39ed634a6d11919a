#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gl/Handle.h"

namespace Engine::Gl {

struct IndexRange {
    uint32_t first = 0;
    uint32_t count = 0;
};

// A mesh on the graphics card.
class MeshBuffers {
public:
    explicit MeshBuffers(const Mesh& mesh);

    void Bind() const;
    // The triangles that cast the shadow: a coarse stand-in for a figure, else the mesh itself.
    IndexRange ShadowRange() const { return shadowRange_; }

private:
    VertexArray vertexArray_;
    Buffer vertices_;
    Buffer indices_;
    IndexRange shadowRange_;
};

} // namespace Engine::Gl

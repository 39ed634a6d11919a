/*
 * Draws the batches of a `DrawList`, whose vertices and indices are streamed into one pair of
 * buffers. The kind of a batch picks the shader variant. `Load` must come before `Draw`, and a
 * batch must belong to the list loaded last, since it only names a range of indices.
 */
#include "engine/render/gl/FlatPass.h"

#include <cstddef>

namespace Engine::Gl {
namespace {

unsigned FeaturesOf(DrawList::Kind kind) {
    switch (kind) {
    case DrawList::Kind::Picture:
        return Shaders::kTextured;
    case DrawList::Kind::Box:
        return Shaders::kBox;
    case DrawList::Kind::Glyph:
        return Shaders::kGlyph;
    default:
        return 0;
    }
}

} // namespace

FlatPass::FlatPass(Device& device) : device_(device) {
    using Vertex = DrawList::Vertex;
    // Loading an empty list binds the vertex array and the vertex buffer, which the attribute
    // calls then record.
    Load({});
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, edgeColor));
    SetAttribute(4, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, shape));
    SetAttribute(5, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, extra));
}

void FlatPass::Load(const DrawList& list) {
    // The vertex array is bound first because GL stores the index buffer's binding in it.
    glBindVertexArray(vertexArray_);
    Fill(GL_ARRAY_BUFFER, vertices_, list.Vertices(), GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, list.Indices(), GL_STREAM_DRAW);
}

void FlatPass::Draw(const DrawList::Batch& batch, const Mat4& toClip, State state, float alpha) {
    // The batch decides the blending, so whatever the caller put there is overwritten.
    state.blending = batch.blend == Blend::Additive ? Blending::Add : Blending::Over;
    Apply(state);
    Program& program = device_.Use(Shaders::Flat, FeaturesOf(batch.kind));
    program.Set("uToClip", toClip);
    program.Set("uAlpha", alpha);
    if (batch.texture) {
        device_.Bind(batch.texture);
    }
    // Other draws bind vertex arrays of their own, so this one is bound again for every batch.
    glBindVertexArray(vertexArray_);
    device_.DrawTriangles({batch.firstIndex, batch.indexCount});
}

} // namespace Engine::Gl

#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/State.h"

namespace Engine::Gl {

// Draws the batches of a draw list.
class FlatPass {
public:
    explicit FlatPass(Device& device);

    // Sends the list whose batches are drawn next.
    void Load(const DrawList& list);
    // The batch decides the blending.
    void Draw(const DrawList::Batch& batch, const Mat4& toClip, State state, float alpha = 1);

private:
    Device& device_;
    VertexArray vertexArray_;
    Buffer vertices_;
    Buffer indices_;
};

} // namespace Engine::Gl

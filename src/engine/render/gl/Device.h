#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/MeshBundles.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Handle.h"
#include "engine/render/gl/MeshBuffers.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Shaders.h"

#include <map>
#include <optional>
#include <unordered_map>

namespace Engine::Gl {

// What the passes share: programs compiled when first used, meshes and textures sent when first drawn and dropped
// when the game has let go of them, and the draw calls themselves, which are counted.
class Device {
public:
    Device();

    // True when there is no graphics card, and Mesa draws on the processor.
    bool IsSoftware() const { return isSoftware_; }

    Program& Use(Shaders::Source source, unsigned features = 0);
    const MeshBuffers& Bind(const MeshPtr& mesh);
    void Bind(const TexturePtr& texture);

    void DrawTriangles(IndexRange range, int instances = 1);
    // Four vertices without attributes; the program places them.
    void DrawQuad();

    // Returns what was drawn since the last call.
    RenderStats EndFrame();

    MeshBundles& Bundles() { return bundles_; }

private:
    struct SentMesh {
        std::weak_ptr<const Mesh> owner;
        std::optional<MeshBuffers> buffers;
    };
    struct SentTexture {
        std::weak_ptr<const Texture> owner;
        uint32_t version = 0;
        TextureHandle handle;
    };

    bool isSoftware_;
    std::map<std::pair<Shaders::Source, unsigned>, std::optional<Program>> programs_;
    std::unordered_map<const Mesh*, SentMesh> meshes_;
    std::unordered_map<const Texture*, SentTexture> textures_;
    TextureHandle ripples_;
    VertexArray noAttributes_;
    MeshBundles bundles_;
    RenderStats stats_;
    int unflushedTriangles_ = 0;
};

} // namespace Engine::Gl

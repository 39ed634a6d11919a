/*
 * Turns meshes, textures and shader sources into GL objects on first use and keeps them for later
 * draws. A pass picks a program with `Use`, binds its mesh and texture, and then draws, which adds
 * to the frame's counts. `EndFrame` closes the cycle: it drops the copies whose owners are gone
 * and hands out the counts. A GL context must be current from the constructor on.
 */
#include "engine/render/gl/Device.h"

#include "engine/render/WaterMaps.h"
#include "engine/render/gl/State.h"

#include <fmt/format.h>

#include <string_view>

namespace Engine::Gl {
namespace {

// The software renderer sorts triangles on our thread and fills pixels on its own ones, but starts filling only at a
// flush. Flushing now and then lets the two overlap.
constexpr int kTrianglesPerFlush = 14000;

bool RendersInSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}

std::string Macros(unsigned features) {
    std::string macros;
    // Bit n stands for entry n of `kFeatureMacros`: a value of 5 defines entries 0 and 2.
    for (size_t bit = 0; bit < Shaders::kFeatureMacros.size(); ++bit) {
        if ((features >> bit & 1) != 0) {
            macros += fmt::format("#define {}\n", Shaders::kFeatureMacros[bit]);
        }
    }
    return macros;
}

// Filtering would otherwise bleed the colour of transparent pixels into the edge of a shape.
Image Premultiplied(Image image) {
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        for (size_t channel = 0; channel < 3; ++channel) {
            // Adding 127 rounds to the nearest: 101 at alpha 128 gives 13055 / 255 = 51, where
            // plain division gives 50.
            image.pixels[i + channel] = (image.pixels[i + channel] * image.pixels[i + 3] + 127) / 255;
        }
    }
    return image;
}

// Fills the texture that is bound now, so the caller must bind it first.
void Send(const Image& image) {
    if (image.channels == 1) {
        Upload(image);
        // No mipmaps are made for one channel, so the filter must not ask for them.
        SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
        return;
    }
    Upload(Premultiplied(image));
    glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_CLAMP_TO_EDGE);
}

} // namespace

Device::Device() : isSoftware_(RendersInSoftware()) {
    BindTexture(Unit::Ripples, ripples_);
    Upload(MakeRippleMap());
    glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT);
}

Program& Device::Use(Shaders::Source source, unsigned features) {
    std::optional<Program>& program = programs_[{source, features}];
    if (!program) {
        // If this throws, the entry stays empty and the next use tries again.
        program.emplace(Macros(features) + source());
    }
    program->Use();
    return *program;
}

const MeshBuffers& Device::Bind(const MeshPtr& mesh) {
    SentMesh& sent = meshes_[mesh.get()];
    // A new mesh can get the address of a freed one, which the expired owner reveals. There is no
    // version as for textures, so a mesh changed after it was sent is not sent again.
    if (sent.owner.expired() || !sent.buffers) {
        sent.owner = mesh;
        sent.buffers.emplace(*mesh);
    }
    sent.buffers->Bind();
    return *sent.buffers;
}

void Device::Bind(const TexturePtr& texture) {
    SentTexture& sent = textures_[texture.get()];
    BindTexture(Unit::Picture, sent.handle);
    if (sent.owner.expired() || sent.version != texture->Version()) {
        sent.owner = texture;
        sent.version = texture->Version();
        Send(texture->Pixels());
    }
}

void Device::DrawTriangles(IndexRange range, int instances) {
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                            Offset(range.first * sizeof(uint32_t)), instances);
    const int triangles = static_cast<int>(range.count / 3) * instances;
    ++stats_.drawCalls;
    stats_.triangles += triangles;
    unflushedTriangles_ += triangles;
    // The count runs on over several draws: at 3000 indices and 5 instances, each adds 5000, and
    // the third reaches 15000 and flushes.
    if (isSoftware_ && unflushedTriangles_ >= kTrianglesPerFlush) {
        glFlush();
        unflushedTriangles_ = 0;
    }
}

void Device::DrawQuad() {
    // An empty vertex array keeps the attributes of the last mesh out of this draw.
    glBindVertexArray(noAttributes_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++stats_.drawCalls;
    stats_.triangles += 2;
}

RenderStats Device::EndFrame() {
    bundles_.EndFrame();
    const auto isAbandoned = [](const auto& entry) { return entry.second.owner.expired(); };
    std::erase_if(meshes_, isAbandoned);
    std::erase_if(textures_, isAbandoned);
    unflushedTriangles_ = 0;
    return std::exchange(stats_, {});
}

} // namespace Engine::Gl

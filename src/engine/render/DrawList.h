#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Rect.h"
#include "engine/render/Texture.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class Object;

enum class Blend { Alpha, Additive };

struct DrawVertex {
    Vec3 position{0};
    Vec2 uv{0}; // v counts from the top of the picture
    Color color{1, 1, 1, 1};
};

// A rounded box. Lengths are in the units of its rectangle.
struct BoxStyle {
    Color top{1, 1, 1, 1}; // the fill runs from `top` down to `bottom`
    Color bottom{1, 1, 1, 1};
    float radius = 0; // held to half the shorter side, so a large one gives a pill or a disc
    float borderWidth = 0;
    Color border{0, 0, 0, 0}; // inside the rectangle
    float softness = 0;       // the edge fades over this length, inward: a drop shadow or a glow
};

// A glyph from a one-channel distance atlas, where 0.5 is the contour and more is inside. Widths are in those values.
struct GlyphStyle {
    Color color{1, 1, 1, 1};
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0; // 0 to 0.5, outward
    float dilate = 0;       // moves the contour outward
};

// A bright band across whatever is drawn, kept inside its shape. It holds the points p, before the transform, for
// which dot(p, direction) is within `halfWidth` of `offset`.
struct Shine {
    Vec2 direction{1, 0};
    float offset = 0;
    float halfWidth = 1;
    float strength = 0.6F;
};

// Collects flat, unlit geometry for the renderer: all that canvases and particles draw. Things appear in the order
// they are added, from both sides; neighbours that share a kind, a texture and a clip become one draw call.
class DrawList {
public:
    // The viewer's axes in the world, for turning a particle toward it.
    Vec3 viewRight{1, 0, 0};
    Vec3 viewUp{0, 1, 0};

    // Each of these holds for what is added after it.
    void SetTransform(const Mat4& transform) { transform_ = transform; }
    void SetClip(std::optional<Rect> screenPixels) { clip_ = screenPixels; } // overlays only
    void SetShine(std::optional<Shine> shine) { shine_ = shine; }            // pictures and boxes
    void SetBlend(Blend blend) { blend_ = blend; }

    // Rectangles lie in the plane z = 0 with y up; `uv.min` is their top left corner. No texture means plain colour.
    void Quad(const Rect& rect, Color color, const TexturePtr& texture = {}, const Rect& uv = {{0, 0}, {1, 1}});
    void Triangles(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices,
                   const TexturePtr& texture = {});
    void Box(const Rect& rect, const BoxStyle& style);
    void Glyph(const Rect& rect, const TexturePtr& atlas, const Rect& uv, const GlyphStyle& style);

    // Overlays only: shows the meshes and drawables at and below `root` at this point of the list, lit and without
    // perspective. The transform must take `root`'s own space to the screen, just as for a rectangle drawn on `root`;
    // +z points into the screen. This is how a model stands in a dialog and how particles burst over one.
    void Models(Object& root, float alpha = 1);

    // What the renderer reads.
    enum class Kind { Plain, Picture, Box, Glyph, Models };
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        std::array<uint8_t, 4> color;
        std::array<uint8_t, 4> edgeColor;
        Vec4 shape; // a box: half size, radius, border. A glyph: contour and outline thresholds
        Vec3 extra; // place across the shine, its strength, a box's softness
    };
    struct Batch {
        Kind kind = Kind::Plain;
        TexturePtr texture;
        Blend blend = Blend::Alpha;
        std::optional<Rect> clip;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        Object* root = nullptr; // these three are for Kind::Models
        Mat4 rootToScreen{1};
        float alpha = 1;

        bool DrawsLike(const Batch& other) const;
    };
    // Drops the batches that are out of view, and joins those that draw alike wherever that leaves the picture as it
    // is. Call it when the list is complete.
    void MergeBatches(const Mat4& toClip);
    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    const std::vector<Batch>& Batches() const { return batches_; }

    // Moves what was added from the vertex `first` on towards the eye of the view that `worldToClip` makes, each point
    // as far as the way to it rises by `rise`: it is drawn where it was on the screen, but before what rises no higher
    // than that above it.
    void LiftTowardsTheEye(size_t first, const Mat4& worldToClip, float rise);

    // Back to no transform, clip or shine, and alpha blending.
    void ResetState();
    void Clear();

private:
    Batch& BatchFor(Kind kind, const TexturePtr& texture);
    Vertex MakeVertex(Vec3 position, Vec2 uv, Color color) const;
    std::span<Vertex> AddQuad(Kind kind, const TexturePtr& texture, const Rect& rect, const Rect& uv, Color top,
                              Color bottom);

    Mat4 transform_{1};
    std::optional<Rect> clip_;
    std::optional<Shine> shine_;
    Blend blend_ = Blend::Alpha;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Batch> batches_;
};

} // namespace Engine

/*
 * Gathers vertices, indices and batches for flat geometry. Each shape asks BatchFor for a batch,
 * adds to its index count, then appends indices and vertices that MakeVertex has stamped with the
 * current transform and shine; clip and blend go into the batch instead. Boxes and glyphs then
 * fill the remaining fields of the quad just added. ResetState and Clear leave viewRight and
 * viewUp as they are.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Bytes.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float kGlyphContour = 0.5F;
constexpr float kLowestOutline = 0.03F; // any lower and the whole quad would count as outline
constexpr std::array<uint32_t, 6> kQuadIndices{0, 1, 2, 2, 1, 3};

} // namespace

void DrawList::Quad(const Rect& rect, Color color, const TexturePtr& texture, const Rect& uv) {
    AddQuad(texture ? Kind::Picture : Kind::Plain, texture, rect, uv, color, color);
}

void DrawList::Triangles(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices,
                         const TexturePtr& texture) {
    // BatchFor comes before any index is pushed, as a new batch starts at the current end of
    // indices_. The indices are likewise shifted by the vertex count from before this call's
    // vertices go in.
    BatchFor(texture ? Kind::Picture : Kind::Plain, texture).indexCount += indices.size();
    for (const uint32_t index : indices) {
        indices_.push_back(vertices_.size() + index);
    }
    for (const DrawVertex& vertex : vertices) {
        vertices_.push_back(MakeVertex(vertex.position, vertex.uv, vertex.color));
    }
}

void DrawList::Box(const Rect& rect, const BoxStyle& style) {
    if (rect.IsEmpty()) {
        return;
    }
    const Vec2 half = rect.Size() * 0.5F;
    const float radius = std::min({style.radius, half.x, half.y});
    // The uv tells each point's place from the centre: a 100 by 20 box runs from (-50, -10) at the
    // top left to (50, 10) at the bottom right, and its radius is held to 10.
    for (Vertex& vertex : AddQuad(Kind::Box, nullptr, rect, {-half, half}, style.top, style.bottom)) {
        vertex.edgeColor = style.borderWidth > 0 ? ToBytes(style.border) : vertex.color;
        vertex.shape = {half, radius, style.borderWidth};
        vertex.extra.z = style.softness;
    }
}

void DrawList::Glyph(const Rect& rect, const TexturePtr& atlas, const Rect& uv, const GlyphStyle& style) {
    // Atlas values fall going outward, so growing means a lower threshold: dilate 0.05 and
    // outlineWidth 0.1 give a contour of 0.45 and an outline that ends at 0.35.
    const float contour = kGlyphContour - style.dilate;
    for (Vertex& vertex : AddQuad(Kind::Glyph, atlas, rect, uv, style.color, style.color)) {
        vertex.edgeColor = style.outlineWidth > 0 ? ToBytes(style.outline) : vertex.color;
        vertex.shape = {contour, std::max(contour - style.outlineWidth, kLowestOutline), 0, 0};
    }
}

void DrawList::Models(Object& root, float alpha) {
    // Holds a bare pointer, so `root` must outlive the use of this batch.
    batches_.push_back(
        {.kind = Kind::Models, .clip = clip_, .root = &root, .rootToScreen = transform_, .alpha = alpha});
}

void DrawList::LiftTowardsTheEye(size_t first, const Mat4& worldToClip, float rise) {
    constexpr float kLeastSlope = 0.05F; // of the way down to a point: one seen along the ground is lifted no farther
    const Mat4 clipToWorld = glm::inverse(worldToClip);
    for (size_t i = first; i < vertices_.size(); ++i) {
        Vec3& position = vertices_[i].position;
        const Vec4 clip = worldToClip * Vec4(position, 1);
        if (clip.w <= 0)
            continue;
        // Where the ray through it meets the near plane.
        const Vec4 near = clipToWorld * Vec4(clip.x / clip.w, clip.y / clip.w, -1, 1);
        const Vec3 toEye = Vec3(near) / near.w - position;
        const float distance = glm::length(toEye);
        if (distance <= 0)
            continue;
        const Vec3 along = toEye / distance;
        // With rise 0.3 and along.y 0.6 the point moves 0.5. The cap at half the distance keeps it
        // short of the near plane.
        position += along * std::min(rise / std::max(along.y, kLeastSlope), distance / 2);
    }
}

void DrawList::ResetState() {
    transform_ = Mat4{1};
    clip_.reset();
    shine_.reset();
    blend_ = Blend::Alpha;
}

void DrawList::Clear() {
    ResetState();
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

DrawList::Batch& DrawList::BatchFor(Kind kind, const TexturePtr& texture) {
    Batch wanted{.kind = kind,
                 .texture = texture,
                 .blend = blend_,
                 .clip = clip_,
                 .firstIndex = static_cast<uint32_t>(indices_.size())};
    // Just the last batch is tried, since joining an earlier one could change what covers what;
    // MergeBatches does that later, by comparing areas.
    if (!batches_.empty() && batches_.back().DrawsLike(wanted)) {
        return batches_.back();
    }
    return batches_.emplace_back(std::move(wanted));
}

bool DrawList::Batch::DrawsLike(const Batch& other) const {
    // Models batches each carry their own root and matrix and no indices, so they never join, not
    // even with one another.
    return kind != Kind::Models && kind == other.kind && texture == other.texture && blend == other.blend &&
           clip == other.clip;
}

DrawList::Vertex DrawList::MakeVertex(Vec3 position, Vec2 uv, Color color) const {
    Vertex vertex{Vec3(transform_ * Vec4(position, 1)), uv, ToBytes(color), {}, Vec4{0}, Vec3{0}};
    if (shine_) {
        // Measured before the transform, from -1 to 1 across the band: with offset 10 and
        // halfWidth 4, a dot product of 12 gives 0.5.
        vertex.extra.x = (glm::dot(Vec2(position), shine_->direction) - shine_->offset) / shine_->halfWidth;
        vertex.extra.y = shine_->strength;
    }
    return vertex;
}

std::span<DrawList::Vertex> DrawList::AddQuad(Kind kind, const TexturePtr& texture, const Rect& rect, const Rect& uv,
                                              Color top, Color bottom) {
    BatchFor(kind, texture).indexCount += kQuadIndices.size();
    const size_t first = vertices_.size();
    for (const uint32_t index : kQuadIndices) {
        indices_.push_back(first + index);
    }
    vertices_.push_back(MakeVertex({rect.min.x, rect.max.y, 0}, uv.min, top));
    vertices_.push_back(MakeVertex({rect.max.x, rect.max.y, 0}, {uv.max.x, uv.min.y}, top));
    vertices_.push_back(MakeVertex({rect.min.x, rect.min.y, 0}, {uv.min.x, uv.max.y}, bottom));
    vertices_.push_back(MakeVertex({rect.max.x, rect.min.y, 0}, uv.max, bottom));
    // The span points into vertices_, so it must be used before more vertices are added.
    return std::span(vertices_).subspan(first);
}

} // namespace Engine

/*
 * Paints a skin or a sprite into a widget's rectangle, cut back to the fill amount. Horizontal and
 * vertical fills become a share of the width or height, which the skin, sliced and whole paths all
 * use. A radial fill leaves that share at 1 and is drawn as a fan of triangles instead.
 */
#include "engine/ui/ImageView.h"

#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace Engine {
namespace {

constexpr float kGreyedSpriteAlpha = 0.6f;

/// The point of a sprite at a fraction from its bottom left corner.
Vec2 UvAt(const Sprite& sprite, Vec2 fraction) {
    // Fractions count upwards but v runs downwards, so the fraction (0, 0) gets the greatest v.
    return sprite.uv.min + Vec2(fraction.x, 1 - fraction.y) * sprite.uv.Size();
}

Rect UvBetween(const Sprite& sprite, Vec2 from, Vec2 to) {
    // The y values are swapped so that the smaller v ends up in the minimum corner.
    return {UvAt(sprite, {from.x, to.y}), UvAt(sprite, {to.x, from.y})};
}

Rect KeepingProportions(const Rect& rect, Vec2 size) {
    const Vec2 scale = rect.Size() / size;
    return Rect::FromCenter(rect.Center(), size * std::min(scale.x, scale.y));
}

} // namespace

void ImageView::SetSprite(SpritePtr sprite) {
    sprite_ = std::move(sprite);
    skin_.reset();
}

void ImageView::SetSkin(const Skin& skin) {
    skin_ = skin;
    sprite_.reset();
}

void ImageView::SetFillAmount(float amount) {
    // Tested apart, as comparisons with NaN are false and a clamp could let it through.
    fillAmount_ = std::isnan(amount) ? 0 : Clamp01(amount);
}

Vec2 ImageView::FilledShare() const {
    return {fillMode == FillMode::Horizontal ? fillAmount_ : 1, fillMode == FillMode::Vertical ? fillAmount_ : 1};
}

void ImageView::Paint(DrawList& list, const Rect& rect, Tint tint) {
    if (fillAmount_ <= 0 || rect.IsEmpty())
        return;
    if (skin_) {
        // A bar that has only just begun keeps its round ends.
        const Vec2 size = rect.Size();
        // With a radius of 10 in a bar of 200 by 20, the least length is 20, and a fill of one
        // half gives 20 + 0.5 * 180 = 110.
        const Vec2 least(std::min({2 * skin_->radius, size.x, size.y}));
        PaintSkin(list, {rect.min, rect.min + glm::mix(least, size, FilledShare())}, *skin_, color, tint);
    } else if (sprite_) {
        const Color shade = tint.Apply(color.WithAlpha(color.a * (tint.greyed ? kGreyedSpriteAlpha : 1)));
        // A bordered sprite is drawn into a shorter rectangle, so its far border stays visible at
        // a partial fill, while a plain one is cut off.
        if (sprite_->border != Vec4(0))
            PaintSliced(list, {rect.min, rect.min + rect.Size() * FilledShare()}, shade);
        else if (fillMode == FillMode::Radial && fillAmount_ < 1)
            PaintSector(list, KeepingProportions(rect, sprite_->Size()), shade);
        else
            PaintWhole(list, KeepingProportions(rect, sprite_->Size()), shade);
    }
}

void ImageView::PaintWhole(DrawList& list, const Rect& rect, Color shade) const {
    // The rectangle and the texture are cut to the same share, so the picture is uncovered rather
    // than squashed.
    const Vec2 share = FilledShare();
    list.Quad({rect.min, rect.min + rect.Size() * share}, shade, sprite_->texture, UvBetween(*sprite_, {0, 0}, share));
}

void ImageView::PaintSliced(DrawList& list, const Rect& rect, Color shade) const {
    const Vec2 low(sprite_->border.x, sprite_->border.y);
    const Vec2 high(sprite_->border.z, sprite_->border.w);
    // Borders shrink together when they do not fit: two of 20 in a width of 30 are scaled by 0.75
    // to 15 each.
    const Vec2 squeeze = rect.Size() / glm::max(rect.Size(), low + high);
    const std::array<Vec2, 4> cuts{rect.min, rect.min + low * squeeze, rect.max - high * squeeze, rect.max};
    const std::array<Vec2, 4> fractions{Vec2(0), low / sprite_->Size(), 1.0f - high / sprite_->Size(), Vec2(1)};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const Rect slice{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            const Rect uv =
                UvBetween(*sprite_, {fractions[x].x, fractions[y].y}, {fractions[x + 1].x, fractions[y + 1].y});
            // The middle slices have no size once the borders take up all the room.
            if (!slice.IsEmpty())
                list.Quad(slice, shade, sprite_->texture, uv);
        }
    }
}

// A fan from the middle with a rim point every eighth of a turn, so that it takes in the corners.
void ImageView::PaintSector(DrawList& list, const Rect& rect, Color shade) const {
    const auto vertexAt = [&](Vec2 fraction) {
        return DrawVertex{{rect.min + fraction * rect.Size(), 0}, UvAt(*sprite_, fraction), shade};
    };
    std::vector<DrawVertex> vertices{vertexAt({0.5f, 0.5f}), vertexAt({0.5f, 1})};
    std::vector<std::uint32_t> indices;
    const float eighths = fillAmount_ * 8;
    // The last step stops at the exact fill. At 0.3 there are 2.4 eighths, so the rim points lie
    // at 45, 90 and 108 degrees.
    for (std::uint32_t step = 1; static_cast<float>(step - 1) < eighths; ++step) {
        const float angle = std::min(static_cast<float>(step), eighths) * std::numbers::pi_v<float> / 4;
        const Vec2 way(std::sin(angle), std::cos(angle));
        // Dividing by the larger part pushes the point from a circle out to the edge of the
        // rectangle; at 45 degrees it lands in the corner.
        vertices.push_back(vertexAt(0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y))));
        // Vertex 0 is the middle, `step` the previous rim point and `step + 1` the one just added.
        indices.insert(indices.end(), {0, step, step + 1});
    }
    list.Triangles(vertices, indices, sprite_->texture);
}

} // namespace Engine

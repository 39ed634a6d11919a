/*
 * Caches each glyph's field on first use and fills pages from left to right in shelves, each as
 * high as its tallest glyph. Only the newest page and shelf take new glyphs; earlier pages are
 * reached through their entries.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int kPageSize = 1024;
constexpr int kGutter = 1; // keeps filtering from reaching a neighbour

} // namespace

// The face's address is part of the key, so a face must outlive its entries. Glyphs without ink
// are remembered too.
const GlyphAtlas::Entry& GlyphAtlas::Find(const FontFace& face, std::uint32_t glyph) {
    const auto [entry, isNew] = entries_.try_emplace({&face, glyph});
    if (isNew)
        entry->second = Pack(face.RenderField(glyph));
    return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Pack(const FontFace::Field& field) {
    const Image& image = field.image;
    if (image.pixels.empty())
        return {};
    if (penX_ + image.width > kPageSize) {
        penX_ = 0;
        shelfTop_ = shelfBottom_;
    }
    if (!page_ || shelfTop_ + image.height > kPageSize) {
        page_ = std::make_shared<Texture>(Image(kPageSize, kPageSize, 1));
        penX_ = shelfTop_ = shelfBottom_ = 0;
    }
    page_->Edit().Paste(image, penX_, shelfTop_);

    const Vec2 corner(penX_, shelfTop_);
    const Vec2 size(image.width, image.height);
    // A field with its top at 30 and a height of 42 starts 12 pixels below the baseline, at -0.25
    // ems.
    const Vec2 bottomLeft(field.left, field.top - image.height);
    penX_ += image.width + kGutter;
    shelfBottom_ = std::max(shelfBottom_, shelfTop_ + image.height + kGutter);

    const float page = kPageSize;
    const float em = FontFace::kFieldEmPixels;
    return {page_, {corner / page, (corner + size) / page}, {bottomLeft / em, (bottomLeft + size) / em}};
}

} // namespace Engine

#pragma once

#include "engine/core/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/text/FontFace.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

namespace Engine {

/// The distance fields of the glyphs drawn so far, packed in shelves on as many pages as they need. Reach it through
/// `Service<GlyphAtlas>()`.
class GlyphAtlas {
public:
    struct Entry {
        TexturePtr page; ///< none for a glyph without ink
        Rect uv;
        Rect bounds; ///< ems from the pen, y up
    };

    /// Rasterises the glyph the first time it is asked for.
    const Entry& Find(const FontFace& face, std::uint32_t glyph);
    std::size_t GlyphCount() const { return entries_.size(); }

private:
    Entry Pack(const FontFace::Field& field);

    std::map<std::pair<const FontFace*, std::uint32_t>, Entry> entries_;
    std::shared_ptr<Texture> page_;
    int penX_ = 0;
    int shelfTop_ = 0;
    int shelfBottom_ = 0;
};

} // namespace Engine

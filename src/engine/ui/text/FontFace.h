#pragma once

#include "engine/render/Image.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One installed typeface in its bold weight. It turns characters into positioned glyphs, which is cheap, and a glyph
/// into a distance field, which is not. All lengths are in ems unless they say pixels.
class FontFace {
public:
    static constexpr int kFieldEmPixels = 48;
    static constexpr int kFieldSpreadPixels = 10;

    struct Glyph {
        std::uint32_t id = 0;      ///< 0 when the face has no such character
        std::uint32_t cluster = 0; ///< index of its first character
        float advance = 0;
        float offsetX = 0;
        float offsetY = 0;
    };

    /// In its image 128 lies on the outline and 255 is `kFieldSpreadPixels` inside it.
    struct Field {
        Image image;
        int left = 0; ///< pixels from the pen
        int top = 0;  ///< pixels above the baseline
    };

    /// Opens the installed font nearest to `family`, whose letters are to be set `letterSpacing` ems wider than texts
    /// usually are. Throws when the machine has no fonts at all.
    FontFace(const std::string& family, float letterSpacing);
    ~FontFace();

    /// Ems added to the advance of each of its characters but the figures, on top of what every text is given.
    float LetterSpacing() const { return letterSpacing_; }
    bool Has(char32_t character) const;
    /// Shapes `count` characters of `text` from `first` on.
    std::vector<Glyph> Shape(std::u32string_view text, std::size_t first, std::size_t count) const;
    Field RenderField(std::uint32_t glyph) const;

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
    float letterSpacing_ = 0;
};

} // namespace Engine

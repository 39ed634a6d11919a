#pragma once

#include "engine/core/Color.h"
#include "engine/ui/text/FontFace.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Fonts;

/// A text turned into a row of glyphs that know where a line may end. It is measured in ems, so one shaping serves
/// every size and box that the text is tried in.
class ShapedText {
public:
    enum class Break { Never, Allowed, Forced };

    struct Glyph : FontFace::Glyph {
        const FontFace* face = nullptr;
        std::optional<Color> color;
        Break after = Break::Never;
        bool blank = false; ///< a space or line feed: not drawn, and free at the end of a line
    };

    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;
        bool splitsWord = false;
    };

    ShapedText() = default;
    ShapedText(std::string_view markup, Fonts& fonts);

    const std::vector<Glyph>& Glyphs() const { return glyphs_; }
    std::size_t CharacterCount() const { return characterCount_; }
    /// The characters that no face can draw.
    const std::u32string& Missing() const { return missing_; }
    /// Fills lines of at most `maxWidth`. A word longer than that is split.
    std::vector<Line> Wrap(float maxWidth) const;

private:
    Line TakeLine(std::size_t first, float maxWidth) const;

    std::vector<Glyph> glyphs_;
    std::size_t characterCount_ = 0;
    std::u32string missing_;
};

} // namespace Engine

#pragma once

#include "engine/render/Image.h"
#include "engine/ui/text/ShapedText.h"

#include <cstdint>
#include <map>
#include <string_view>
#include <utility>

namespace Viewer {

/// Writes over pictures in the game's own faces, the one that its language uses, and as it writes over the park: bold
/// and white in a dark outline. It keeps the glyphs that it has drawn, for the next text.
class Lettering {
public:
    /// Letters `emPixels` high; a text that needs more than `maxLines` lines at that size shrinks.
    Lettering(float emPixels, int maxLines);

    /// Writes `text` from the top left corner of the picture, `margin` pixels in, wrapped at the same margin from its
    /// right edge.
    void Write(Engine::Image& picture, std::string_view text, int margin) const;

private:
    const Engine::FontFace::Field& FieldOf(const Engine::ShapedText::Glyph& glyph) const;

    float emPixels_;
    int maxLines_;
    mutable std::map<std::pair<const Engine::FontFace*, std::uint32_t>, Engine::FontFace::Field> fields_;
};

} // namespace Viewer

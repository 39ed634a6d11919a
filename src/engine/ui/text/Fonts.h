#pragma once

#include "engine/ui/text/FontFace.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// Chinese, Japanese and Korean share characters but draw some of them differently; this says whose forms to use.
/// Russian has a rounded face of its own, which also draws its digits and Latin letters, so that its texts read as one.
enum class Font { Default, SimplifiedChinese, TraditionalChinese, Japanese, Korean, Russian };

/// The game's typefaces, opened as texts need them: a rounded one for Latin, a rounded one with upright Cyrillic, and
/// one for all they lack. Reach it through `Service<Fonts>()`.
class Fonts {
public:
    /// The font of every text. The game sets it once, when it has chosen its language.
    void Use(Font font);

    const FontFace& Primary();
    const FontFace& FaceFor(char32_t character);
    /// The face that sets a whole text. Where its letters are of a script that the primary face lacks or writes
    /// badly, it is the face of its first such letter, so that the figures, signs and Latin letters among them are
    /// set alike and a line never reads in two faces; otherwise the primary one, as for an amount standing alone.
    const FontFace& FaceOfText(std::u32string_view text);
    /// `textFace` where it has the character and sets it the size of its letters, or the face that does.
    const FontFace& FaceFor(char32_t character, const FontFace& textFace);

private:
    const FontFace& Open(const std::string& family);
    /// The rounded face, where `face` is the upright Cyrillic one and sets this sign too wide; else none.
    const FontFace* RoundedInsteadOf(const FontFace& face, char32_t character);

    Font font_ = Font::Default;
    std::map<std::string, std::unique_ptr<FontFace>> faces_;
    const FontFace* primary_ = nullptr;
};

} // namespace Engine

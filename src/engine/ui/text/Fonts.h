#pragma once

#include "engine/ui/text/FontFace.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {

/// Chinese, Japanese and Korean share characters but draw some of them differently; this says whose forms to use.
/// Latin and Cyrillic look the same in all.
enum class Font { Default, SimplifiedChinese, TraditionalChinese, Japanese, Korean };

/// The game's typefaces, opened as texts need them: a rounded one for Latin and Cyrillic, and one for all it lacks.
/// Reach it through `Service<Fonts>()`.
class Fonts {
public:
    /// The font of every text. The game sets it once, when it has chosen its language.
    void Use(Font font) { font_ = font; }

    const FontFace& Primary();
    const FontFace& FaceFor(char32_t character);

private:
    const FontFace& Open(const std::string& family);

    Font font_ = Font::Default;
    std::map<std::string, std::unique_ptr<FontFace>> faces_;
    const FontFace* primary_ = nullptr;
};

} // namespace Engine

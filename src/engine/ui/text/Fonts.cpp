#include "engine/ui/text/Fonts.h"

namespace Engine {
namespace {

constexpr const char* kRoundedFamily = "Comfortaa";
// Comfortaa writes Cyrillic in its italic forms (т as m, д as g); this one keeps the letters upright and round.
constexpr const char* kRoundedCyrillicFamily = "NanumSquareRound";
// Its letters are square and heavy, and most stand on straight stems that face their neighbours' along the whole
// height: at the usual tracking the outlines between them fuse into one dark band, and a sign's words run together.
constexpr float kRoundedCyrillicLetterSpacing = 0.03f; // ems

float LetterSpacingOf(const std::string& family) {
    return family == kRoundedCyrillicFamily ? kRoundedCyrillicLetterSpacing : 0;
}

// The upright Cyrillic face is cut for Korean, and sets a few signs as Korean type does, as wide as its syllables:
// its guillemets are doubled angles a letter and a half across, its ellipsis sits at the letters' middle, and it has
// no low quote. These are set in the rounded face, the size of the letters, also within a text of that face.
bool IsWideInTheCyrillicFace(char32_t character) {
    return character == U'\u00AB' || character == U'\u00BB' || character == U'\u201E' || character == U'\u2026';
}

bool IsCyrillic(char32_t character) {
    return character >= U'\u0400' && character <= U'\u052F';
}

// Letters of the scripts that have faces of their own: Cyrillic, and those of China, Japan and Korea with their signs.
bool IsLetterOfItsOwnFace(char32_t character) {
    return IsCyrillic(character) || (character >= U'\u2E80' && character <= U'\uD7FF') ||
           (character >= U'\uF900' && character <= U'\uFAFF') || (character >= U'\uFF00' && character <= U'\uFFEF') ||
           (character >= U'\U00020000' && character <= U'\U0003FFFF');
}

const char* FallbackFamily(Font font) {
    switch (font) {
    case Font::TraditionalChinese:
        return "Noto Sans CJK TC";
    case Font::Japanese:
        return "Noto Sans CJK JP";
    case Font::Korean:
        return "Noto Sans CJK KR";
    case Font::Default:
    case Font::Russian:
    case Font::SimplifiedChinese:
        break;
    }
    return "Noto Sans CJK SC";
}

} // namespace

void Fonts::Use(Font font) {
    font_ = font;
    primary_ = nullptr;
}

const FontFace& Fonts::Primary() {
    if (!primary_)
        primary_ = &Open(font_ == Font::Russian ? kRoundedCyrillicFamily : kRoundedFamily);
    return *primary_;
}

const FontFace& Fonts::FaceFor(char32_t character) {
    if (character < U' ')
        return Primary();
    if (const FontFace* rounded = RoundedInsteadOf(Primary(), character))
        return *rounded;
    if (IsCyrillic(character)) {
        if (const FontFace& upright = Open(kRoundedCyrillicFamily); upright.Has(character))
            return upright;
    }
    if (Primary().Has(character))
        return Primary();
    if (const FontFace& rounded = Open(kRoundedFamily); rounded.Has(character))
        return rounded;
    return Open(FallbackFamily(font_));
}

const FontFace& Fonts::FaceOfText(std::u32string_view text) {
    for (const char32_t character : text) {
        if (IsLetterOfItsOwnFace(character))
            return FaceFor(character);
    }
    return Primary();
}

const FontFace& Fonts::FaceFor(char32_t character, const FontFace& textFace) {
    if (character < U' ' || !textFace.Has(character))
        return FaceFor(character);
    if (const FontFace* rounded = RoundedInsteadOf(textFace, character))
        return *rounded;
    return textFace;
}

const FontFace* Fonts::RoundedInsteadOf(const FontFace& face, char32_t character) {
    if (!IsWideInTheCyrillicFace(character) || &face != &Open(kRoundedCyrillicFamily))
        return nullptr;
    const FontFace& rounded = Open(kRoundedFamily);
    return rounded.Has(character) ? &rounded : nullptr;
}

const FontFace& Fonts::Open(const std::string& family) {
    auto& face = faces_[family];
    if (!face)
        face = std::make_unique<FontFace>(family, LetterSpacingOf(family));
    return *face;
}

} // namespace Engine

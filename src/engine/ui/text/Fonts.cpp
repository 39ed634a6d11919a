#include "engine/ui/text/Fonts.h"

namespace Engine {
namespace {

const char* FallbackFamily(Font font) {
    switch (font) {
    case Font::TraditionalChinese:
        return "Noto Sans CJK TC";
    case Font::Japanese:
        return "Noto Sans CJK JP";
    case Font::Korean:
        return "Noto Sans CJK KR";
    case Font::Default:
    case Font::SimplifiedChinese:
        break;
    }
    return "Noto Sans CJK SC";
}

} // namespace

const FontFace& Fonts::Primary() {
    if (!primary_)
        primary_ = &Open("Comfortaa");
    return *primary_;
}

const FontFace& Fonts::FaceFor(char32_t character) {
    const bool isControl = character < U' ';
    return isControl || Primary().Has(character) ? Primary() : Open(FallbackFamily(font_));
}

const FontFace& Fonts::Open(const std::string& family) {
    auto& face = faces_[family];
    if (!face)
        face = std::make_unique<FontFace>(family);
    return *face;
}

} // namespace Engine

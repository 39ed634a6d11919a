/*
 * Strips the colour tags from a text, shapes it into one row of glyphs and later cuts that row
 * into lines. The constructor does the costly part: it shapes each run of characters that share a
 * face and marks on the glyphs where a line may end. Wrap only reads the finished row, so it can
 * be repeated for other widths. A glyph's cluster is an index into the stripped text, and ties the
 * glyph to its colour, blankness and break.
 */
#include "engine/ui/text/ShapedText.h"

#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/Markup.h"

#include <linebreak.h>

namespace Engine {
namespace {

constexpr float kTracking = 0.03f;             // ems: gives back the room that the thickened letters take
constexpr float kDecimalPointTracking = 0.16f; // ems: or an outlined 7.5 reads as 75
constexpr float kWidthTolerance = 0.001f;      // ems: a text must fit the box that was measured for it

bool IsHangul(char32_t character) {
    return character >= 0xAC00 && character <= 0xD7A3;
}

// Only what follows is looked at: the point in 7.5 or .5 counts, while the full stop that ends a
// sentence does not.
bool IsDecimalPoint(const std::u32string& text, std::size_t at) {
    return text[at] == U'.' && at + 1 < text.size() && text[at + 1] >= U'0' && text[at + 1] <= U'9';
}

bool IsFigure(char32_t character) {
    return character >= U'0' && character <= U'9';
}

float TrackingAt(const std::u32string& text, std::size_t at, const FontFace& face) {
    if (IsDecimalPoint(text, at))
        return kDecimalPointTracking;
    // Figures are set alike in every face, so that an amount keeps the width that its counter was sized for.
    return IsFigure(text[at]) ? kTracking : kTracking + face.LetterSpacing();
}

bool IsBlank(char32_t character) {
    return character <= U' ' || character == U'\u3000';
}

// Entry i speaks of the place after character i. The last entry stays Never, as the text ends
// there anyway.
std::vector<ShapedText::Break> FindBreaks(const std::u32string& text) {
    init_linebreak();
    std::string marks(text.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), nullptr, marks.data());

    std::vector breaks(text.size(), ShapedText::Break::Never);
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        // Korean is written with spaces, and reads badly when broken anywhere else.
        const bool insideKoreanWord = !IsBlank(text[i]) && IsHangul(text[i + 1]);
        if (marks[i] == LINEBREAK_MUSTBREAK)
            breaks[i] = ShapedText::Break::Forced;
        else if (marks[i] == LINEBREAK_ALLOWBREAK && !insideKoreanWord)
            breaks[i] = ShapedText::Break::Allowed;
    }
    return breaks;
}

} // namespace

ShapedText::ShapedText(std::string_view markup, Fonts& fonts) {
    const MarkedText marked = ParseMarkup(markup);
    const std::u32string& text = marked.characters;
    characterCount_ = text.size();
    const FontFace& textFace = fonts.FaceOfText(text);
    for (std::size_t first = 0, end = 0; first < text.size(); first = end) {
        const FontFace& face = fonts.FaceFor(text[first], textFace);
        while (end < text.size() && &fonts.FaceFor(text[end], textFace) == &face)
            ++end;
        for (FontFace::Glyph glyph : face.Shape(text, first, end - first)) {
            // Marks without an advance are left alone, so they stay over their base letter.
            // Otherwise half the extra room goes on each side: 0.16 shifts the glyph by 0.08.
            if (glyph.advance > 0) {
                const float tracking = TrackingAt(text, glyph.cluster, face);
                glyph.advance += tracking;
                glyph.offsetX += tracking / 2;
            }
            const char32_t character = text[glyph.cluster];
            glyphs_.push_back({glyph, &face, marked.colors[glyph.cluster], Break::Never, IsBlank(character)});
            if (glyph.id == 0 && !IsBlank(character))
                missing_.push_back(character);
        }
    }

    const std::vector<Break> breaks = FindBreaks(text);
    // The break is that of the cluster's last character: if a glyph covers characters 3 and 4 and
    // the next cluster is 5, entry 4 counts. Glyphs that share a cluster keep Never between them.
    for (std::size_t i = 0; i + 1 < glyphs_.size(); ++i)
        if (glyphs_[i + 1].cluster > glyphs_[i].cluster)
            glyphs_[i].after = breaks[glyphs_[i + 1].cluster - 1];
}

std::vector<ShapedText::Line> ShapedText::Wrap(float maxWidth) const {
    std::vector<Line> lines;
    // Ends because TakeLine takes at least one glyph, however narrow the box.
    for (std::size_t first = 0; first < glyphs_.size(); first = lines.back().end)
        lines.push_back(TakeLine(first, maxWidth));
    return lines;
}

// Blanks move the pen but not the line's width. With a 5 em box, a 3 em word, a 0.25 em space and
// a 2 em glyph bring the pen to 5.25, so the line saved after the space is returned, 3 wide.
ShapedText::Line ShapedText::TakeLine(std::size_t first, float maxWidth) const {
    Line line{first, first};
    std::optional<Line> atLastBreak;
    float pen = 0;
    for (std::size_t i = first; i < glyphs_.size(); ++i) {
        const Glyph& glyph = glyphs_[i];
        pen += glyph.advance;
        if (!glyph.blank) {
            if (pen > maxWidth + kWidthTolerance && i > first)
                return atLastBreak.value_or(Line{first, i, line.width, true});
            line.width = pen;
        }
        line.end = i + 1;
        if (glyph.after == Break::Forced)
            break;
        if (glyph.after == Break::Allowed)
            atLastBreak = line;
    }
    return line;
}

} // namespace Engine

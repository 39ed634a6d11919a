/*
 * Shapes a string, fits its lines into a box and draws their glyphs. Results are kept in two
 * layers: `shaped_` does not depend on the format, while `fit_` depends on text, format and box,
 * so a new format drops only the fit and a new text drops both. Shaped widths are in ems and
 * become canvas units when multiplied by the fitted size. The preferred sizes are measured without
 * touching the stored fit; FittedTo stores the one that painting and the other queries use.
 */
#include "engine/ui/Text.h"

#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Widget.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float kLineHeight = 1.25f; // ems
constexpr float kBaseline = 1.0f;    // ems below the top of a line: puts capitals and figures in its middle
constexpr float kShrinkStep = 0.96f;
constexpr float kBalanceStep = 0.1f; // ems
constexpr float kTolerance = 0.05f;  // canvas units
// Turns ems of thickening into a change of field value: a thickening as wide as the field's spread
// comes to 0.5.
constexpr float kFieldValuesPerEm = 0.5f * FontFace::kFieldEmPixels / FontFace::kFieldSpreadPixels;

float Widest(const std::vector<ShapedText::Line>& lines) {
    return lines.empty() ? 0 : std::ranges::max(lines, {}, &ShapedText::Line::width).width;
}

float Height(std::size_t lines, float size) {
    return static_cast<float>(lines) * kLineHeight * size;
}

} // namespace

void Text::SetText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    shaped_.reset();
    fit_.reset();
    GetWidget().Invalidate();
}

// The fit is dropped at the call, not at the change, so write through the reference at once. A
// later write would leave a stale fit in place.
TextFormat& Text::EditFormat() {
    fit_.reset();
    GetWidget().Invalidate();
    return format_;
}

const ShapedText& Text::Shaped() {
    if (!shaped_)
        shaped_.emplace(text_, Service<Fonts>());
    return *shaped_;
}

float Text::PreferredWidth() {
    return Widest(Shaped().Wrap(kUnbounded)) * format_.size;
}

float Text::PreferredHeight(float width) {
    // Never less than one line at full size, so that a row keeps its height whatever its text says.
    const Fit fit = FitInto({width, kUnbounded});
    return std::max(Height(fit.lines.size(), fit.size), Height(1, format_.size));
}

Text::Fit Text::FitAt(Vec2 box, float size) {
    // Wrap takes ems: a box 320 wide at size 32 holds 10. A text limited to one line is not
    // wrapped to the box, and shows that it is too long by its width instead.
    Fit fit{box, size, Shaped().Wrap(format_.maxLines == 1 ? kUnbounded : box.x / size)};
    const bool tooManyLines = format_.maxLines > 0 && std::ssize(fit.lines) > format_.maxLines;
    fit.overflows = tooManyLines || std::ranges::any_of(fit.lines, &ShapedText::Line::splitsWord) ||
                    Widest(fit.lines) * size > box.x + kTolerance ||
                    Height(fit.lines.size(), size) > box.y + kTolerance;
    return fit;
}

Text::Fit Text::FitInto(Vec2 box) {
    const float smallest = format_.size * format_.minScale;
    Fit fit = FitAt(box, format_.size);
    // Shrinks by 4% a step, as in 32, 30.72, 29.49. The lower bound makes the last try land
    // exactly on the smallest size, which ends the loop even if the text still overflows; that fit
    // is then returned with its flag set.
    while (fit.overflows && fit.size > smallest)
        fit = FitAt(box, std::max(fit.size * kShrinkStep, smallest));
    return fit;
}

void Text::Balance(Fit& fit) {
    if (fit.overflows || fit.lines.size() < 2 || format_.align != Align::Center)
        return;
    for (;;) {
        // Each pass wraps a tenth of an em tighter than the widest line. The result is kept only
        // if it adds no line, splits no word and really is narrower, and this last condition also
        // guarantees that the loop ends.
        std::vector<ShapedText::Line> narrower = Shaped().Wrap(Widest(fit.lines) - kBalanceStep);
        if (narrower.size() > fit.lines.size() || Widest(narrower) >= Widest(fit.lines) ||
            std::ranges::any_of(narrower, &ShapedText::Line::splitsWord))
            return;
        fit.lines = std::move(narrower);
    }
}

const Text::Fit& Text::FittedTo(Vec2 box) {
    // One fit is stored, for one box; asking with another size replaces it and ends the life of
    // what an earlier reference showed.
    if (!fit_ || fit_->box != box) {
        fit_ = FitInto(box);
        Balance(*fit_);
    }
    return *fit_;
}

float Text::FittedSize() {
    return FittedTo(GetWidget().Size()).size;
}

bool Text::Overflows() {
    return FittedTo(GetWidget().Size()).overflows;
}

const std::u32string& Text::MissingGlyphs() {
    return Shaped().Missing();
}

int Text::VisibleCharacters() {
    const Fit& fit = FittedTo(GetWidget().Size());
    const auto& glyphs = Shaped().Glyphs();
    for (std::size_t row = 0; row < fit.lines.size(); ++row) {
        // The first line counts as fitting however low the box is.
        const bool lineFits = row == 0 || Height(row + 1, fit.size) <= fit.box.y + kTolerance;
        float pen = 0;
        for (std::size_t i = fit.lines[row].first; i < fit.lines[row].end; ++i) {
            pen += glyphs[i].advance * fit.size;
            // Stops at the first glyph that sticks out, whose cluster serves as the count of the
            // characters before it. Blanks past the right edge do not count as cut off.
            if (!lineFits || (pen > fit.box.x + kTolerance && !glyphs[i].blank))
                return static_cast<int>(glyphs[i].cluster);
        }
    }
    return static_cast<int>(Shaped().CharacterCount());
}

// All outlines go down before any letter, or each would bite into the letter before it.
void Text::Paint(DrawList& list, const Rect& rect, Tint tint) {
    // Must come first even where the size is not needed, since PaintGlyphs reads the stored fit
    // without checking it.
    const float size = FittedTo(rect.Size()).size;
    if (format_.outlineWidth > 0) {
        // Takes on the opacity of `color`, so that fading the text fades its outline along with
        // it.
        const Color outline = tint.Apply(format_.outline.WithAlpha(format_.outline.a * color.a));
        const auto colorOf = [outline](std::optional<Color>) { return outline; };
        // The outline is painted a second time, lower down: a drop of 0.05 at size 40 puts it 2
        // units below.
        const Vec2 drop(0, format_.drop * size);
        if (format_.drop > 0)
            PaintGlyphs(list, {rect.min - drop, rect.max - drop}, format_.outlineWidth, colorOf);
        PaintGlyphs(list, rect, format_.outlineWidth, colorOf);
    }
    PaintGlyphs(list, rect, 0, [&](std::optional<Color> tagged) {
        // A tagged stretch keeps its own hue but still fades with the whole text.
        return tint.Apply(tagged ? tagged->WithAlpha(tagged->a * color.a) : color);
    });
}

void Text::PaintGlyphs(DrawList& list, const Rect& rect, float thickening,
                       const std::function<Color(std::optional<Color>)>& colorOf) {
    GlyphAtlas& atlas = Service<GlyphAtlas>();
    const FontFace* primary = &Service<Fonts>().Primary();
    const Fit& fit = *fit_;
    // With the centre at 100 and two lines at size 20, the block is 50 high and its top is at 125,
    // so the baselines lie at 105 and 80.
    float baseline = rect.Center().y + Height(fit.lines.size(), fit.size) / 2 - kBaseline * fit.size;
    for (const ShapedText::Line& line : fit.lines) {
        float pen = rect.min.x + LeadOf(format_.align, rect.Size().x - line.width * fit.size);
        for (std::size_t i = line.first; i < line.end; ++i) {
            const ShapedText::Glyph& glyph = Shaped().Glyphs()[i];
            const Vec2 origin = Vec2(pen, baseline) + Vec2(glyph.offsetX, glyph.offsetY) * fit.size;
            // Moves on before the checks below, so blanks and glyphs without a page still take up
            // their room.
            pen += glyph.advance * fit.size;
            if (glyph.blank)
                continue;
            // Dense scripts are bold enough as they come, and would clog.
            const float weight = glyph.face == primary ? format_.weight : 0;
            const GlyphAtlas::Entry& entry = atlas.Find(*glyph.face, glyph.id);
            if (entry.page) {
                list.Glyph({origin + entry.bounds.min * fit.size, origin + entry.bounds.max * fit.size}, entry.page,
                           entry.uv,
                           {.color = colorOf(glyph.color), .dilate = (weight + thickening) * kFieldValuesPerEm});
            }
        }
        baseline -= kLineHeight * fit.size;
    }
}

} // namespace Engine

#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/text/ShapedText.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct TextFormat {
    float size = 32;       ///< canvas units to the em
    float minScale = 0.5f; ///< how far the text may shrink to fit its widget; 1 for not at all
    int maxLines = 0;      ///< 0 for any number. It shrinks rather than take more
    Align align = Align::Center;
    float weight = 0.018f; ///< ems added around the letters
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0; ///< ems, up to about 0.16
    float drop = 0;         ///< ems that the outline is drawn out downward, which makes the letters stand up
};

/// Shows a text, sharp at any scale and centred between the top and bottom of its widget. It wraps at the widget's
/// width, evenly if it is centred, and shrinks when that is not enough. Stretches of it may be coloured with
/// `<color=#RRGGBB>` and `</color>`. The text is shaped when first measured, and its glyphs are rasterised when first
/// drawn.
class Text : public Graphic {
public:
    /// UTF-8, tags included.
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);

    const TextFormat& Format() const { return format_; }
    /// The format, to be changed now.
    TextFormat& EditFormat();

    /// The width at full size, unwrapped.
    float PreferredWidth() override;
    float PreferredHeight(float width) override;

    /// The size it is shown at, after shrinking.
    float FittedSize();
    /// True when even at its smallest it sticks out of its widget, or has a word split over two lines.
    bool Overflows();
    /// How many characters, tags aside, lie within the widget.
    int VisibleCharacters();
    /// The characters that no installed font can draw.
    const std::u32string& MissingGlyphs();

    void Paint(DrawList& list, const Rect& rect, Tint tint) override;

private:
    struct Fit {
        Vec2 box{0};
        float size = 0;
        std::vector<ShapedText::Line> lines;
        bool overflows = false;
    };

    const ShapedText& Shaped();
    Fit FitAt(Vec2 box, float size);
    Fit FitInto(Vec2 box);
    /// Breaks the same number of lines more evenly, so that no word is left alone on the last.
    void Balance(Fit& fit);
    const Fit& FittedTo(Vec2 box);
    void PaintGlyphs(DrawList& list, const Rect& rect, float thickening,
                     const std::function<Color(std::optional<Color>)>& colorOf);

    std::string text_;
    TextFormat format_;
    std::optional<ShapedText> shaped_;
    std::optional<Fit> fit_;
};

} // namespace Engine

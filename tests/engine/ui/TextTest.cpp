/*
 * Checks text from its markup to the quads that are drawn: colour tags, line breaks, fitting to a
 * widget, the face picked for each character and the glyph atlas. Tests of shaping build a
 * ShapedText straight from a string, while tests of layout show a label and work on the Text
 * component it carries. Both go through the Fonts service, whose font in use decides the faces, so
 * a test calls Use before it shapes or shows anything.
 */
#include "engine/render/DrawList.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/Markup.h"
#include "support/UiTest.h"

#include <set>

using namespace Engine;
using namespace Content;

namespace {

class TextTest : public UiTest {
protected:
    Text& Shown(const Element& label) { return Show(label).GetObject().Require<Text>(); }
};

TEST(Markup, ColoursNestAndAnythingElseIsText) {
    const MarkedText marked = ParseMarkup("a<color=#FF0000>b<color=#00ff0080>я</color>d</color>e");
    EXPECT_EQ(marked.characters, U"abяde");
    const Color red{1, 0, 0, 1};
    // There is one entry for each character, not each byte, so я, two bytes long, has one. A
    // closing tag brings back the colour around it: d is red again, and a and e have none. The
    // alpha 80 is hexadecimal, hence 128 of 255.
    EXPECT_EQ(marked.colors, (std::vector<std::optional<Color>>{{}, red, Color{0, 1, 0, 128 / 255.0f}, red, {}}));

    // A lone sign, a closing tag with nothing open, a colour of two digits and a tag that never
    // ends all stay in the text as they were written.
    EXPECT_EQ(ParseMarkup("1<2</color><color=#12><color=#123456").characters, U"1<2</color><color=#12><color=#123456");
    // FF can't occur in UTF-8, and E4 B8 begins a character of three bytes that the end cuts off;
    // each becomes one replacement character. The literal is in two pieces because the escape
    // would otherwise take the a as another hexadecimal digit.
    EXPECT_EQ(ParseMarkup("\xFF"
                          "a\xE4\xB8")
                  .characters,
              U"\uFFFDa\uFFFD");
}

TEST_F(TextTest, LinesBreakWhereEachScriptAllows) {
    const struct {
        const char* text;
        float ems;
        // One past the last character of each line, counted in characters, with the space or
        // newline at the break belonging to the line it ends: "one two " ends at 8.
        std::vector<std::size_t> lineEnds;
    } cases[] = {
        {"one two three", 4.6f, {8, 13}}, {"one\n\ntwo", 100, {4, 5, 8}},
        {"один два", 3.5f, {5, 8}},       {"恐龙公园。好", 4.5f, {3, 6}}, // a full stop never begins a line
        {"공룡 공원으로", 5, {3, 7}},     {"수익 6분치", 3.5f, {3, 6}},
    };
    for (const auto& c : cases) {
        std::vector<std::size_t> ends;
        for (const ShapedText::Line& line : ShapedText(c.text, Service<Fonts>()).Wrap(c.ems))
            ends.push_back(line.end);
        EXPECT_EQ(ends, c.lineEnds) << c.text;
    }
}

TEST_F(TextTest, ShrinksBeforeItSplitsAWordAndOwnsUpWhenItCannotFit) {
    Text& text = Shown(Literal("Pachycephalosaurus"));
    const float width = text.PreferredWidth();
    EXPECT_EQ(text.FittedSize(), text.Format().size);

    // At 0.8 of the width it needs, the word shrinks to about 0.78 of its set size and keeps all
    // 18 letters.
    text.GetWidget().SetWidth(width * 0.8f);
    EXPECT_NEAR(text.FittedSize() / text.Format().size, 0.78f, 0.02f);
    EXPECT_FALSE(text.Overflows());
    EXPECT_EQ(text.VisibleCharacters(), 18);

    // Now shrinking isn't enough, and the text reports the overflow and how much can be seen,
    // about half the word.
    text.GetWidget().SetSize({width * 0.3f, 25});
    EXPECT_TRUE(text.Overflows());
    EXPECT_NEAR(text.VisibleCharacters(), 9, 1);

    text.SetText("<color=#35A017>Rex</color>");
    EXPECT_FALSE(text.Overflows());
}

TEST_F(TextTest, EveryLanguageHasItsGlyphs) {
    Text& text = Shown(Literal("Ação ¿ñ? Ёжик 恐龙 恐龍 きょうりゅう 공룡 …×\u00A0\n"));
    EXPECT_EQ(text.MissingGlyphs(), U"");
    // The last private use character, which no face is expected to have, so it must be reported
    // and not dropped in silence.
    text.SetText("a\U0010FFFD");
    EXPECT_EQ(text.MissingGlyphs(), U"\U0010FFFD");
}

TEST_F(TextTest, CyrillicStandsUprightInEveryLanguageAndRussianReadsInOneFace) {
    Fonts& fonts = Service<Fonts>();
    EXPECT_NE(&fonts.FaceFor(U'т'), &fonts.FaceFor(U'm'));
    fonts.Use(Font::Russian);
    // Figures, signs and a Latin letter are in the list too: with the Russian font they come from
    // the same face as the letters.
    for (const char32_t character : std::u32string_view(U"тдЁ2+L."))
        EXPECT_EQ(&fonts.FaceFor(character), &fonts.Primary());
    EXPECT_EQ(Shown(Literal("Ур. 2 · café")).MissingGlyphs(), U"");
}

// The upright Cyrillic face sets guillemets and an ellipsis as wide as a Korean syllable, half as wide again as its
// letters; in a Russian text they are the size of its letters.
TEST_F(TextTest, QuotesAndEllipsesInARussianTextAreTheSizeOfItsLetters) {
    // The same text as the one shaped below, but in code points, so that a glyph's cluster can
    // index it. The two must be changed together.
    constexpr std::u32string_view kCharacters = U"Кафе «Вершина» „да“…";
    Fonts& fonts = Service<Fonts>();
    for (const Font font : {Font::Default, Font::Russian}) {
        fonts.Use(font);
        const ShapedText shaped("Кафе «Вершина» „да“…", fonts);
        float letter = 0;
        for (const ShapedText::Glyph& glyph : shaped.Glyphs())
            if (kCharacters[glyph.cluster] == U'В')
                letter = glyph.advance;
        // Had В not been found, the measure would be 0 and the bounds below would mean nothing.
        ASSERT_GT(letter, 0);
        for (const ShapedText::Glyph& glyph : shaped.Glyphs()) {
            const char32_t character = kCharacters[glyph.cluster];
            // The limit of 1.25 lies between a mark as wide as the letter and one half as wide
            // again, which must fail.
            if (std::u32string_view(U"«»„“…").find(character) != std::u32string_view::npos)
                EXPECT_LT(glyph.advance, letter * 1.25f) << static_cast<std::uint32_t>(character);
        }
        EXPECT_EQ(shaped.Missing(), U"");
    }
}

// The figures, signs and Latin letters of a text take the face of its letters, wherever the rounded one lacks them.
TEST_F(TextTest, ATextOfAnotherScriptReadsInOneFaceAndAmountsStayRounded) {
    const struct {
        Font font;
        const char* text;
    } cases[] = {
        {Font::Default, "Ёжик: 2 × 40 Lv"},           {Font::Russian, "0 за гостя, Ур. 2"},
        {Font::SimplifiedChinese, "收益 6分钟 Lv.2"}, {Font::TraditionalChinese, "等級 12,5萬"},
        {Font::Japanese, "レベル2 (+60秒)"},          {Font::Korean, "수익 6분치 ×3"},
    };
    Fonts& fonts = Service<Fonts>();
    for (const auto& c : cases) {
        fonts.Use(c.font);
        const ShapedText shaped(c.text, fonts);
        std::set<const FontFace*> faces;
        // A space draws nothing, so its face can't be seen and doesn't count.
        for (const ShapedText::Glyph& glyph : shaped.Glyphs())
            if (!glyph.blank)
                faces.insert(glyph.face);
        EXPECT_EQ(faces.size(), 1U) << c.text;
        EXPECT_EQ(shaped.Missing(), U"") << c.text;
        // An amount has no letters to follow, so it keeps the primary face in each of these fonts.
        const ShapedText amount("12,5 +3", fonts);
        EXPECT_EQ(amount.Glyphs().front().face, &fonts.Primary()) << c.text;
    }
}

TEST_F(TextTest, GlyphsAreRasterisedOnlyWhenDrawnAndOnlyOnce) {
    Text& text = Shown(Literal("abba ab"));
    // Measuring and a whole frame both need the text laid out, yet neither may put a glyph into
    // the atlas.
    text.Overflows();
    Step();
    EXPECT_EQ(Service<GlyphAtlas>().GlyphCount(), 0U);

    DrawList list;
    text.GetObject().GetInParents<ScreenCanvas>()->Draw(list);
    // Two different letters make two glyphs, however often they recur. The six letters give four
    // vertices each, 24 in all, and the space gives none.
    EXPECT_EQ(Service<GlyphAtlas>().GlyphCount(), 2U);
    EXPECT_EQ(list.Vertices().size(), 6U * 4);
}

} // namespace

/*
 * Checks UTF-8 decoding, the placing of glyphs by layoutText, the quads of a Text widget and the
 * errors for unusable font data, all without a scene or window. Glyph sizes depend on the font, so
 * expected positions are worked out from the layout's own line widths and height and the font's
 * ascent.
 */
#include <gtest/gtest.h>

#include "engine/core/ContentError.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/Utf8.h"

using namespace engine;

namespace {
// A reference cannot stand for a missing font, so this throws, and gtest reports that as a failure
// of the test that asked.
const Font& font() {
    GlyphAtlas* atlas = Fonts::atlas(false);
    if (!atlas) throw ContentError("DejaVu Sans is not installed");
    return atlas->font();
}
constexpr Rect kBox{100, 100, 400, 200};
}  // namespace

TEST(Utf8, DecodesAndReplacesBrokenSequences) {
    EXPECT_EQ(decodeUtf8("A\xC3\xA9\xE2\x82\xAC"), (std::u32string{U'A', U'\u00E9', U'\u20AC'}));
    // C3 opens a two-byte character whose second byte is missing, and FF in the next line can
    // never open one. Each gives a single U+FFFD, and the y after it is kept.
    EXPECT_EQ(decodeUtf8("x\xC3"), (std::u32string{U'x', 0xFFFD}));
    EXPECT_EQ(decodeUtf8("\xFFy"), (std::u32string{0xFFFD, U'y'}));
}

TEST(TextLayout, LinesBreakAtNewlinesAndAlignInTheirBox) {
    const TextStyle style{20, TextAlignment::MiddleCenter, 1, false};
    const auto layout = layoutText(font(), "Change Neon Light\nfor\n$5000", kBox, style);
    ASSERT_EQ(layout.lineWidths.size(), 3u);
    EXPECT_GT(layout.lineWidths[0], layout.lineWidths[1]);
    // Spaces have glyph entries and the newline has none, so the 17 characters of the first line
    // take indices 0 to 16.
    const PlacedGlyph& f = layout.glyphs[17];  // the "f" of "for", first of the second line
    EXPECT_EQ(f.codepoint, U'f');
    EXPECT_NEAR(f.x, kBox.x + (kBox.width - layout.lineWidths[1]) / 2, 1e-3);
    const float middle = kBox.y + kBox.height / 2;
    // The baseline less the ascent is the top of the text, which lies half the text's height above
    // the box's middle at y = 200.
    EXPECT_NEAR(layout.glyphs.front().baseline - font().ascent(20), middle - layout.height / 2, 1e-3);
}

TEST(TextLayout, AlignmentTableOfCorners) {
    struct Case {
        TextAlignment alignment;
        float x, top;  // as fractions of the free space
    };
    // A fraction of 1 puts all the free space before the text: LowerRight ends its line at x =
    // 500.
    for (Case c : {Case{TextAlignment::UpperLeft, 0, 0}, Case{TextAlignment::LowerRight, 1, 1},
                   Case{TextAlignment::MiddleLeft, 0, 0.5f}, Case{TextAlignment::UpperRight, 1, 0}}) {
        const auto layout = layoutText(font(), "Go", kBox, {30, c.alignment, 1, false});
        EXPECT_NEAR(layout.glyphs[0].x, kBox.x + (kBox.width - layout.lineWidths[0]) * c.x, 1e-3);
        EXPECT_NEAR(layout.glyphs[0].baseline - font().ascent(30), kBox.y + (kBox.height - layout.height) * c.top, 1e-3);
    }
}

TEST(TextLayout, WrappingBreaksAtSpacesButKeepsLongWordsWhole) {
    const TextStyle style{20, TextAlignment::UpperLeft, 1, true};
    const auto layout = layoutText(font(), "one two three four five six", {0, 0, 120, 300}, style);
    EXPECT_GT(layout.lineWidths.size(), 1u);
    for (float w : layout.lineWidths) EXPECT_LE(w, 120);
    // This word is wider than the box and has no space to break at, so it runs over the edge on
    // one line.
    const auto word = layoutText(font(), "Supercalifragilistic", {0, 0, 50, 300}, style);
    EXPECT_EQ(word.lineWidths.size(), 1u);
}

TEST(TextWidget, DrawsOneQuadPerVisibleGlyphFromTheAtlas) {
    Text text;
    text.text = "A B";
    text.fontSize = 20;
    UiDrawList list;
    text.draw(list, {kBox, 2, 1, 0, {}});
    ASSERT_EQ(list.runs().size(), 1u);
    // The text is not bold, so its glyphs come from the regular atlas, and sharing that one
    // texture keeps them in one run.
    EXPECT_EQ(list.runs()[0].texture, Fonts::atlas(false));
    EXPECT_EQ(list.vertices().size(), 12u);  // the space has no quad
}

TEST(Fonts, AFileThatIsNotAFontGivesAClearError) {
    // The three cases are a missing file, a file that exists but is no font, and data too short to
    // read.
    EXPECT_THROW(Font::load("/nonexistent/font.ttf"), ContentError);
    EXPECT_THROW(Font::load(LANEWAY_ASSET_DIR "/../CMakeLists.txt"), ContentError);
    EXPECT_THROW(Font::fromBytes("tiny", "a 4-byte file"), ContentError) << "too short to hold a font's header";
}

/*
 * Turns a string into textured quads, or into a width, by running layoutText with the font of the
 * regular or bold glyph atlas. Drawing then looks up each placed glyph in that atlas and adds one
 * quad for it.
 */
#include "engine/ui/TextDrawing.h"

#include <cmath>

#include "engine/ui/Fonts.h"

namespace engine {

void addText(UiDrawList& out, std::string_view utf8, const Rect& box, const TextStyle& style, bool bold, Color color) {
    GlyphAtlas* atlas = Fonts::atlas(bold);
    const int pixelSize = static_cast<int>(std::lround(style.pixelSize));
    if (!atlas || utf8.empty() || pixelSize <= 0) return;
    // The layout must use the same whole size as the atlas glyphs, or the spacing would not match
    // the pictures.
    TextStyle whole = style;
    whole.pixelSize = static_cast<float>(pixelSize);
    const TextLayoutResult layout = layoutText(atlas->font(), utf8, box, whole);
    for (const PlacedGlyph& placed : layout.glyphs) {
        const AtlasGlyph& g = atlas->glyph(placed.codepoint, pixelSize);
        // A glyph without a picture adds no quad; the layout has already counted its advance.
        if (g.width <= 0) continue;
        // Whole pixels keep small glyphs sharp.
        const Rect quad{std::round(placed.x + g.offsetX), std::round(placed.baseline + g.offsetY), g.width, g.height};
        out.addRect(quad, g.uv, color, atlas);
    }
}

float textWidth(std::string_view utf8, float pixelSize, bool bold) {
    GlyphAtlas* atlas = Fonts::atlas(bold);
    if (!atlas || utf8.empty()) return 0;
    // The size is used as given, while addText rounds it, so the two agree for whole sizes.
    // Wrapping is off, so the box cannot break the line.
    const TextStyle line{pixelSize, TextAlignment::UpperLeft, 1, false};
    const TextLayoutResult layout = layoutText(atlas->font(), utf8, {0, 0, 1e6f, 1e6f}, line);
    // Only the first line counts: "ab\ncd" gives the width of "ab".
    return layout.lineWidths.empty() ? 0 : layout.lineWidths.front();
}

}  // namespace engine

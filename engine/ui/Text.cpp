#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/FieldCodec.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

LANEWAY_ENUM(TextAlignment, {{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3},
                             {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7},
                             {"LowerRight", 8}});

LANEWAY_COMPONENT(Text) {
    t.inherits<Graphic>();
    t.field("text", &Text::text);
    t.field("fontSize", &Text::fontSize);
    t.field("bold", &Text::bold);
    t.field("alignment", &Text::alignment);
    t.field("lineSpacing", &Text::lineSpacing);
    t.field("wrap", &Text::wrap);
    t.operation("SetText", &Text::SetText);
}

void Text::draw(UiDrawList& out, const UiDrawContext& c) const {
    GlyphAtlas* atlas = Fonts::atlas(bold);
    const int pixelSize = static_cast<int>(std::lround(fontSize * c.scale));
    if (!atlas || text.empty() || pixelSize <= 0) return;
    const TextStyle style{static_cast<float>(pixelSize), alignment, lineSpacing, wrap};
    const TextLayoutResult layout = layoutText(atlas->font(), text, c.rect, style);
    const Color tinted = drawColor(c.alpha);
    for (const PlacedGlyph& placed : layout.glyphs) {
        const AtlasGlyph& g = atlas->glyph(placed.codepoint, pixelSize);
        if (g.width <= 0) continue;
        // Whole pixels keep small glyphs sharp.
        const Rect quad{std::round(placed.x + g.offsetX), std::round(placed.baseline + g.offsetY), g.width, g.height};
        out.addRect(quad, g.uv, tinted, atlas);
    }
}

}  // namespace engine

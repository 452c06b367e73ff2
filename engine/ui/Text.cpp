/*
 * Registers the label's fields by name and draws it by handing its settings to addText, which does
 * the layout and the quads.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/FieldCodec.h"
#include "engine/ui/TextDrawing.h"

namespace engine {

// The numbers are row times 3 plus column, which horizontalFraction and verticalFraction take
// apart again: MiddleRight is 5, so column 2 and row 1.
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
    // Canvas units become whole pixels here: size 24 at scale 1.3 is 31.2, drawn at 31.
    const TextStyle style{std::round(fontSize * c.scale), alignment, lineSpacing, wrap};
    addText(out, text, c.rect, style, bold, drawColor(c.alpha));
}

}  // namespace engine

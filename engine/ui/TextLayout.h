#pragma once
// Places the glyphs of a text in a rectangle: lines break at "\n" and, when wrapping, at the last
// space that keeps a line inside the width (a single word that is too long stays whole). Each line is
// aligned on its own; the block of lines is aligned vertically.
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextAlignment.h"

namespace engine {

struct PlacedGlyph {
    char32_t codepoint = 0;
    float x = 0;         // pen position
    float baseline = 0;
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    std::vector<float> lineWidths;
    float height = 0;
};

struct TextStyle {
    float pixelSize = 16;
    TextAlignment alignment = TextAlignment::UpperLeft;
    float lineSpacing = 1;
    bool wrap = true;
};

TextLayoutResult layoutText(const Font& font, std::string_view utf8, const Rect& box, const TextStyle& style);

}  // namespace engine

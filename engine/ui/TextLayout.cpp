/*
 * Turns UTF-8 text into glyph positions in three stages: decoding, breaking into lines, then
 * placing each line by its measured width. Wrapping and alignment share lineWidth, and the placing
 * loop repeats its sums to move the pen. The two must stay alike, or centred and right-aligned
 * lines would drift from their edges.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Utf8.h"

namespace engine {
namespace {

using Line = std::u32string;

// Kerning applies between neighbours only, so the last glyph adds just its advance.
float lineWidth(const Font& font, const Line& line, float size) {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        width += font.advance(line[i], size);
        if (i + 1 < line.size()) width += font.kerning(line[i], line[i + 1], size);
    }
    return width;
}

// Splits one paragraph at spaces so that each piece fits, keeping over-long words whole.
void wrapParagraph(const Font& font, const Line& paragraph, float size, float maxWidth, std::vector<Line>& out) {
    Line current;
    std::size_t start = 0;
    // Start may equal the size, where substr gives an empty word. An empty paragraph therefore
    // still yields one blank line, and a trailing space is kept.
    while (start <= paragraph.size()) {
        std::size_t space = paragraph.find(U' ', start);
        Line word = paragraph.substr(start, space == Line::npos ? Line::npos : space - start);
        Line candidate = current.empty() ? word : current + U' ' + word;
        // With two words 40 wide, a space of 10, no kerning and maxWidth 80, the candidate is 90,
        // so the first word is pushed and the second starts a new line. The empty check stops an
        // over-long first word from pushing a blank line before it.
        if (!current.empty() && lineWidth(font, candidate, size) > maxWidth) {
            out.push_back(current);
            current = word;
        } else {
            current = candidate;
        }
        if (space == Line::npos) break;
        start = space + 1;
    }
    out.push_back(current);
}

// Returns at least one line, even for empty text, and "a\n" gives two. The line count minus one in
// layoutText relies on this, as an unsigned zero would wrap round.
std::vector<Line> breakLines(const Font& font, const std::u32string& text, const Rect& box, const TextStyle& style) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(U'\n', start);
        Line paragraph = text.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start);
        if (style.wrap) wrapParagraph(font, paragraph, style.pixelSize, box.width, lines);
        else lines.push_back(paragraph);
        if (end == std::u32string::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace

TextLayoutResult layoutText(const Font& font, std::string_view utf8, const Rect& box, const TextStyle& style) {
    TextLayoutResult result;
    const float size = style.pixelSize;
    const std::vector<Line> lines = breakLines(font, decodeUtf8(utf8), box, style);
    const float step = font.lineHeight(size) * style.lineSpacing;
    // The line step counts only between baselines: two lines with step 20, ascent 15 and descent
    // -5 are 40 high.
    result.height = step * static_cast<float>(lines.size() - 1) + font.ascent(size) - font.descent(size);
    // In a box 100 high, a middle-aligned block of 40 starts 30 down. A block taller than the box
    // makes the difference negative and sticks out equally above and below.
    const float top = box.y + (box.height - result.height) * verticalFraction(style.alignment);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        const float width = lineWidth(font, line, size);
        result.lineWidths.push_back(width);
        float x = box.x + (box.width - width) * horizontalFraction(style.alignment);
        const float baseline = top + font.ascent(size) + step * static_cast<float>(n);
        for (std::size_t i = 0; i < line.size(); ++i) {
            result.glyphs.push_back({line[i], x, baseline});
            x += font.advance(line[i], size);
            if (i + 1 < line.size()) x += font.kerning(line[i], line[i + 1], size);
        }
    }
    return result;
}

}  // namespace engine

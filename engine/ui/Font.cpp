/*
 * Wraps stb_truetype: load() reads a file and hands its bytes to fromBytes(), which sets up the
 * font that the metric and bitmap methods query. Those methods take an em size in pixels and
 * multiply the font's own units by scale(), so nothing is cached per size.
 */
#include "engine/ui/Font.h"

#include "engine/core/ContentError.h"
#include "engine/core/WholeFile.h"

namespace engine {

std::shared_ptr<Font> Font::load(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = readWholeFile(file);
    if (!bytes) throw ContentError(file.string() + ": cannot open the font");
    return fromBytes(*bytes, file.string());
}

std::shared_ptr<Font> Font::fromBytes(const std::string& bytes, const std::string& source) {
    std::shared_ptr<Font> font(new Font());
    // info_ keeps pointing into these bytes instead of copying them, so data_ must stay unchanged
    // for as long as the font lives.
    font->data_.assign(bytes.begin(), bytes.end());
    // stb_truetype is not told the length of the data, so anything too short for the 12-byte
    // header is turned away before it looks.
    const int offset = font->data_.size() < 12 ? -1 : stbtt_GetFontOffsetForIndex(font->data_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&font->info_, font->data_.data(), offset))
        throw ContentError(source + ": not a TrueType font");
    stbtt_GetFontVMetrics(&font->info_, &font->ascent_, &font->descent_, &font->lineGap_);
    return font;
}

// descent_ is normally negative, hence the subtraction: ascent 800, descent -200 and gap 90 make
// 1090 font units.
float Font::lineHeight(float pixelSize) const {
    return static_cast<float>(ascent_ - descent_ + lineGap_) * scale(pixelSize);
}

float Font::advance(char32_t codepoint, float pixelSize) const {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info_, static_cast<int>(codepoint), &advance, &bearing);
    return static_cast<float>(advance) * scale(pixelSize);
}

float Font::kerning(char32_t left, char32_t right, float pixelSize) const {
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&info_, static_cast<int>(left), static_cast<int>(right))) *
           scale(pixelSize);
}

GlyphBitmap Font::render(char32_t codepoint, float pixelSize) const {
    GlyphBitmap glyph;
    const float s = scale(pixelSize);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBox(&info_, static_cast<int>(codepoint), s, s, &x0, &y0, &x1, &y1);
    glyph.width = x1 - x0;
    glyph.height = y1 - y0;
    glyph.offsetX = x0;
    glyph.offsetY = y0;
    // A blank glyph such as a space has an empty box: it returns without coverage, and its width
    // on the line comes from advance().
    if (glyph.width <= 0 || glyph.height <= 0) return glyph;
    glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
    stbtt_MakeCodepointBitmap(&info_, glyph.coverage.data(), glyph.width, glyph.height, glyph.width, s, s,
                              static_cast<int>(codepoint));
    return glyph;
}

}  // namespace engine

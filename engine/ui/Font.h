#pragma once
// A TrueType font read with stb_truetype: metrics for laying out text and glyph coverage bitmaps.
// Sizes are em sizes in pixels.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <stb_truetype.h>

namespace engine {

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int offsetX = 0;  // from the pen position to the bitmap's left edge
    int offsetY = 0;  // from the baseline to the bitmap's top edge (negative: above)
    std::vector<std::uint8_t> coverage;
};

class Font {
public:
    // Throws ContentError when the file is missing or is not a font.
    static std::shared_ptr<Font> load(const std::filesystem::path& file);
    // A font from bytes already read; throws ContentError naming source when they are not a font.
    static std::shared_ptr<Font> fromBytes(const std::string& bytes, const std::string& source);

    float ascent(float pixelSize) const { return static_cast<float>(ascent_) * scale(pixelSize); }
    float descent(float pixelSize) const { return static_cast<float>(descent_) * scale(pixelSize); }
    float lineHeight(float pixelSize) const;
    float advance(char32_t codepoint, float pixelSize) const;
    float kerning(char32_t left, char32_t right, float pixelSize) const;
    GlyphBitmap render(char32_t codepoint, float pixelSize) const;

private:
    Font() = default;
    float scale(float pixelSize) const { return stbtt_ScaleForMappingEmToPixels(&info_, pixelSize); }

    std::vector<unsigned char> data_;
    stbtt_fontinfo info_{};
    int ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

}  // namespace engine

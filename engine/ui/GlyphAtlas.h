#pragma once
// Glyph bitmaps of one font packed into one coverage texture, in rows, as text asks for them. When the
// texture is full it starts again empty (a new version), which only costs re-rendering the glyphs.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiTextureSource.h"

namespace engine {

struct AtlasGlyph {
    Rect uv;            // in the atlas, 0..1
    float width = 0;    // pixels
    float height = 0;
    float offsetX = 0;  // from the pen position
    float offsetY = 0;  // from the baseline, negative above it
};

class GlyphAtlas : public UiTextureSource {
public:
    static constexpr int kSize = 1024;

    explicit GlyphAtlas(std::shared_ptr<const Font> font);

    const Font& font() const { return *font_; }
    // Pixel sizes are whole numbers, so each size is rendered once.
    const AtlasGlyph& glyph(char32_t codepoint, int pixelSize);

    int width() const override { return kSize; }
    int height() const override { return kSize; }
    int channels() const override { return 1; }
    const std::uint8_t* pixels() const override { return pixels_.data(); }

private:
    AtlasGlyph pack(const GlyphBitmap& bitmap);
    void startOver();

    std::shared_ptr<const Font> font_;
    std::vector<std::uint8_t> pixels_;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
};

}  // namespace engine

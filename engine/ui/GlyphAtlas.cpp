/*
 * Caches rendered glyphs in one square texture. glyph() answers from the map or has the font
 * render the bitmap, and pack() copies it in at the pen, which moves right along a row and then
 * down to the next.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>

namespace engine {
namespace {
constexpr int kPadding = 1;  // keeps neighbours from bleeding in under linear filtering
}

GlyphAtlas::GlyphAtlas(std::shared_ptr<const Font> font)
    : font_(std::move(font)), pixels_(static_cast<std::size_t>(kSize) * kSize, 0) {}

// The key holds the size in its upper 32 bits and the codepoint in the lower. The returned
// reference, and texture coordinates taken from it, hold until a later call fills the texture and
// starts over.
const AtlasGlyph& GlyphAtlas::glyph(char32_t codepoint, int pixelSize) {
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | codepoint;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    return glyphs_[key] = pack(font_->render(codepoint, static_cast<float>(pixelSize)));
}

void GlyphAtlas::startOver() {
    std::fill(pixels_.begin(), pixels_.end(), 0);
    glyphs_.clear();
    penX_ = penY_ = kPadding;
    rowHeight_ = 0;
}

AtlasGlyph GlyphAtlas::pack(const GlyphBitmap& bitmap) {
    AtlasGlyph placed;
    placed.offsetX = static_cast<float>(bitmap.offsetX);
    placed.offsetY = static_cast<float>(bitmap.offsetY);
    const int w = std::min(bitmap.width, kSize - 2 * kPadding), h = std::min(bitmap.height, kSize - 2 * kPadding);
    if (w <= 0 || h <= 0) return placed;
    // With the pen at 1000, a glyph 30 wide would need 1031 of 1024 pixels, so it opens a new row
    // below the tallest glyph of this one.
    if (penX_ + w + kPadding > kSize) {
        penX_ = kPadding;
        penY_ += rowHeight_ + kPadding;
        rowHeight_ = 0;
    }
    if (penY_ + h + kPadding > kSize) startOver();
    for (int row = 0; row < h; ++row)
        std::copy_n(bitmap.coverage.begin() + static_cast<long>(row) * bitmap.width, w,
                    pixels_.begin() + static_cast<long>(penY_ + row) * kSize + penX_);
    const float size = static_cast<float>(kSize);
    placed.uv = {penX_ / size, penY_ / size, w / size, h / size};
    placed.width = static_cast<float>(w);
    placed.height = static_cast<float>(h);
    penX_ += w + kPadding;
    rowHeight_ = std::max(rowHeight_, h);
    pixelsChanged();
    return placed;
}

}  // namespace engine

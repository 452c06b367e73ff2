/*
 * Draws a level as a row of equal rectangles. setValue stores the level clamped to 0..1; draw
 * splits the widget's width into segments, asks segmentColor for the shade of each and fades it by
 * the context's alpha and the tint's.
 */
#include "engine/ui/LevelBar.h"

#include <algorithm>

#include "engine/core/FieldCodec.h"
#include "engine/math/MathUtil.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

struct LevelBarFields {
    static constexpr float LevelBar::*value = &LevelBar::value_;
};

LANEWAY_COMPONENT(LevelBar) {
    t.inherits<Graphic>();
    t.field("segments", &LevelBar::segments);
    t.field("gap", &LevelBar::gap);
    t.field("cornerRadius", &LevelBar::cornerRadius);
    t.field("warnFrom", &LevelBar::warnFrom);
    t.field("warnColor", &LevelBar::warnColor);
    t.field("emptyColor", &LevelBar::emptyColor);
    t.field("value", LevelBarFields::value);
    t.operation("SetValue", &LevelBar::setValue);
}

void LevelBar::setValue(float value) { value_ = clamp01(value); }

// With 10 segments and a value of 0.5, segment 4 has its middle at 0.45 and is lit, while segment
// 5 at 0.55 stays empty.
Color LevelBar::segmentColor(int i) const {
    const float n = static_cast<float>(std::max(1, segments));
    // A segment is lit once the value covers its middle.
    if ((static_cast<float>(i) + 0.5f) / n > value_) return emptyColor;
    // The small tolerance keeps a segment that starts right at warnFrom in the zone despite
    // rounding.
    const bool inWarnZone = static_cast<float>(i) / n >= warnFrom - 1e-4f;
    return inWarnZone || warning() ? warnColor : color;
}

void LevelBar::draw(UiDrawList& out, const UiDrawContext& c) const {
    const int n = std::max(1, segments);
    const float gapPixels = gap * c.scale;
    // n segments have n - 1 gaps: 205 pixels with 16 segments and 3-pixel gaps leave (205 - 45) /
    // 16 = 10 each.
    const float width = (c.rect.width - gapPixels * static_cast<float>(n - 1)) / static_cast<float>(n);
    if (width <= 0 || c.rect.height <= 0) return;
    const float alpha = c.alpha * tint().a;
    for (int i = 0; i < n; ++i) {
        Color shade = segmentColor(i);
        shade.a *= alpha;
        const Rect segment{c.rect.x + static_cast<float>(i) * (width + gapPixels), c.rect.y, width, c.rect.height};
        out.addRect(segment, {0, 0, 1, 1}, shade, nullptr, {cornerRadius * c.scale, 0, 0, {}});
    }
}

}  // namespace engine

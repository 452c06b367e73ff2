#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldCodec.h"

namespace engine {

LANEWAY_COMPONENT(Canvas) {
    t.field("referenceSize", &Canvas::referenceSize);
    t.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    t.field("sortOrder", &Canvas::sortOrder);
    t.field("fitReference", &Canvas::fitReference);
}

float Canvas::scaleFor(Vector2 screen) const {
    if (referenceSize.x <= 0 || referenceSize.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    if (fitReference) return std::min(screen.x / referenceSize.x, screen.y / referenceSize.y);
    const float widthRatio = std::log2(screen.x / referenceSize.x);
    const float heightRatio = std::log2(screen.y / referenceSize.y);
    return std::exp2(lerp(widthRatio, heightRatio, matchWidthOrHeight));
}

Rect Canvas::rectFor(Vector2 screen) const {
    if (!fitReference || referenceSize.x <= 0 || referenceSize.y <= 0) return {0, 0, screen.x, screen.y};
    const Vector2 size = referenceSize * scaleFor(screen);
    return {(screen.x - size.x) * 0.5f, (screen.y - size.y) * 0.5f, size.x, size.y};
}

}  // namespace engine

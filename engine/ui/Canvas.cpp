#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldCodec.h"

namespace engine {

LANEWAY_COMPONENT(Canvas) {
    t.field("referenceSize", &Canvas::referenceSize);
    t.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    t.field("sortOrder", &Canvas::sortOrder);
    t.field("fitSafeArea", &Canvas::fitSafeArea);
}

Rect Canvas::layoutRect(Vector2 screen, const SafeAreaInsets& insets) const {
    if (!fitSafeArea) return screenRect(screen);
    // Margins wider than the window leave a sliver, never a negative size.
    const float width = std::max(1.0f, screen.x - insets.left - insets.right);
    const float height = std::max(1.0f, screen.y - insets.top - insets.bottom);
    return {insets.left, insets.top, width, height};
}

float Canvas::scaleFor(Vector2 screen) const {
    if (referenceSize.x <= 0 || referenceSize.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const float widthRatio = std::log2(screen.x / referenceSize.x);
    const float heightRatio = std::log2(screen.y / referenceSize.y);
    return std::exp2(lerp(widthRatio, heightRatio, matchWidthOrHeight));
}

}  // namespace engine

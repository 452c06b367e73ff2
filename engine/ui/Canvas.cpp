/*
 * Computes the canvas scale and the rectangle its children occupy. rectFor first takes the window
 * or its safe part, then, when fitting the reference, centres the scaled reference area in it
 * using scaleFor.
 */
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
    t.field("fitSafeArea", &Canvas::fitSafeArea);
}

namespace {
// Margins wider than the window leave a sliver, never a negative size.
Rect safeRect(Vector2 screen, const SafeAreaInsets& insets) {
    const float width = std::max(1.0f, screen.x - insets.left - insets.right);
    const float height = std::max(1.0f, screen.y - insets.top - insets.bottom);
    return {insets.left, insets.top, width, height};
}
}  // namespace

float Canvas::scaleFor(Vector2 area) const {
    // Keeps zero and negative sizes out of the divisions and logarithms below.
    if (referenceSize.x <= 0 || referenceSize.y <= 0 || area.x <= 0 || area.y <= 0) return 1;
    if (fitReference) return std::min(area.x / referenceSize.x, area.y / referenceSize.y);
    const float widthRatio = std::log2(area.x / referenceSize.x);
    const float heightRatio = std::log2(area.y / referenceSize.y);
    // Blending the logarithms makes opposite ratios cancel: 2 and 0.5 at a match of 0.5 give 1,
    // where a plain average would give 1.25.
    return std::exp2(lerp(widthRatio, heightRatio, matchWidthOrHeight));
}

Rect Canvas::rectFor(Vector2 screen, const SafeAreaInsets& insets) const {
    const Rect area = fitSafeArea ? safeRect(screen, insets) : Rect{0, 0, screen.x, screen.y};
    if (!fitReference || referenceSize.x <= 0 || referenceSize.y <= 0) return area;
    const Vector2 size = referenceSize * scaleFor({area.width, area.height});
    // A 1920 x 1440 area with a 1280 x 720 reference scales by 1.5 to 1920 x 1080, leaving 180
    // pixels above and below.
    return {area.x + (area.width - size.x) * 0.5f, area.y + (area.height - size.y) * 0.5f, size.x, size.y};
}

}  // namespace engine

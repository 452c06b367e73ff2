/*
 * Reduces discs, strokes and spokes to a single rounded rectangle each, relying on a corner radius
 * of half the side to make round shapes. A spoke is worked out as a stroke, and a stroke as a
 * turned bar.
 */
#include "engine/ui/UiStrokes.h"

#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine {

void addDisc(UiDrawList& out, Vector2 centre, float radius, Color color, float softness) {
    out.addRect({centre.x - radius, centre.y - radius, radius * 2, radius * 2}, {0, 0, 1, 1}, color, nullptr,
                {radius, softness, 0, centre});
}

void addStroke(UiDrawList& out, Vector2 from, Vector2 to, float thickness, Color color) {
    const Vector2 d = to - from;
    // Half a thickness is added at each end, so the round caps centre on the end points. From (0,
    // 0) to (30, 40) with thickness 10, the bar is 60 long, centred on (15, 20) and turned about
    // 53 degrees. Equal end points leave a dot.
    const float length = d.length() + thickness;
    const Vector2 mid = (from + to) * 0.5f;
    // A horizontal bar through the midpoint, turned onto the segment (y down: atan2 gives clockwise).
    const float degrees = std::atan2(d.y, d.x) / kDeg2Rad;
    out.addRect({mid.x - length * 0.5f, mid.y - thickness * 0.5f, length, thickness}, {0, 0, 1, 1}, color, nullptr,
                {thickness * 0.5f, 0, degrees, mid});
}

void addSpoke(UiDrawList& out, Vector2 centre, float degrees, float inner, float outer, float thickness, Color color) {
    const float radians = degrees * kDeg2Rad;
    // With y down, 0 degrees gives (0, -1), straight up, and 90 gives (1, 0), to the right.
    const Vector2 direction{std::sin(radians), -std::cos(radians)};
    addStroke(out, centre + direction * inner, centre + direction * outer, thickness, color);
}

}  // namespace engine

/*
 * Registers the placement fields and computes a widget's pixel rectangle from its parent's, which
 * must therefore be placed first.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/FieldCodec.h"

namespace engine {

LANEWAY_COMPONENT(RectTransform) {
    t.field("anchorMin", &RectTransform::anchorMin);
    t.field("anchorMax", &RectTransform::anchorMax);
    t.field("pivot", &RectTransform::pivot);
    t.field("position", &RectTransform::position);
    t.field("size", &RectTransform::size);
    t.field("rotation", &RectTransform::rotation);
}

// Anchors scale with the parent, while size and position scale with the canvas. In a parent 800
// wide at x 0, with anchors and pivot at 0.5, size 100, position 10 and scale 2, the width is 200,
// the pivot sits at 420 and the left edge at 320.
Rect RectTransform::place(const Rect& parent, float scale) const {
    const Vector2 boxMin{parent.x + parent.width * anchorMin.x, parent.y + parent.height * anchorMin.y};
    const Vector2 boxMax{parent.x + parent.width * anchorMax.x, parent.y + parent.height * anchorMax.y};
    const float width = boxMax.x - boxMin.x + size.x * scale;
    const float height = boxMax.y - boxMin.y + size.y * scale;
    const Vector2 reference{boxMin.x + (boxMax.x - boxMin.x) * pivot.x, boxMin.y + (boxMax.y - boxMin.y) * pivot.y};
    const Vector2 pivotAt = reference + position * scale;
    return {pivotAt.x - width * pivot.x, pivotAt.y - height * pivot.y, width, height};
}

}  // namespace engine

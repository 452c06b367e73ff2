/*
 * Computes a widget's final colour; only alpha is clamped to 0..1, after the groups' alpha is
 * multiplied in.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/FieldCodec.h"

namespace engine {

LANEWAY_COMPONENT(Graphic) {
    t.field("color", &Graphic::color);
    t.field("raycastTarget", &Graphic::raycastTarget);
}

Color Graphic::drawColor(float groupAlpha) const {
    Color c = color * tint_;
    c.a = clamp01(c.a * groupAlpha);
    return c;
}

}  // namespace engine

#pragma once
// Round dots and straight strokes built from the draw list's rounded rectangles: the pieces that
// gauges and maps are drawn with. All lengths are window pixels.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

void addDisc(UiDrawList& out, Vector2 centre, float radius, Color color, float softness = 0);
// A stroke with round ends from one point to another.
void addStroke(UiDrawList& out, Vector2 from, Vector2 to, float thickness, Color color);
// A stroke that starts `inner` from the centre and ends `outer` from it, pointing `degrees` clockwise
// from straight up: dial ticks and needles.
void addSpoke(UiDrawList& out, Vector2 centre, float degrees, float inner, float outer, float thickness, Color color);

}  // namespace engine

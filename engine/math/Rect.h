#pragma once
// An axis-aligned rectangle from its minimum corner (x, y) and size, for screen and UI space.
#include "engine/math/Vector2.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Half-open: the minimum edges are inside, the maximum edges are not, so tiled rects never
    // both claim a point.
    bool contains(Vector2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }

    bool operator==(const Rect&) const = default;
};

}  // namespace engine

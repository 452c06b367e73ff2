#include "engine/ui/UiDrawList.h"

#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine {

void UiDrawList::addRect(const Rect& r, const Rect& uv, Color color, const UiTextureSource* texture, float rotation,
                         Vector2 pivot) {
    std::array<Vector2, 4> corners{Vector2{r.x, r.y}, Vector2{r.xMax(), r.y}, Vector2{r.xMax(), r.yMax()},
                                   Vector2{r.x, r.yMax()}};
    if (rotation != 0) {
        // y points down, so a positive angle turns clockwise on the screen.
        const float c = std::cos(rotation * kDeg2Rad), s = std::sin(rotation * kDeg2Rad);
        for (Vector2& p : corners) {
            const Vector2 d = p - pivot;
            p = pivot + Vector2{d.x * c - d.y * s, d.x * s + d.y * c};
        }
    }
    addQuad(corners, uv, color, texture);
}

void UiDrawList::addQuad(const std::array<Vector2, 4>& p, const Rect& uv, Color color, const UiTextureSource* texture) {
    if (runs_.empty() || runs_.back().texture != texture)
        runs_.push_back({texture, static_cast<int>(vertices_.size()), 0});
    const Vector2 t[4] = {{uv.x, uv.y}, {uv.xMax(), uv.y}, {uv.xMax(), uv.yMax()}, {uv.x, uv.yMax()}};
    for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back({p[i], t[i], color});
    runs_.back().vertexCount += 6;
}

void UiDrawList::clear() {
    vertices_.clear();
    runs_.clear();
}

}  // namespace engine

#include "engine/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"

namespace engine {

namespace {

// Turns p about the pivot; y points down, so a positive angle turns clockwise on the screen.
struct Turn {
    Vector2 pivot;
    float cos = 1, sin = 0;
    Vector2 operator()(Vector2 p) const {
        const Vector2 d = p - pivot;
        return pivot + Vector2{d.x * cos - d.y * sin, d.x * sin + d.y * cos};
    }
};

}  // namespace

void UiDrawList::addRect(const Rect& r, const Rect& uv, Color color, const UiTextureSource* texture,
                         const UiQuadShape& shape) {
    if (r.width <= 0 || r.height <= 0) return;
    appendRun(texture);
    const Vector2 half{r.width * 0.5f, r.height * 0.5f};
    const float radius = std::clamp(shape.cornerRadius, 0.0f, std::min(half.x, half.y));
    const float softness = std::max(shape.softness, 0.0f);
    const float grow = 1 + softness * 0.5f;
    const Turn turn{shape.pivot, std::cos(shape.rotation * kDeg2Rad), std::sin(shape.rotation * kDeg2Rad)};
    const Vector2 centre = r.center();
    // Corners of the grown quad as signs from the centre, in the order of the two triangles.
    static constexpr std::array<Vector2, 6> kCorners{{{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}}};
    for (Vector2 sign : kCorners) {
        const Vector2 local{sign.x * (half.x + grow), sign.y * (half.y + grow)};
        // The picture keeps its place on the rectangle: the grown border samples beyond its edges.
        const Vector2 t{uv.x + (local.x + half.x) / r.width * uv.width, uv.y + (local.y + half.y) / r.height * uv.height};
        vertices_.push_back({turn(centre + local), t, color, local, half, radius, softness, texture ? 1.0f : 0.0f});
    }
    runs_.back().vertexCount += 6;
}

void UiDrawList::appendRun(const UiTextureSource* texture) {
    if (!runs_.empty() && (!texture || runs_.back().texture == texture)) return;
    if (!runs_.empty() && !runs_.back().texture) {
        runs_.back().texture = texture;
        return;
    }
    runs_.push_back({texture, static_cast<int>(vertices_.size()), 0});
}

void UiDrawList::clear() {
    vertices_.clear();
    runs_.clear();
}

}  // namespace engine

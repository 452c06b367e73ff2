/*
 * Records cross-sections as the object moves and turns them into a triangle strip on demand.
 * sample runs on enabling and on every late update, and only marks the mesh dirty; geometry
 * rebuilds it when next asked, so several changes cost one rebuild.
 */
#include "engine/render/Trail.h"

#include <algorithm>

#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderWorld.h"

namespace engine {

LANEWAY_COMPONENT(Trail) {
    t.field("width", &Trail::width);
    t.field("minVertexDistance", &Trail::minVertexDistance);
    t.field("maxPoints", &Trail::maxPoints);
    t.field("lift", &Trail::lift);
    t.field("material", &Trail::material);
    t.field("emitting", &Trail::emitting);
    t.operation("Clear", &Trail::Clear);
    t.property("pointCount", &Trail::pointCount);
}

void Trail::onCreate() {
    mesh_ = std::make_shared<Mesh>();
    points_.reserve(static_cast<std::size_t>(std::max(maxPoints, 2)));
}

// Points from before a disable are kept, so the strip carries on from its old end.
void Trail::onEnable() {
    renderWorld(scene()).trails.add(*this);
    sample();
}

void Trail::onDisable() { renderWorld(scene()).trails.remove(*this); }
void Trail::onLateUpdate() { sample(); }

void Trail::Clear() {
    points_.clear();
    dirty_ = true;
}

void Trail::sample() {
    if (!emitting) return;
    const Vector3 up = transform().up();
    const Vector3 here = transform().position() + up * lift;
    if (!points_.empty() && distance(points_.back().position, here) < minVertexDistance) return;
    const Vector3 travel = points_.empty() ? transform().forward() : here - points_.back().position;
    // With up along y and travel along z this points along +x. Travel parallel to up gives zero,
    // and the object's right stands in.
    Vector3 side = normalized(cross(up, travel));
    if (side.sqrLength() == 0) side = transform().right();
    // Dropping the oldest point shifts all the others, so the cost grows with maxPoints.
    if (points_.size() >= static_cast<std::size_t>(std::max(maxPoints, 2))) points_.erase(points_.begin());
    points_.push_back({here, side * (width * 0.5f), up});
    // The first section points along the object; once it moves, along the way it went.
    if (points_.size() == 2) points_[0].side = points_[1].side;
    dirty_ = true;
}

Mesh* Trail::geometry() {
    if (points_.size() < 2) return nullptr;
    if (!dirty_) return mesh_.get();
    vertices_.clear();
    indices_.clear();
    for (const Point& p : points_) {
        // Point i owns vertices 2i and 2i + 1, which the indices below count on.
        vertices_.push_back({p.position - p.side, p.up});
        vertices_.push_back({p.position + p.side, p.up});
    }
    // Three points give two sections: 0 1 2, 1 3 2 and then 2 3 4, 3 5 4.
    for (std::uint32_t i = 0; i + 1 < points_.size(); ++i) {
        const std::uint32_t a = 2 * i;
        // Front faces look up, as the mesh builder makes them.
        indices_.insert(indices_.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    submeshes_[0] = {0, static_cast<std::uint32_t>(indices_.size()), {}};
    mesh_->assign(vertices_, indices_, submeshes_);
    dirty_ = false;
    return mesh_.get();
}

}  // namespace engine

#include "engine/render/FramePlanner.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Trail.h"

namespace engine {

void FramePlanner::place(RenderWorld& world) {
    objects_.clear();
    placeRenderers(world);
    placeTrails(world);
}

void FramePlanner::placeRenderers(RenderWorld& world) {
    for (MeshRenderer* renderer : world.renderers.items()) {
        const Mesh* mesh = renderer->drawnMesh().get();
        if (!mesh || mesh->empty()) continue;
        FrameObject o;
        o.world = renderer->transform().renderLocalToWorld();
        o.bounds = transformBounds(mesh->bounds(), o.world);
        o.mesh = mesh;
        o.renderer = renderer;
        o.layer = renderer->object().layer();
        o.castShadows = renderer->castShadows;
        objects_.push_back(o);
    }
}

void FramePlanner::placeTrails(RenderWorld& world) {
    for (Trail* trail : world.trails.items()) {
        const Mesh* mesh = trail->geometry();
        if (!mesh) continue;
        FrameObject o;
        o.bounds = mesh->bounds();
        o.mesh = mesh;
        o.trailMaterial = trail->material.operator->();
        o.layer = trail->object().layer();
        objects_.push_back(o);
    }
}

void FramePlanner::queueCamera(const Camera& camera, const Frustum& frustum, Vector3 eye, DrawQueue& queue) const {
    queue.clear();
    for (std::uint32_t i = 0; i < objects_.size(); ++i) {
        const FrameObject& o = objects_[i];
        if (!camera.seesLayer(o.layer) || !frustum.intersects(o.bounds)) continue;
        const float distance = engine::distance(o.bounds.center, eye);
        if (!o.renderer) {
            queue.add(DrawQueue::Kind::Decal, {o.mesh, o.trailMaterial, 0, i, distance});
            continue;
        }
        for (int s = 0; s < o.mesh->submeshCount(); ++s) {
            if (o.mesh->submeshes()[s].indexCount == 0) continue;
            const Material* m = o.renderer->material(s);
            const auto kind = m && m->transparent() ? DrawQueue::Kind::Transparent : DrawQueue::Kind::Opaque;
            queue.add(kind, {o.mesh, m, static_cast<std::uint32_t>(s), i, distance});
        }
    }
    queue.prepare(objects_);
}

void FramePlanner::queueShadowCasters(const Frustum& sunView, DrawQueue& queue) const {
    queue.clear();
    for (std::uint32_t i = 0; i < objects_.size(); ++i) {
        const FrameObject& o = objects_[i];
        if (!o.castShadows || !sunView.intersects(o.bounds)) continue;
        for (int s = 0; s < o.mesh->submeshCount(); ++s) {
            if (o.mesh->submeshes()[s].indexCount == 0) continue;
            const Material* m = o.renderer->material(s);
            if (m && m->transparent()) continue;
            queue.add(DrawQueue::Kind::Opaque, {o.mesh, nullptr, static_cast<std::uint32_t>(s), i, 0});
        }
    }
    queue.prepare(objects_);
}

}  // namespace engine

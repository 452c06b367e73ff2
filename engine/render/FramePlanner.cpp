#include "engine/render/FramePlanner.h"

#include <cmath>

#include "engine/math/MathUtil.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Trail.h"

namespace engine {

namespace {
// A detailed mesh whose half-diagonal covers less than this share of half the view's height (about
// 25 pixels of a 720-line picture) is drawn from its coarse copy.
constexpr float kFarScreenShare = 0.07f;
}  // namespace

void FramePlanner::place(RenderWorld& world) {
    objects_.clear();
    farMeshes_.collect();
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
        o.farMesh = farMeshes_.farMesh(*mesh);
        if (mesh->clusters().empty()) {
            objects_.push_back(o);
            continue;
        }
        // A mesh in pieces: each piece is culled on its own box.
        for (std::size_t k = 0; k < mesh->clusters().size(); ++k) {
            o.cluster = static_cast<int>(k);
            o.bounds = transformBounds(mesh->clusters()[k].bounds, o.world);
            objects_.push_back(o);
        }
    }
}

void FramePlanner::queueSurfaces(const FrameObject& o, const Mesh& mesh, std::uint32_t index, float distance,
                                 bool shadowPass, DrawQueue& queue) const {
    const auto add = [&](std::uint32_t submesh, std::uint32_t first, std::uint32_t count) {
        if (count == 0) return;
        const Material* m = o.renderer->material(static_cast<int>(submesh));
        const bool blended = m && m->transparent();
        if (shadowPass) {
            if (!blended) queue.add(DrawQueue::Kind::Opaque, {&mesh, nullptr, first, count, index, 0});
            return;
        }
        queue.add(blended ? DrawQueue::Kind::Transparent : DrawQueue::Kind::Opaque, {&mesh, m, first, count, index, distance});
    };
    if (o.cluster >= 0) {
        const MeshCluster& c = mesh.clusters()[o.cluster];
        add(c.submesh, c.firstIndex, c.indexCount);
        return;
    }
    for (int s = 0; s < mesh.submeshCount(); ++s) {
        const SubMesh& part = mesh.submeshes()[s];
        add(static_cast<std::uint32_t>(s), part.firstIndex, part.indexCount);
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
    const float farRadius = std::tan(camera.fieldOfView * 0.5f * kDeg2Rad) * kFarScreenShare;
    for (std::uint32_t i = 0; i < objects_.size(); ++i) {
        const FrameObject& o = objects_[i];
        if (!camera.seesLayer(o.layer) || !frustum.intersects(o.bounds)) continue;
        const float distance = engine::distance(o.bounds.center, eye);
        if (!o.renderer) {
            const SubMesh& all = o.mesh->submeshes()[0];
            queue.add(DrawQueue::Kind::Decal, {o.mesh, o.trailMaterial, all.firstIndex, all.indexCount, i, distance});
            continue;
        }
        const bool small = o.farMesh && length(o.bounds.extents) < distance * farRadius;
        queueSurfaces(o, small ? *o.farMesh : *o.mesh, i, distance, false, queue);
    }
    queue.prepare(objects_);
}

void FramePlanner::queueShadowCasters(const Frustum& sunView, DrawQueue& queue) const {
    queue.clear();
    for (std::uint32_t i = 0; i < objects_.size(); ++i) {
        const FrameObject& o = objects_[i];
        if (!o.castShadows || !sunView.intersects(o.bounds)) continue;
        queueSurfaces(o, *o.mesh, i, 0, true, queue);
    }
    queue.prepare(objects_);
}

}  // namespace engine

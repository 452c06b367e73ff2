#include "engine/render/FramePlanner.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/SceneObject.h"
#include "engine/math/MathUtil.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Trail.h"

namespace engine {

namespace {
// A detailed mesh whose half-diagonal covers less than these shares of half the view's height (about
// 43, 18 and 7 pixels of a 720-line picture) is drawn from its coarse, coarser, then coarsest copy.
constexpr float kFarScreenShare[FarMeshes::kLevels] = {0.12f, 0.05f, 0.02f};
// Shadows are soft and coarse: casters farther than these from the camera cast from the coarse, then
// the coarser copy.
constexpr float kShadowCoarseReach[] = {15, 40};
// Fine detail (sub-meshes with a detail distance: window rows, posts, trunks) casts only this near; its
// shadows are slivers beyond.
constexpr float kFineDetailShadowReach = 40;

// The coarsest copy a share of the view's height allows, or -1 for the mesh itself.
int farLevelFor(float share) {
    int level = -1;
    for (int k = 0; k < FarMeshes::kLevels; ++k)
        if (share < kFarScreenShare[k]) level = k;
    return level;
}

// The shadow map cannot show a caster's shape finer than a texel: a coarse copy whose merging moves
// its outline by no more than this many texels casts the same shadow.
constexpr float kShadowTexelsMoved = 1.5f;

int shadowLevelFor(float away, float halfDiagonal, float texelWorld) {
    int level = -1;
    for (int k = 0; k < static_cast<int>(std::size(kShadowCoarseReach)); ++k)
        if (away > kShadowCoarseReach[k]) level = k;
    if (texelWorld <= 0) return level;
    for (int k = level + 1; k < FarMeshes::kLevels; ++k)
        if (halfDiagonal * FarMeshes::kCellShare[k] <= kShadowTexelsMoved * texelWorld) level = k;
    return level;
}

// The box a caster's shadow can fall in: the caster swept away from the sun until it lies well
// below its own foot (a road under a bridge, a slope falling away).
Bounds shadowSweep(const Bounds& caster, Vector3 towardsSun) {
    constexpr float kDrop = 30;
    const float lift = std::max(towardsSun.y, 0.1f);
    const Vector3 end = caster.center - towardsSun * ((2 * caster.extents.y + kDrop) / lift);
    return Bounds::fromMinMax(min(caster.min(), end - caster.extents), max(caster.max(), end + caster.extents));
}

bool shadowSeen(const Bounds& caster, const ShadowReceivers& receivers, Vector3 eye) {
    const Bounds swept = shadowSweep(caster, receivers.towardsSun);
    const Vector3 nearest = min(max(eye, swept.min()), swept.max());
    return distance(nearest, eye) <= receivers.reach && receivers.view.intersects(swept);
}

// Sub-meshes whose detail distance the camera is beyond are left out.
bool tooFarForDetail(const MeshRenderer& renderer, std::uint32_t submesh, float nearest, bool shadowPass) {
    if (submesh >= renderer.detailDistances.size()) return false;
    const float reach = renderer.detailDistances[submesh];
    return reach > 0 && nearest > (shadowPass ? std::min(reach, kFineDetailShadowReach) : reach);
}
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
    const float nearest = std::max(distance - length(o.bounds.extents), 0.0f);
    const auto add = [&](std::uint32_t submesh, std::uint32_t first, std::uint32_t count, VertexRange vertices) {
        if (count == 0 || tooFarForDetail(*o.renderer, submesh, nearest, shadowPass)) return;
        const Material* m = o.renderer->material(static_cast<int>(submesh));
        const bool blended = m && m->transparent();
        if (shadowPass) {
            if (!blended) queue.add(DrawQueue::Kind::Opaque, {&mesh, nullptr, first, count, index, distance, vertices, submesh});
            return;
        }
        queue.add(blended ? DrawQueue::Kind::Transparent : DrawQueue::Kind::Opaque,
                  {&mesh, m, first, count, index, distance, vertices, submesh});
    };
    if (o.cluster >= 0) {
        // Every piece names the first piece's object (the same matrix), so neighbours draw as one.
        index -= static_cast<std::uint32_t>(o.cluster);
        const MeshCluster& c = mesh.clusters()[o.cluster];
        add(c.submesh, c.firstIndex, c.indexCount, c.vertices);
        return;
    }
    for (int s = 0; s < mesh.submeshCount(); ++s) {
        const SubMesh& part = mesh.submeshes()[s];
        add(static_cast<std::uint32_t>(s), part.firstIndex, part.indexCount, part.vertices);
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
    const float halfView = std::tan(camera.fieldOfView * 0.5f * kDeg2Rad);
    for (std::uint32_t i = 0; i < objects_.size(); ++i) {
        const FrameObject& o = objects_[i];
        if (!camera.seesLayer(o.layer) || !frustum.intersects(o.bounds)) continue;
        const float distance = engine::distance(o.bounds.center, eye);
        if (!o.renderer) {
            const SubMesh& all = o.mesh->submeshes()[0];
            queue.add(DrawQueue::Kind::Decal, {o.mesh, o.trailMaterial, all.firstIndex, all.indexCount, i, distance, all.vertices, 0});
            continue;
        }
        const float share = length(o.bounds.extents) / std::max(distance * halfView, 1e-3f);
        const int level = farLevelFor(share);
        const Mesh* coarse = level >= 0 ? farMeshes_.farMesh(*o.mesh, level) : nullptr;
        queueSurfaces(o, coarse ? *coarse : *o.mesh, i, distance, false, queue);
    }
    queue.prepare(objects_);
}

void FramePlanner::queueShadowCasters(const Frustum& sunView, Vector3 eye, DrawQueue& queue, float texelWorld,
                                      const ShadowReceivers* receivers) const {
    queue.clear();
    for (std::uint32_t i = 0; i < objects_.size(); ++i) {
        const FrameObject& o = objects_[i];
        if (!o.castShadows || !sunView.intersects(o.bounds)) continue;
        if (receivers && !shadowSeen(o.bounds, *receivers, eye)) continue;
        const float away = distance(o.bounds.center, eye);
        const int level = shadowLevelFor(away, length(o.bounds.extents), texelWorld);
        const Mesh* coarse = level >= 0 ? farMeshes_.farMesh(*o.mesh, level) : nullptr;
        queueSurfaces(o, coarse ? *coarse : *o.mesh, i, away, true, queue);
    }
    queue.prepare(objects_);
}

}  // namespace engine

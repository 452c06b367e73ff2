#include "engine/render/DrawQueue.h"

#include <algorithm>

#include <epoxy/gl.h>

namespace engine {

namespace {

bool sameBatch(const DrawItem& a, const DrawItem& b) {
    return a.mesh == b.mesh && a.submesh == b.submesh && a.material == b.material;
}

bool batchOrder(const DrawItem& a, const DrawItem& b) {
    const std::less<const void*> before;
    if (a.material != b.material) return before(a.material, b.material);
    if (a.mesh != b.mesh) return before(a.mesh, b.mesh);
    return a.submesh < b.submesh;
}

}  // namespace

DrawQueue::~DrawQueue() {
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

void DrawQueue::clear() {
    opaque_.clear();
    decals_.clear();
    transparent_.clear();
}

void DrawQueue::prepare(const std::vector<FrameObject>& objects) {
    std::sort(opaque_.begin(), opaque_.end(), batchOrder);
    std::sort(decals_.begin(), decals_.end(), batchOrder);
    std::sort(transparent_.begin(), transparent_.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
    matrices_.clear();
    for (const auto* items : {&opaque_, &decals_, &transparent_})
        for (const DrawItem& item : *items) matrices_.push_back(objects[item.object].world);
}

void DrawQueue::submit(GpuMeshCache& meshes, long frame, const ApplyMaterial& applyMaterial) {
    drawCalls_ = 0;
    if (matrices_.empty()) return;
    if (!instanceBuffer_) glGenBuffers(1, &instanceBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(matrices_.size() * sizeof(Matrix4)), matrices_.data(),
                 GL_STREAM_DRAW);

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    drawRuns(opaque_, 0, meshes, frame, applyMaterial);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Decals lie on the ground: pulled towards the camera in depth, so they never flicker into it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -2.0f);
    drawRuns(decals_, opaque_.size(), meshes, frame, applyMaterial);
    glDisable(GL_POLYGON_OFFSET_FILL);
    drawRuns(transparent_, opaque_.size() + decals_.size(), meshes, frame, applyMaterial);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void DrawQueue::drawRuns(const std::vector<DrawItem>& items, std::size_t firstInstance, GpuMeshCache& meshes, long frame,
                         const ApplyMaterial& applyMaterial) {
    const Material* applied = nullptr;
    bool anyApplied = false;
    for (std::size_t i = 0; i < items.size();) {
        std::size_t end = i + 1;
        while (end < items.size() && sameBatch(items[i], items[end])) ++end;
        const DrawItem& item = items[i];
        if (!anyApplied || item.material != applied) {
            applyMaterial(item.material);
            applied = item.material;
            anyApplied = true;
        }
        meshes.bind(*item.mesh, frame);
        GpuMeshCache::setInstanceMatrices(instanceBuffer_, (firstInstance + i) * sizeof(Matrix4));
        const SubMesh& part = item.mesh->submeshes()[item.submesh];
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT,
                                reinterpret_cast<const void*>(static_cast<std::size_t>(part.firstIndex) * 4),
                                static_cast<GLsizei>(end - i));
        ++drawCalls_;
        i = end;
    }
}

}  // namespace engine

#include "engine/render/DrawQueue.h"

#include <algorithm>

#include <epoxy/gl.h>

namespace engine {

namespace {

bool sameBatch(const DrawItem& a, const DrawItem& b) {
    return a.mesh == b.mesh && a.firstIndex == b.firstIndex && a.indexCount == b.indexCount && a.material == b.material;
}

// Triangles left out between two pieces that still draw as one: drawing a few unseen triangles costs
// the software rasteriser less than another call.
constexpr std::uint32_t kBridgedIndices = 3 * 96;

// b's indices follow on from a's in the same mesh and object, straight or, within one sub-mesh (so
// the gap holds nothing of another material or detail distance), after a short gap: one draw covers
// both.
bool continues(const DrawItem& a, const DrawItem& b) {
    const std::uint32_t end = a.firstIndex + a.indexCount;
    if (a.mesh != b.mesh || a.material != b.material || a.object != b.object || b.firstIndex < end) return false;
    return b.firstIndex == end || (a.submesh == b.submesh && b.firstIndex - end <= kBridgedIndices);
}

bool startsBatch(const std::vector<DrawItem>& items, std::size_t k) {
    return k + 1 < items.size() && sameBatch(items[k], items[k + 1]);
}

bool batchOrder(const DrawItem& a, const DrawItem& b) {
    const std::less<const void*> before;
    if (a.material != b.material) return before(a.material, b.material);
    if (a.mesh != b.mesh) return before(a.mesh, b.mesh);
    if (a.firstIndex != b.firstIndex) return a.firstIndex < b.firstIndex;
    return a.indexCount < b.indexCount;
}

struct Run {
    std::size_t end;
    std::uint32_t indexCount;
    int instances;
    VertexRange vertices;
};

// What one call draws from items[i] on: the instances of one range, or a lone range and the ranges
// of the same object that follow on from it.
Run runFrom(const std::vector<DrawItem>& items, std::size_t i) {
    std::size_t end = i + 1;
    while (end < items.size() && sameBatch(items[i], items[end])) ++end;
    if (end > i + 1) return {end, items[i].indexCount, static_cast<int>(end - i), items[i].vertices};
    Run run{end, items[i].indexCount, 1, items[i].vertices};
    while (run.end < items.size() && continues(items[run.end - 1], items[run.end]) && !startsBatch(items, run.end)) {
        const DrawItem& next = items[run.end++];
        run.indexCount = next.firstIndex + next.indexCount - items[i].firstIndex;
        run.vertices.lowest = std::min(run.vertices.lowest, next.vertices.lowest);
        run.vertices.highest = std::max(run.vertices.highest, next.vertices.highest);
    }
    return run;
}

}  // namespace

// Opaque draws near to far (each draw by its nearest part), so the depth test turns away most hidden
// pixels before they are shaded.
void DrawQueue::orderNearToFar(std::vector<DrawItem>& items) {
    spans_.clear();
    for (std::size_t i = 0; i < items.size();) {
        const std::size_t end = runFrom(items, i).end;
        float nearest = items[i].distance;
        for (std::size_t k = i + 1; k < end; ++k) nearest = std::min(nearest, items[k].distance);
        spans_.push_back({i, end, nearest});
        i = end;
    }
    std::stable_sort(spans_.begin(), spans_.end(), [](const Span& a, const Span& b) { return a.nearest < b.nearest; });
    ordered_.clear();
    for (const Span& span : spans_) ordered_.insert(ordered_.end(), items.begin() + static_cast<long>(span.begin),
                                                   items.begin() + static_cast<long>(span.end));
    items.swap(ordered_);
}

DrawQueue::~DrawQueue() {
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

void DrawQueue::clear() {
    opaque_.clear();
    decals_.clear();
    transparent_.clear();
}

std::size_t DrawQueue::triangleCount() const {
    std::size_t indices = 0;
    for (const auto* items : {&opaque_, &decals_, &transparent_})
        for (const DrawItem& item : *items) indices += item.indexCount;
    return indices / 3;
}

void DrawQueue::prepare(const std::vector<FrameObject>& objects) {
    std::sort(opaque_.begin(), opaque_.end(), batchOrder);
    orderNearToFar(opaque_);
    std::sort(decals_.begin(), decals_.end(), batchOrder);
    std::sort(transparent_.begin(), transparent_.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
    matrices_.clear();
    for (const auto* items : {&opaque_, &decals_, &transparent_})
        for (const DrawItem& item : *items) matrices_.push_back(objects[item.object].world);
}

void DrawQueue::submitOpaque(GpuMeshCache& meshes, long frame, const ApplyMaterial& applyMaterial, const RunShading& shading) {
    drawCalls_ = 0;
    if (matrices_.empty()) return;
    if (!instanceBuffer_) glGenBuffers(1, &instanceBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(matrices_.size() * sizeof(Matrix4)), matrices_.data(),
                 GL_STREAM_DRAW);

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    drawRuns(opaque_, 0, meshes, frame, applyMaterial, shading);
}

void DrawQueue::submitBlended(GpuMeshCache& meshes, long frame, const ApplyMaterial& applyMaterial, const RunShading& shading) {
    if (decals_.empty() && transparent_.empty()) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Decals lie on the ground: pulled towards the camera in depth, so they never flicker into it.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -2.0f);
    drawRuns(decals_, opaque_.size(), meshes, frame, applyMaterial, shading);
    glDisable(GL_POLYGON_OFFSET_FILL);
    drawRuns(transparent_, opaque_.size() + decals_.size(), meshes, frame, applyMaterial, shading);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void DrawQueue::drawRuns(const std::vector<DrawItem>& items, std::size_t firstInstance, GpuMeshCache& meshes, long frame,
                         const ApplyMaterial& applyMaterial, const RunShading& shading) {
    const Material* applied = nullptr;
    int appliedShading = 0;
    bool anyApplied = false;
    const DrawItem* previous = nullptr;
    int previousInstances = 0;
    for (std::size_t i = 0; i < items.size();) {
        const Run run = runFrom(items, i);
        const DrawItem& item = items[i];
        const int runShading = shading ? shading(&item, run.end - i) : 0;
        if (!anyApplied || item.material != applied || runShading != appliedShading) {
            applyMaterial(item.material, runShading);
            applied = item.material;
            appliedShading = runShading;
            anyApplied = true;
        }
        // A lone draw of the object drawn just before, from the same mesh: its vertex array already
        // reads that object's matrix.
        const bool sameAsBefore = run.instances == 1 && previous && previous->mesh == item.mesh &&
                                  previous->object == item.object && previousInstances == 1;
        if (!sameAsBefore) {
            meshes.bind(*item.mesh, frame);
            GpuMeshCache::setInstanceMatrices(instanceBuffer_, (firstInstance + i) * sizeof(Matrix4));
        }
        previous = &item;
        previousInstances = run.instances;
        const auto* offset = reinterpret_cast<const void*>(static_cast<std::size_t>(item.firstIndex) * 4);
        // A lone draw names the vertices it reaches, so the driver neither scans the indices for
        // them nor fetches more; the instance matrix inputs read their first entry.
        if (run.instances == 1)
            glDrawRangeElements(GL_TRIANGLES, run.vertices.lowest, run.vertices.highest,
                                static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT, offset);
        else
            glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT, offset,
                                    run.instances);
        ++drawCalls_;
        i = run.end;
    }
}

}  // namespace engine

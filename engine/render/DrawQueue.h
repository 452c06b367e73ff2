#pragma once
// The mesh draws of one pass (a camera or the sun's shadow map), batched: draws that share mesh,
// sub-mesh and material become one instanced draw, so two thousand boxes cost a handful of calls.
// Neighbouring pieces of one mesh built in pieces become one draw. Opaque draws go first, near to
// far, then flat decals (skid marks) over them, then blended surfaces far to near.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4.h"
#include "engine/render/GpuMeshCache.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer;

// One drawable of the frame, placed once and shared by every pass.
struct FrameObject {
    Matrix4 world;
    Bounds bounds;
    const Mesh* mesh = nullptr;
    const MeshRenderer* renderer = nullptr;  // null for trails
    const Material* trailMaterial = nullptr;
    int layer = 0;
    int cluster = -1;  // one piece of a mesh built in pieces, else the whole mesh
    bool castShadows = false;
};

struct DrawItem {
    const Mesh* mesh;
    const Material* material;
    std::uint32_t firstIndex;
    std::uint32_t indexCount;
    std::uint32_t object;  // index into the frame's objects
    float distance;        // from the camera: blended surfaces far to near, opaque ones near to far
    VertexRange vertices;  // what the indices reach, so the driver fetches and shades no more
    std::uint32_t submesh = 0;
};

class DrawQueue {
public:
    enum class Kind { Opaque, Decal, Transparent };
    // Which shading a run of draws needs beyond its material (say, whether it lies under a car's
    // contact shadow): 0 when there is no choice.
    using RunShading = std::function<int(const DrawItem* first, std::size_t count)>;
    using ApplyMaterial = std::function<void(const Material* material, int shading)>;

    DrawQueue() = default;
    ~DrawQueue();
    DrawQueue(const DrawQueue&) = delete;
    DrawQueue& operator=(const DrawQueue&) = delete;

    void clear();
    void add(Kind kind, const DrawItem& item) { list(kind).push_back(item); }
    std::size_t size() const { return opaque_.size() + decals_.size() + transparent_.size(); }
    // The opaque draws in the order they go to the driver (after prepare()).
    const std::vector<DrawItem>& opaque() const { return opaque_; }
    // Triangles the queued draws hand the driver (each instance counted).
    std::size_t triangleCount() const;
    // Sorts the draws into batches and gathers their instance matrices (no GL).
    void prepare(const std::vector<FrameObject>& objects);
    // Uploads the matrices and draws; applyMaterial runs whenever the material or the shading changes.
    void submit(GpuMeshCache& meshes, long frame, const ApplyMaterial& applyMaterial, const RunShading& shading = {}) {
        submitOpaque(meshes, frame, applyMaterial, shading);
        submitBlended(meshes, frame, applyMaterial, shading);
    }
    // The two halves of submit(), for drawing something between them (the sky).
    void submitOpaque(GpuMeshCache& meshes, long frame, const ApplyMaterial& applyMaterial, const RunShading& shading = {});
    void submitBlended(GpuMeshCache& meshes, long frame, const ApplyMaterial& applyMaterial, const RunShading& shading = {});
    // Draw calls issued by the last submit().
    int drawCalls() const { return drawCalls_; }

private:
    std::vector<DrawItem>& list(Kind kind) {
        return kind == Kind::Opaque ? opaque_ : (kind == Kind::Decal ? decals_ : transparent_);
    }
    void orderNearToFar(std::vector<DrawItem>& items);
    void drawRuns(const std::vector<DrawItem>& items, std::size_t firstInstance, GpuMeshCache& meshes, long frame,
                  const ApplyMaterial& applyMaterial, const RunShading& shading);

    struct Span {
        std::size_t begin, end;
        float nearest;
    };
    std::vector<DrawItem> opaque_, decals_, transparent_;
    std::vector<Span> spans_;     // scratch of orderNearToFar
    std::vector<DrawItem> ordered_;
    std::vector<Matrix4> matrices_;
    unsigned instanceBuffer_ = 0;
    int drawCalls_ = 0;
};

}  // namespace engine

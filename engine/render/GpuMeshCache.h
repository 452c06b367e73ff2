#pragma once
// GPU copies of meshes for one GL context, made on first draw and refreshed when a mesh changes.
// Keyed by the mesh's id, so a mesh that died can never be mistaken for a new one at its address;
// copies unused for a while are freed.
#include <cstdint>
#include <unordered_map>

#include "engine/render/Mesh.h"

namespace engine {

struct GpuMesh {
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    std::uint32_t version = 0;
    long lastUsedFrame = 0;
};

class GpuMeshCache {
public:
    GpuMeshCache() = default;
    ~GpuMeshCache();
    GpuMeshCache(const GpuMeshCache&) = delete;
    GpuMeshCache& operator=(const GpuMeshCache&) = delete;

    // Binds the mesh's vertex array, uploading first when needed.
    GpuMesh& bind(const Mesh& mesh, long frame);
    // Points the instance matrix inputs (locations 2..5) of the bound vertex array at buffer + offset.
    static void setInstanceMatrices(unsigned buffer, std::size_t byteOffset);
    // Frees the copies not drawn since frame - keepFrames.
    void collect(long frame, long keepFrames = 300);
    std::size_t size() const { return meshes_.size(); }

private:
    void upload(const Mesh& mesh, GpuMesh& gpu);
    static void release(GpuMesh& gpu);

    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
};

}  // namespace engine

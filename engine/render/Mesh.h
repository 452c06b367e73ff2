#pragma once
// Triangle geometry on the CPU: positions and normals, indices grouped into sub-meshes (one material
// each). GPU copies are made lazily by the renderer and refreshed whenever the version changes, so
// meshes can be built and changed with no GL context.
#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
};

// The lowest and highest vertex a stretch of indices reaches: the range a draw of it hands the driver.
struct VertexRange {
    std::uint32_t lowest = 0;
    std::uint32_t highest = 0;
};

struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    VertexRange vertices;  // filled in by Mesh::assign
};

// A piece of a large mesh (a town's pavements) with its own box, so views draw only the pieces they
// see: a stretch of one sub-mesh's indices.
struct MeshCluster {
    std::uint32_t submesh = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    Bounds bounds;
    VertexRange vertices;  // filled in by Mesh::assign
};

class Mesh {
public:
    Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // Identifies this mesh for the GPU caches for the whole run (addresses can be reused).
    std::uint64_t id() const { return id_; }
    std::uint32_t version() const { return version_; }

    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<SubMesh>& submeshes() const { return submeshes_; }
    int submeshCount() const { return static_cast<int>(submeshes_.size()); }
    // Empty unless the mesh was built in pieces; then every sub-mesh's indices are covered by them.
    const std::vector<MeshCluster>& clusters() const { return clusters_; }
    const Bounds& bounds() const { return bounds_; }
    bool empty() const { return indices_.empty(); }

    // Replaces the geometry; the vectors keep their capacity, so dynamic meshes do not reallocate.
    void assign(const std::vector<MeshVertex>& vertices, const std::vector<std::uint32_t>& indices,
                const std::vector<SubMesh>& submeshes, const std::vector<MeshCluster>& clusters = {});

private:
    VertexRange reach(std::uint32_t firstIndex, std::uint32_t indexCount) const;

    std::uint64_t id_;
    std::uint32_t version_ = 0;
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<SubMesh> submeshes_;
    std::vector<MeshCluster> clusters_;
    Bounds bounds_;
};

}  // namespace engine

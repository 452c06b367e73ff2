#include "engine/render/Mesh.h"

#include <atomic>

namespace engine {

namespace {
std::uint64_t nextMeshId() {
    static std::atomic<std::uint64_t> counter{1};
    return counter++;
}
}  // namespace

Mesh::Mesh() : id_(nextMeshId()) {}

void Mesh::assign(const std::vector<MeshVertex>& vertices, const std::vector<std::uint32_t>& indices,
                  const std::vector<SubMesh>& submeshes, const std::vector<MeshCluster>& clusters) {
    vertices_.assign(vertices.begin(), vertices.end());
    indices_.assign(indices.begin(), indices.end());
    submeshes_.assign(submeshes.begin(), submeshes.end());
    clusters_.assign(clusters.begin(), clusters.end());
    if (vertices_.empty()) {
        bounds_ = {};
    } else {
        Vector3 lo = vertices_[0].position, hi = lo;
        for (const MeshVertex& v : vertices_) {
            lo = min(lo, v.position);
            hi = max(hi, v.position);
        }
        bounds_ = Bounds::fromMinMax(lo, hi);
    }
    ++version_;
}

}  // namespace engine

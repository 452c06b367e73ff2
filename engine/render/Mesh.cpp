/*
 * Stores triangle geometry and derives what a draw of it needs: the vertex span of each index
 * stretch and one box around the vertices. Changes go through assign, which copies first, then
 * derives, then raises the version that GPU copies are checked against.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
std::uint64_t nextMeshId() {
    static std::atomic<std::uint64_t> counter{1};
    return counter++;
}
}  // namespace

Mesh::Mesh() : id_(nextMeshId()) {}

// A stretch that is empty or runs past the buffer gives 0 to 0. Indices 7, 4, 9 give 4 to 9.
VertexRange Mesh::reach(std::uint32_t firstIndex, std::uint32_t indexCount) const {
    if (indexCount == 0 || firstIndex + indexCount > indices_.size()) return {};
    VertexRange range{indices_[firstIndex], indices_[firstIndex]};
    for (std::uint32_t k = firstIndex; k < firstIndex + indexCount; ++k) {
        range.lowest = std::min(range.lowest, indices_[k]);
        range.highest = std::max(range.highest, indices_[k]);
    }
    return range;
}

void Mesh::assign(const std::vector<MeshVertex>& vertices, const std::vector<std::uint32_t>& indices,
                  const std::vector<SubMesh>& submeshes, const std::vector<MeshCluster>& clusters) {
    vertices_.assign(vertices.begin(), vertices.end());
    indices_.assign(indices.begin(), indices.end());
    submeshes_.assign(submeshes.begin(), submeshes.end());
    clusters_.assign(clusters.begin(), clusters.end());
    // The indices must already be copied, since reach reads indices_; ranges passed in by the
    // caller are overwritten.
    for (SubMesh& part : submeshes_) part.vertices = reach(part.firstIndex, part.indexCount);
    for (MeshCluster& piece : clusters_) piece.vertices = reach(piece.firstIndex, piece.indexCount);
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

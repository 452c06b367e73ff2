#pragma once
// Lays triangles out so that every draw range has a run of vertices of its own. A software vertex
// pipeline (llvmpipe) shades the whole span of vertices a draw's indices reach, so a sub-mesh whose
// vertices lie scattered among the others' would shade all of them on every draw.
#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/Mesh.h"

namespace engine {

class VertexRuns {
public:
    explicit VertexRuns(const std::vector<MeshVertex>& source);
    // Appends the triangles with their vertices (copied once per range; shared ones within it stay
    // shared) and returns where their indices start.
    std::uint32_t append(const std::uint32_t* indices, std::size_t count);
    // The box round the vertices of the last append.
    Bounds lastBounds() const;

    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }

private:
    const std::vector<MeshVertex>& source_;
    std::vector<std::uint32_t> remap_;
    std::vector<std::uint32_t> owner_;  // which append gave a source vertex its remap entry
    std::uint32_t appends_ = 0;
    std::size_t lastFirstVertex_ = 0;
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine

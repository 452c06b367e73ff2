/*
 * Copies the vertices each append uses into a fresh run and rewrites its indices to match.
 */
#include "engine/render/VertexRuns.h"

namespace engine {

// Only a reference to source is kept, so it must outlive this object.
VertexRuns::VertexRuns(const std::vector<MeshVertex>& source)
    : source_(source), remap_(source.size()), owner_(source.size(), 0) {
    vertices_.reserve(source.size());
}

std::uint32_t VertexRuns::append(const std::uint32_t* indices, std::size_t count) {
    ++appends_;
    lastFirstVertex_ = vertices_.size();
    const auto first = static_cast<std::uint32_t>(indices_.size());
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t i = indices[k];
        // Stamps start at 1, so 0 means never copied, and nothing needs clearing between appends.
        // With 10 vertices stored, indices 5 7 5 become 10 11 10.
        if (owner_[i] != appends_) {
            owner_[i] = appends_;
            remap_[i] = static_cast<std::uint32_t>(vertices_.size());
            vertices_.push_back(source_[i]);
        }
        indices_.push_back(remap_[i]);
    }
    return first;
}

Bounds VertexRuns::lastBounds() const {
    if (lastFirstVertex_ >= vertices_.size()) return {};
    Vector3 lo = vertices_[lastFirstVertex_].position, hi = lo;
    for (std::size_t k = lastFirstVertex_; k < vertices_.size(); ++k) {
        lo = min(lo, vertices_[k].position);
        hi = max(hi, vertices_[k].position);
    }
    return Bounds::fromMinMax(lo, hi);
}

}  // namespace engine

#include "engine/render/FarMeshes.h"

#include "engine/render/MeshSimplifier.h"

namespace engine {

namespace {
// Vertices closer than this share of the mesh's size merge: a tenth of its half-diagonal.
constexpr float kCellShare = 0.1f;
}  // namespace

const Mesh* FarMeshes::farMesh(const Mesh& mesh) {
    if (mesh.indices().size() < kDetailedTriangles * 3 || !mesh.clusters().empty()) return nullptr;
    Entry& entry = copies_[mesh.id()];
    entry.lastAsked = round_;
    if (!entry.mesh || entry.version != mesh.version()) {
        entry.mesh = simplifiedMesh(mesh, length(mesh.bounds().extents) * kCellShare);
        entry.version = mesh.version();
    }
    return entry.mesh.get();
}

void FarMeshes::collect() {
    ++round_;
    std::erase_if(copies_, [this](const auto& item) { return round_ - item.second.lastAsked > 1; });
}

}  // namespace engine

/*
 * Caches simplified copies per mesh id, building each level on first request and dropping entries
 * that go unasked.
 */
#include "engine/render/FarMeshes.h"

#include "engine/render/MeshSimplifier.h"

namespace engine {

const Mesh* FarMeshes::farMesh(const Mesh& mesh, int level) {
    if (mesh.indices().size() < kDetailedTriangles * 3 || !mesh.clusters().empty()) return nullptr;
    Entry& entry = copies_[mesh.id()];
    entry.lastAsked = round_;
    // A changed mesh invalidates every level at once; each is rebuilt only when asked for.
    if (entry.version != mesh.version()) {
        for (auto& copy : entry.levels) copy.reset();
        entry.version = mesh.version();
    }
    auto& copy = entry.levels[level];
    if (!copy) copy = simplifiedMesh(mesh, length(mesh.bounds().extents) * FarMeshes::kCellShare[level]);
    return copy.get();
}

void FarMeshes::collect() {
    ++round_;
    // Asked in round 5, an entry survives the collect that starts round 6 and goes at round 7.
    std::erase_if(copies_, [this](const auto& item) { return round_ - item.second.lastAsked > 1; });
}

}  // namespace engine

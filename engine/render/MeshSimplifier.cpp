/*
 * Vertex clustering in two passes over the mesh. The first maps source vertices to merged ones by
 * a key of cell and facing, summing positions and normals; the second rewrites the triangles
 * through that map, sub-mesh by sub-mesh.
 */
#include "engine/render/MeshSimplifier.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "engine/render/VertexRuns.h"

namespace engine {

namespace {

// One of 27 directions a normal rounds to, so the faces of a box keep their own vertices.
int facingKey(Vector3 n) {
    // Components beyond about 0.417 in size (0.5 / 1.2) round away from zero, so a step is 0, 1 or
    // 2 and the key at most 26.
    const auto step = [](float c) { return static_cast<int>(std::lround(c * 1.2f)) + 1; };
    return step(n.x) * 9 + step(n.y) * 3 + step(n.z);
}

std::uint64_t cellKey(Vector3 p, float cellSize, int facing) {
    // The mask leaves 19 bits per axis, so cell -1 becomes 524287; with 5 bits for the facing the
    // fields cannot overlap. cellSize must be above zero.
    const auto cell = [&](float c) { return static_cast<std::uint64_t>(static_cast<std::int64_t>(std::floor(c / cellSize)) & 0x7FFFF); };
    return (cell(p.x) << 43) | (cell(p.y) << 24) | (cell(p.z) << 5) | static_cast<std::uint64_t>(facing);
}

struct Merged {
    Vector3 position, normal;
    float count = 0;
};

}  // namespace

std::shared_ptr<Mesh> simplifiedMesh(const Mesh& mesh, float cellSize) {
    const auto& source = mesh.vertices();
    std::unordered_map<std::uint64_t, std::uint32_t> byCell;
    std::vector<Merged> merged;
    std::vector<std::uint32_t> target(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        const MeshVertex& v = source[i];
        const auto [it, added] =
            byCell.try_emplace(cellKey(v.position, cellSize, facingKey(v.normal)), static_cast<std::uint32_t>(merged.size()));
        // The map already holds this index, so the entry must be appended before it is used.
        if (added) merged.push_back({});
        Merged& m = merged[it->second];
        m.position += v.position;
        m.normal += v.normal;
        m.count += 1;
        target[i] = it->second;
    }
    std::vector<MeshVertex> vertices;
    vertices.reserve(merged.size());
    for (const Merged& m : merged) vertices.push_back({m.position / m.count, normalized(m.normal)});

    VertexRuns runs(vertices);
    std::vector<SubMesh> submeshes;
    std::vector<std::uint32_t> kept;
    for (const SubMesh& part : mesh.submeshes()) {
        kept.clear();
        for (std::uint32_t t = part.firstIndex; t + 2 < part.firstIndex + part.indexCount; t += 3) {
            const std::uint32_t a = target[mesh.indices()[t]], b = target[mesh.indices()[t + 1]], c = target[mesh.indices()[t + 2]];
            if (a != b && b != c && a != c) kept.insert(kept.end(), {a, b, c});
        }
        // A sub-mesh that lost all its triangles still gets an entry, which keeps the sub-mesh
        // order of the source.
        submeshes.push_back({runs.append(kept.data(), kept.size()), static_cast<std::uint32_t>(kept.size()), {}});
    }
    auto simplified = std::make_shared<Mesh>();
    simplified->assign(runs.vertices(), runs.indices(), submeshes);
    return simplified;
}

}  // namespace engine

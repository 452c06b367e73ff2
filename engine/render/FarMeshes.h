#pragma once
// Coarse copies of detailed meshes (car bodies, wheels) for drawing them small on screen, made the
// first time a mesh is asked for and kept while it is drawn.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"

namespace engine {

class FarMeshes {
public:
    // Meshes with fewer triangles gain too little to be worth a copy.
    static constexpr std::size_t kDetailedTriangles = 200;

    // Coarse copies, each coarser than the one before: level 0 for a mesh small on screen, the last
    // for one a few pixels across.
    static constexpr int kLevels = 3;
    // Vertices closer than this share of the mesh's half-diagonal merge, at each level.
    static constexpr float kCellShare[kLevels] = {0.1f, 0.3f, 0.6f};

    // The coarse copy of mesh at that level, or null for a mesh too simple to need one.
    const Mesh* farMesh(const Mesh& mesh, int level);
    // Forgets the copies of meshes not asked for since the last call but one.
    void collect();

private:
    struct Entry {
        std::uint32_t version = 0;
        long lastAsked = 0;
        std::shared_ptr<Mesh> levels[kLevels];
    };
    std::unordered_map<std::uint64_t, Entry> copies_;
    long round_ = 0;
};

}  // namespace engine

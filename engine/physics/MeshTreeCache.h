#pragma once
// The trees Bullet builds over big static meshes (a track's road and barriers), kept on disk between
// runs: building one sorts every triangle, a few percent of a whole race's work, and a tree read back
// is the very tree built, so every ray and contact walks it alike. One file per mesh, named by a hash
// of the mesh's vertices and indices and of the tree's format; written to a temporary name and
// renamed, and checked when read: a file that fails any check is removed and the tree built again.
#include <cstdint>
#include <filesystem>
#include <memory>

class btOptimizedBvh;
class btTriangleMesh;

namespace engine {

class MeshTreeCache {
public:
    explicit MeshTreeCache(std::filesystem::path directory);
    // In the user's cache folder; nullptr when there is none.
    static const MeshTreeCache* user();

    // A tree read back: Bullet's tree laid out in place in a buffer this owns.
    class StoredTree {
    public:
        StoredTree(void* buffer, btOptimizedBvh* tree) : buffer_(buffer), tree_(tree) {}
        ~StoredTree();
        StoredTree(const StoredTree&) = delete;
        StoredTree& operator=(const StoredTree&) = delete;
        btOptimizedBvh* tree() const { return tree_; }

    private:
        void* buffer_;
        btOptimizedBvh* tree_;
    };

    static std::uint64_t keyOf(btTriangleMesh& mesh);
    std::filesystem::path fileFor(std::uint64_t key) const;
    // nullptr when absent or damaged (a damaged file is removed).
    std::unique_ptr<StoredTree> read(std::uint64_t key) const;
    // False (after logging why, once) when the file cannot be written; the tree is built again next run.
    bool write(std::uint64_t key, const btOptimizedBvh& tree) const;

private:
    std::filesystem::path directory_;
};

}  // namespace engine

/*
 * Stores the trees Bullet builds over triangle meshes as files and reads them back. keyOf hashes a
 * mesh's contents and the tree format into a key, and that key names the file. write puts a header
 * and the serialized tree into one file; read checks the header, the size and the checksum in turn
 * before it lets Bullet lay a tree over the bytes. The tree read back lives inside its buffer, so
 * the two are handed out together as one StoredTree.
 */
#include "engine/physics/MeshTreeCache.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <LinearMath/btAlignedAllocator.h>

#include "engine/core/CacheFiles.h"
#include "engine/core/Log.h"
#include "engine/core/WholeFile.h"

namespace engine {
namespace {

// The closing \r\n makes a copy with translated line endings fail the comparison in read.
constexpr char kMagic[8] = {'L', 'W', 'T', 'R', 'E', 'E', '\r', '\n'};
// Raise whenever the file's layout changes; Bullet's version and its tree's size are keyed too.
constexpr std::uint32_t kFormatVersion = 1;
// Bullet's tree is used in place inside the buffer, so the buffer needs the 16-byte alignment its
// vector types expect.
constexpr unsigned kAlignment = 16;

// Written and read as raw bytes, so field order and sizes are the file layout: 8 + 4 + 4 + 8 + 8 =
// 32 bytes, with no padding between them.
struct FileHeader {
    char magic[8];
    std::uint32_t version;
    std::uint32_t treeBytes;
    std::uint64_t key;
    std::uint64_t checksum;
};

// Only the first message of the process is logged; later ones are dropped even if their text
// differs.
void reportOnce(const std::string& message) {
    static std::atomic<bool> reported{false};
    if (!reported.exchange(true)) log::warning(message);
}

struct AlignedBuffer {
    explicit AlignedBuffer(std::size_t size) : data(btAlignedAlloc(size, kAlignment)) {}
    ~AlignedBuffer() { btAlignedFree(data); }
    AlignedBuffer(const AlignedBuffer&) = delete;
    AlignedBuffer& operator=(const AlignedBuffer&) = delete;
    // Gives up ownership, leaving the destructor with nullptr. Until this is called, an early
    // return frees the buffer.
    void* release() { return std::exchange(data, nullptr); }
    void* data;
};

}  // namespace

// Bullet lays the tree out in place as its base class (the derived tree adds no data), so it is
// ended as what it is.
MeshTreeCache::StoredTree::~StoredTree() {
    static_cast<btQuantizedBvh*>(buffer_)->~btQuantizedBvh();
    btAlignedFree(buffer_);
}

MeshTreeCache::MeshTreeCache(std::filesystem::path directory) : directory_(std::move(directory)) {}

const MeshTreeCache* MeshTreeCache::user() {
    // Runs once, on the first call; if there is no cache folder then, the result stays nullptr for
    // the rest of the run.
    static const std::unique_ptr<MeshTreeCache> cache = [] {
        const auto directory = userCacheDirectory();
        return directory ? std::make_unique<MeshTreeCache>(*directory) : nullptr;
    }();
    return cache.get();
}

std::uint64_t MeshTreeCache::keyOf(btTriangleMesh& mesh) {
    // Mixed in first, so a tree made with another Bullet version or another scalar size gets a
    // different key and is not looked up at all.
    const std::uint32_t layout[] = {kFormatVersion, BT_BULLET_VERSION, sizeof(btQuantizedBvh), sizeof(btScalar)};
    std::uint64_t hash = checksumStep(kHashStart, layout, sizeof layout);
    for (int part = 0; part < mesh.getNumSubParts(); ++part) {
        const unsigned char* vertices = nullptr;
        const unsigned char* indices = nullptr;
        int vertexCount = 0, vertexStride = 0, indexStride = 0, faceCount = 0;
        PHY_ScalarType vertexType, indexType;
        mesh.getLockedReadOnlyVertexIndexBase(&vertices, vertexCount, vertexType, vertexStride, &indices, indexStride,
                                              faceCount, indexType, part);
        // Counts, strides and types go in before the data, so equal bytes that are divided up
        // differently do not share a key.
        const std::int32_t shape[] = {vertexCount, vertexStride, faceCount, indexStride, vertexType, indexType};
        hash = checksumStep(hash, shape, sizeof shape);
        hash = checksumStep(hash, vertices, static_cast<std::size_t>(vertexCount) * static_cast<std::size_t>(vertexStride));
        hash = checksumStep(hash, indices, static_cast<std::size_t>(faceCount) * static_cast<std::size_t>(indexStride));
        mesh.unLockReadOnlyVertexBase(part);
    }
    return hash;
}

std::filesystem::path MeshTreeCache::fileFor(std::uint64_t key) const {
    char name[32];
    // Sixteen hex digits padded with zeros, so key 0x2a becomes 000000000000002a.tree; with the
    // terminator that is 22 of the 32 characters.
    std::snprintf(name, sizeof name, "%016llx.tree", static_cast<unsigned long long>(key));
    return directory_ / name;
}

std::unique_ptr<MeshTreeCache::StoredTree> MeshTreeCache::read(std::uint64_t key) const {
    const std::filesystem::path path = fileFor(key);
    auto damaged = [&](const char* why) -> std::unique_ptr<StoredTree> {
        log::warning("mesh tree cache: \"" + path.string() + "\" " + why + "; building it again");
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return nullptr;
    };
    std::ifstream in(path, std::ios::binary);
    // A missing file is the normal case for a new mesh, so it is neither logged nor removed.
    if (!in) return nullptr;
    std::error_code error;
    const auto fileBytes = std::filesystem::file_size(path, error);
    FileHeader header{};
    if (error || fileBytes < sizeof header || !in.read(reinterpret_cast<char*>(&header), sizeof header))
        return damaged("is too short");
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0) return damaged("is not a mesh tree file");
    if (header.version != kFormatVersion || header.key != key) return damaged("belongs to another mesh");
    // The file must be exactly the header plus the tree: 1000 tree bytes need a file of 1032.
    // Checked before the buffer is allocated, so a damaged treeBytes cannot ask for more memory
    // than the file accounts for.
    if (header.treeBytes == 0 || fileBytes != sizeof header + header.treeBytes) return damaged("has the wrong size");
    AlignedBuffer buffer(header.treeBytes);
    if (!in.read(static_cast<char*>(buffer.data), header.treeBytes)) return damaged("cannot be read");
    // Has to come before deserializing, which treats the bytes as a live object.
    if (checksumStep(kHashStart, buffer.data, header.treeBytes) != header.checksum) return damaged("fails its checksum");
    btOptimizedBvh* tree = btOptimizedBvh::deSerializeInPlace(buffer.data, header.treeBytes, false);
    if (!tree) return damaged("holds no tree");
    // The buffer now belongs to the StoredTree, whose destructor ends the tree and frees the
    // memory.
    return std::make_unique<StoredTree>(buffer.release(), tree);
}

bool MeshTreeCache::write(std::uint64_t key, const btOptimizedBvh& tree) const {
    const unsigned treeBytes = tree.calculateSerializeBufferSize();
    AlignedBuffer buffer(treeBytes);
    if (!tree.serializeInPlace(buffer.data, treeBytes, false)) return false;
    FileHeader header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.version = kFormatVersion;
    header.treeBytes = treeBytes;
    header.key = key;
    // Covers the tree bytes only; the header fields are compared one by one in read.
    header.checksum = checksumStep(kHashStart, buffer.data, treeBytes);
    std::error_code error;
    // The error is not looked at here, because a folder that could not be made shows up as a
    // failed write just below.
    std::filesystem::create_directories(directory_, error);
    if (replaceFileWhole(fileFor(key), {{reinterpret_cast<const char*>(&header), sizeof header},
                                        {static_cast<const char*>(buffer.data), treeBytes}}))
        return true;
    reportOnce("mesh tree cache: cannot write in \"" + directory_.string() + "\"; trees are built again in every run");
    return false;
}

}  // namespace engine

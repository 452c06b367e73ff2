/*
 * Gathers triangles into one index list per sub-mesh over a single shared vertex list, then packs
 * both into a mesh. Positions and normals are transformed as they are added, so setSubmesh and
 * setTransform must come before the faces they are meant for. The caller's outward hint passes
 * through the same normal transform and settles the winding. Building leaves the collected data
 * alone, so a builder can be built again, added to or cleared.
 */
#include "engine/render/MeshBuilder.h"

#include <cmath>
#include <map>
#include <utility>

#include "engine/render/VertexRuns.h"

namespace engine {

namespace {
// Screen-front faces run counter-clockwise; in this left-handed world that is cross(c - a, b - a).
Vector3 faceNormal(Vector3 a, Vector3 b, Vector3 c) { return cross(c - a, b - a); }

// Interleaves the bits of two grid coordinates (offset to be positive): neighbours stay near.
std::uint64_t zOrder(int x, int z) {
    // Each step halves the block size and opens gaps, until every bit of v sits at an even
    // position; z then takes the odd ones. Leaving out the offset, x = 3 and z = 1 give 5 | 2 = 7.
    // No two squares share a key.
    const auto spread = [](std::uint32_t v) {
        std::uint64_t r = v;
        r = (r | (r << 16)) & 0x0000FFFF0000FFFFull;
        r = (r | (r << 8)) & 0x00FF00FF00FF00FFull;
        r = (r | (r << 4)) & 0x0F0F0F0F0F0F0F0Full;
        r = (r | (r << 2)) & 0x3333333333333333ull;
        r = (r | (r << 1)) & 0x5555555555555555ull;
        return r;
    };
    return spread(static_cast<std::uint32_t>(x + (1 << 30))) | (spread(static_cast<std::uint32_t>(z + (1 << 30))) << 1);
}
}  // namespace

void MeshBuilder::setSubmesh(int index) {
    if (index < 0) index = 0;
    if (static_cast<std::size_t>(index) >= submeshIndices_.size()) submeshIndices_.resize(index + 1);
    submesh_ = index;
}

void MeshBuilder::setTransform(const Matrix4& localToMesh) {
    transform_ = localToMesh;
    // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
    // turns a normal (1, 1, 0) into (0.5, 1, 0) before it is normalized.
    normalTransform_ = localToMesh.inverse().transpose();
}

std::uint32_t MeshBuilder::vertex(Vector3 position, Vector3 normal) {
    vertices_.push_back({transform_.multiplyPoint3x4(position), normalized(normalTransform_.multiplyVector(normal))});
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void MeshBuilder::addIndices(std::uint32_t a, std::uint32_t b, std::uint32_t c, Vector3 outward) {
    // The positions are already transformed, so the winding is judged in mesh space and a
    // mirroring transform still comes out facing the right way.
    const Vector3 n = faceNormal(vertices_[a].position, vertices_[b].position, vertices_[c].position);
    const Vector3 worldOutward = normalTransform_.multiplyVector(outward);
    auto& indices = current();
    if (dot(n, worldOutward) >= 0) indices.insert(indices.end(), {a, b, c});
    else indices.insert(indices.end(), {a, c, b});
}

void MeshBuilder::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, Vector3 outward) {
    addIndices(a, b, c, outward);
}

void MeshBuilder::triangle(Vector3 a, Vector3 b, Vector3 c, Vector3 outward) {
    const Vector3 ta = transform_.multiplyPoint3x4(a), tb = transform_.multiplyPoint3x4(b),
                  tc = transform_.multiplyPoint3x4(c);
    Vector3 n = normalized(faceNormal(ta, tb, tc));
    if (n.sqrLength() == 0) return;  // degenerate: nothing to see
    if (dot(n, normalTransform_.multiplyVector(outward)) < 0) n = -n;
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    // Pushed directly because the corners and n are already in mesh space; vertex() would
    // transform them a second time.
    vertices_.push_back({ta, n});
    vertices_.push_back({tb, n});
    vertices_.push_back({tc, n});
    addIndices(first, first + 1, first + 2, outward);
}

void MeshBuilder::quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward) {
    triangle(a, b, c, outward);
    triangle(a, c, d, outward);
}

bool MeshBuilder::empty() const {
    for (const auto& indices : submeshIndices_)
        if (!indices.empty()) return false;
    return true;
}

void MeshBuilder::buildInto(Mesh& mesh) const {
    VertexRuns runs(vertices_);
    std::vector<SubMesh> submeshes;
    // Empty sub-meshes are kept, so sub-mesh numbers go on matching the material list.
    for (const auto& part : submeshIndices_)
        submeshes.push_back({runs.append(part.data(), part.size()), static_cast<std::uint32_t>(part.size()), {}});
    mesh.assign(runs.vertices(), runs.indices(), submeshes);
}

std::shared_ptr<Mesh> MeshBuilder::buildInCells(float cellSize) const {
    VertexRuns runs(vertices_);
    std::vector<SubMesh> submeshes;
    std::vector<MeshCluster> clusters;
    for (std::size_t s = 0; s < submeshIndices_.size(); ++s) {
        const auto& part = submeshIndices_[s];
        // Squares in Z order, so the squares a view sees mostly follow on in the index buffer and
        // draw together.
        std::map<std::uint64_t, std::vector<std::uint32_t>> cells;
        for (std::size_t t = 0; t + 2 < part.size(); t += 3) {
            const Vector3 middle =
                (vertices_[part[t]].position + vertices_[part[t + 1]].position + vertices_[part[t + 2]].position) / 3.0f;
            // floor, not a plain cast, keeps the squares either side of zero apart: with cells of
            // 10, a middle at x = -5 lands in square -1, not 0.
            auto& cell = cells[zOrder(static_cast<int>(std::floor(middle.x / cellSize)), static_cast<int>(std::floor(middle.z / cellSize)))];
            cell.insert(cell.end(), part.begin() + static_cast<long>(t), part.begin() + static_cast<long>(t) + 3);
        }
        // Taken before the cells are appended, so the sub-mesh spans all its clusters.
        const auto first = static_cast<std::uint32_t>(runs.indices().size());
        for (const auto& [key, indices] : cells) {
            const std::uint32_t start = runs.append(indices.data(), indices.size());
            clusters.push_back({static_cast<std::uint32_t>(s), start, static_cast<std::uint32_t>(indices.size()), runs.lastBounds(), {}});
        }
        submeshes.push_back({first, static_cast<std::uint32_t>(part.size()), {}});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->assign(runs.vertices(), runs.indices(), submeshes, clusters);
    return mesh;
}

std::shared_ptr<Mesh> MeshBuilder::build() const {
    auto mesh = std::make_shared<Mesh>();
    buildInto(*mesh);
    return mesh;
}

void MeshBuilder::clear() {
    vertices_.clear();
    // One list must remain because current() indexes it; the transform is left as it was.
    submeshIndices_.assign(1, {});
    submesh_ = 0;
}

}  // namespace engine

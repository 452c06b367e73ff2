#pragma once
// Collects triangles into sub-meshes and makes a Mesh of them. Faces are given with an outward hint
// so callers never think about winding; flat faces get their own vertices (the low-poly look),
// smooth surfaces share vertices with their own normals.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Matrix4.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshBuilder {
public:
    // The faces that follow go into this sub-mesh (earlier indices are created empty as needed).
    void setSubmesh(int index);
    // Applied to every position (and normal) that follows; identity by default.
    void setTransform(const Matrix4& localToMesh);
    const Matrix4& transform() const { return transform_; }

    // A flat triangle or quad (corners in order around the face) facing the side of outward.
    void triangle(Vector3 a, Vector3 b, Vector3 c, Vector3 outward);
    void quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward);
    // Smooth surfaces: shared vertices and a triangle over three of them.
    std::uint32_t vertex(Vector3 position, Vector3 normal);
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, Vector3 outward);

    bool empty() const;
    std::shared_ptr<Mesh> build() const;
    // The same mesh in pieces: each sub-mesh's triangles grouped by the square of cellSize metres
    // (on x and z, in mesh space) their middle lies in, so a view draws only the squares it sees.
    std::shared_ptr<Mesh> buildInCells(float cellSize) const;
    // Writes into an existing mesh (dynamic geometry keeps its identity and buffers).
    void buildInto(Mesh& mesh) const;
    void clear();

private:
    void addIndices(std::uint32_t a, std::uint32_t b, std::uint32_t c, Vector3 outward);
    std::vector<std::uint32_t>& current() { return submeshIndices_[submesh_]; }

    std::vector<MeshVertex> vertices_;
    std::vector<std::vector<std::uint32_t>> submeshIndices_{1};
    int submesh_ = 0;
    Matrix4 transform_;
    Matrix4 normalTransform_;
};

}  // namespace engine

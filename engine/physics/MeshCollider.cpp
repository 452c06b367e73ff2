/*
 * Turns a list of corners and indices into a Bullet triangle shape. setMesh only stores the data
 * and asks for a refresh; createShape checks the mesh on each build, bakes the scale into the
 * corners and gives nullptr when a check fails, so callers must cope with a collider that has no
 * shape.
 */
#include "engine/physics/MeshCollider.h"

#include <string>


#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/GriddedMeshShape.h"

namespace engine {

LANEWAY_COMPONENT(MeshCollider) {
    t.inherits<Collider>();
    t.field("vertices", &MeshCollider::vertices);
    t.field("triangles", &MeshCollider::triangles);
}

void MeshCollider::setMesh(std::vector<Vector3> newVertices, std::vector<int> newTriangles) {
    vertices = std::move(newVertices);
    triangles = std::move(newTriangles);
    refreshShape();
}

bool MeshCollider::meshIsValid() const {
    auto fail = [this](const std::string& problem) {
        log::error("MeshCollider on \"" + object().path() + "\" has no usable mesh: " + problem);
        return false;
    };
    if (triangles.empty()) return fail("it has no triangles");
    // createShape reads three indices at a time, so with 7 indices its last round would read
    // entries 7 and 8, past the end.
    if (triangles.size() % 3 != 0) return fail(std::to_string(triangles.size()) + " indices are not whole triangles");
    for (int index : triangles)
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size())
            return fail("index " + std::to_string(index) + " is outside the " + std::to_string(vertices.size()) +
                        " vertices");
    // Checks all vertices, even those no triangle uses.
    for (Vector3 v : vertices)
        if (!isFinite(v)) return fail("a vertex is not a finite number");
    return true;
}

std::unique_ptr<btCollisionShape> MeshCollider::createShape(Vector3 scale) const {
    if (!meshIsValid()) return nullptr;
    auto mesh = std::make_unique<btTriangleMesh>();
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        // Scales the corner here, so the finished shape needs no scaling of its own.
        auto corner = [&](std::size_t k) {
            return bullet::toBt(engine::scale(vertices[static_cast<std::size_t>(triangles[i + k])], scale));
        };
        mesh->addTriangle(corner(0), corner(1), corner(2));
    }
    return std::make_unique<GriddedMeshShape>(std::move(mesh));
}

}  // namespace engine

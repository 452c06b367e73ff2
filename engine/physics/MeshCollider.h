#pragma once
// A static triangle mesh in the object's local space (roads, kerbs, buildings): `triangles` holds
// three vertex indices per triangle. Under a Rigidbody it stays static and says so in the log.
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
public:
    std::vector<Vector3> vertices;
    std::vector<int> triangles;

    // Replaces the mesh (and rebuilds the shape at the next physics step).
    void setMesh(std::vector<Vector3> newVertices, std::vector<int> newTriangles);

    std::unique_ptr<btCollisionShape> createShape(Vector3 scale) const override;
    bool staticOnly() const override { return true; }

private:
    bool meshIsValid() const;
};

}  // namespace engine

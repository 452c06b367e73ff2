#pragma once
// An object that many rays are cast against, with what each ray would otherwise work out anew: the
// object's triangle grid and the inverse of its pose, or its plane in world space. Made when the
// objects are gathered; their poses stay put until the rays are cast.
#include <LinearMath/btTransform.h>

#include "engine/physics/WorldPlane.h"

class btCollisionObject;

namespace engine {

class TriangleGrid;

struct RayTarget {
    explicit RayTarget(const btCollisionObject& object);
    const btCollisionObject* object;
    const TriangleGrid* grid;  // nullptr unless the object is a gridded mesh
    btTransform toMesh;        // world to mesh space, for a grid
    bool isPlane;
    WorldPlane plane;  // for a plane
};

}  // namespace engine

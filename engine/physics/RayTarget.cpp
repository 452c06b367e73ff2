#include "engine/physics/RayTarget.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/GriddedMeshShape.h"

namespace engine {

RayTarget::RayTarget(const btCollisionObject& target) : object(&target), grid(nullptr), toMesh(btTransform::getIdentity()) {
    if (const GriddedMeshShape* mesh = GriddedMeshShape::of(*target.getCollisionShape())) {
        grid = &mesh->grid();
        toMesh = target.getWorldTransform().inverse();
    }
}

}  // namespace engine

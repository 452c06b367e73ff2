#pragma once
// An endless flat ground through the collider's centre, facing the object's up axis. Static only.
#include "engine/physics/Collider.h"

namespace engine {

class GroundPlaneCollider : public Collider {
public:
    std::unique_ptr<btCollisionShape> createShape(Vector3 scale) const override;
    bool staticOnly() const override { return true; }
};

}  // namespace engine

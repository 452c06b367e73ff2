#pragma once
// A sphere around the collider's centre; the largest axis of the object's scale sizes it.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    std::unique_ptr<btCollisionShape> createShape(Vector3 scale) const override;
    // No negative radius.
    void checkAuthored(const ReadContext& context) const override;
};

}  // namespace engine

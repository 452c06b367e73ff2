#pragma once
// A capsule along one local axis: `height` is the full length, caps included.
#include "engine/physics/Collider.h"

namespace engine {

enum class CapsuleAxis { X = 0, Y = 1, Z = 2 };

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;
    CapsuleAxis direction = CapsuleAxis::Y;
    std::unique_ptr<btCollisionShape> createShape(Vector3 scale) const override;
    // No negative radius or height.
    void checkAuthored(const ReadContext& context) const override;
};

}  // namespace engine

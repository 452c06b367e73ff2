/*
 * Builds a Bullet capsule along the chosen axis from the authored radius and full height, and
 * checks both when they are read.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/AuthoredCheck.h"
#include <cmath>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "engine/core/FieldCodec.h"
#include "engine/physics/ShapeChecks.h"

namespace engine {

LANEWAY_ENUM(CapsuleAxis, {{"X", 0}, {"Y", 1}, {"Z", 2}});

LANEWAY_COMPONENT(CapsuleCollider) {
    t.inherits<Collider>();
    t.field("radius", &CapsuleCollider::radius);
    t.field("height", &CapsuleCollider::height);
    t.field("direction", &CapsuleCollider::direction);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::createShape(Vector3 scale) const {
    const Vector3 s = absolute(scale);
    // The enum values double as component indices into the scale.
    const int axis = static_cast<int>(direction);
    // The radius follows the larger scale of the two axes across the capsule, since its
    // cross-section must stay round.
    const float across = axis == 0 ? std::fmax(s.y, s.z) : (axis == 1 ? std::fmax(s.x, s.z) : std::fmax(s.x, s.y));
    const float r = std::fabs(radius) * across;
    if (!checkPositive(*this, "radius", r)) return nullptr;
    // Bullet wants the length between the cap centres. Radius 0.5 and height 2 at scale (1, 2, 3)
    // along Y give r = 1.5 and 4 - 3 = 1. A height below the diameter gives 0, a sphere.
    const float straight = std::fmax(0.0f, std::fabs(height) * s[axis] - 2 * r);
    switch (direction) {
    case CapsuleAxis::X: return std::make_unique<btCapsuleShapeX>(r, straight);
    case CapsuleAxis::Z: return std::make_unique<btCapsuleShapeZ>(r, straight);
    case CapsuleAxis::Y: break;
    }
    return std::make_unique<btCapsuleShape>(r, straight);
}

void CapsuleCollider::checkAuthored(const ReadContext& context) const {
    requireAuthored(context, "radius", isNonNegative(radius), "the radius must be 0 or more");
    requireAuthored(context, "height", isNonNegative(height), "the height must be 0 or more");
}

}  // namespace engine

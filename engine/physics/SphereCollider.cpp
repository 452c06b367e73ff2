/*
 * Builds a Bullet sphere from the authored radius and the object's scale.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/AuthoredCheck.h"
#include <cmath>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/core/FieldCodec.h"
#include "engine/physics/ShapeChecks.h"

namespace engine {

LANEWAY_COMPONENT(SphereCollider) {
    t.inherits<Collider>();
    t.field("radius", &SphereCollider::radius);
}

std::unique_ptr<btCollisionShape> SphereCollider::createShape(Vector3 scale) const {
    // Mirrored axes count by their size: radius 0.5 at scale (1, -3, 2) gives 1.5.
    const float r = std::fabs(radius) * largest(absolute(scale));
    if (!checkPositive(*this, "radius", r)) return nullptr;
    return std::make_unique<btSphereShape>(r);
}

void SphereCollider::checkAuthored(const ReadContext& context) const {
    // Zero passes here, but createShape then logs it and returns no shape.
    requireAuthored(context, "radius", isNonNegative(radius), "the radius must be 0 or more");
}

}  // namespace engine

/*
 * Builds a Bullet box from the authored size and the scale it is given, and checks that size when
 * it is read.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/AuthoredCheck.h"
#include <algorithm>

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/core/FieldCodec.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/ShapeChecks.h"

namespace engine {

LANEWAY_COMPONENT(BoxCollider) {
    t.inherits<Collider>();
    t.field("size", &BoxCollider::size);
}

std::unique_ptr<btCollisionShape> BoxCollider::createShape(Vector3 scale) const {
    // Bullet takes half extents. Absolute values let a mirrored scale give the same box: size 1 at
    // scale -2 becomes 1.
    const Vector3 half = engine::scale(absolute(size), absolute(scale)) * 0.5f;
    if (!checkPositive(*this, "size", half)) return nullptr;
    auto box = std::make_unique<btBoxShape>(bullet::toBt(half));
    // Bullet keeps the margin inside the box; thin boxes need a thinner one.
    box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
    return box;
}

void BoxCollider::checkAuthored(const ReadContext& context) const {
    requireAuthored(context, "size", isNonNegative(size), "every side must be 0 or more");
}

}  // namespace engine

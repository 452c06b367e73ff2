/*
 * Joins a collider to the physics world while it is enabled, and reads its body from the state
 * kept for it.
 */
#include "engine/physics/Collider.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

LANEWAY_COMPONENT(Collider) {
    t.field("isTrigger", &Collider::isTrigger);
    t.field("center", &Collider::center);
    t.field("friction", &Collider::friction);
    t.field("bounciness", &Collider::bounciness);
}

Collider::Collider() = default;
Collider::~Collider() = default;

Rigidbody* Collider::attachedRigidbody() const { return state_ ? state_->body : nullptr; }

// Without state there is no built shape to replace, so the call does nothing.
void Collider::refreshShape() {
    if (auto* world = state_ ? scene().findService<PhysicsWorld>() : nullptr) world->colliderShapeChanged(*this);
}

void Collider::onEnable() { scene().service<PhysicsWorld>().addCollider(*this); }

// Removal looks the world up with findService and is skipped when that gives null.
void Collider::onDisable() {
    if (auto* world = scene().findService<PhysicsWorld>()) world->removeCollider(*this);
}

}  // namespace engine

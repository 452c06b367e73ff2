/*
 * Answers what a collision object is by looking at the collider first and at the body only when
 * there is none. The body's settings are read from its applied state, so the answer matches the
 * Bullet body that exists.
 */
#include "engine/physics/PhysicsProxy.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/BodyState.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider* PhysicsProxy::colliderAt(int part) const {
    if (collider) return collider;
    if (!body || !body->state_) return nullptr;
    const std::vector<Collider*>& members = body->state_->members;
    if (members.empty()) return nullptr;
    // A part outside the list, such as -1, falls back to the first member.
    return part >= 0 && static_cast<std::size_t>(part) < members.size() ? members[static_cast<std::size_t>(part)]
                                                                        : members.front();
}

int PhysicsProxy::layer() const { return collider ? collider->object().layer() : body->object().layer(); }

bool PhysicsProxy::isTrigger() const { return collider && collider->isTrigger; }

bool PhysicsProxy::moves() const { return body || (collider && collider->movesItself()); }

bool PhysicsProxy::isDynamicBody() const {
    return !collider && body && body->state_ && !body->state_->applied.isKinematic;
}

}  // namespace engine

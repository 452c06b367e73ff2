/*
 * Connects the authored body to its Bullet counterpart, which exists only while the component is
 * in a physics world. Reads and writes go through liveBody, which lets the world finish pending
 * rebuilds first; without a Bullet body, velocities go to pending fields and forces are dropped.
 * Values cross into Bullet's types on the way, and angles between degrees and radians. After
 * changing a body's motion the code activates it, since Bullet does not move a sleeping body.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/AuthoredCheck.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/physics/BodyState.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

LANEWAY_COMPONENT(Rigidbody) {
    t.field("mass", &Rigidbody::mass);
    t.field("drag", &Rigidbody::drag);
    t.field("angularDrag", &Rigidbody::angularDrag);
    t.field("useGravity", &Rigidbody::useGravity);
    t.field("isKinematic", &Rigidbody::isKinematic);
    t.field("centerOfMass", &Rigidbody::centerOfMass);
    t.field("constraints", &Rigidbody::constraints);
    t.property("velocity", &Rigidbody::velocity);
    t.property("angularVelocity", &Rigidbody::angularVelocity);
    t.operation("RemoveConstraints", &Rigidbody::removeConstraints);
}

namespace {
using bullet::fromBt;
using bullet::toBt;

Vector3 degrees(const btVector3& radians) { return fromBt(radians) * kRad2Deg; }
btVector3 radians(Vector3 degrees) { return toBt(degrees * kDeg2Rad); }
// Bullet stores the inverse mass, with 0 for bodies that forces cannot move; the test avoids
// dividing by that 0. An inverse of 0.25 gives 4.
float massOf(const btRigidBody& body) { return body.getInvMass() > 0 ? 1 / body.getInvMass() : 0; }
}  // namespace

// Defined here, where BodyState is complete: the header only declares it, and unique_ptr needs the
// full type to delete it.
Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::onEnable() { scene().service<PhysicsWorld>().addBody(*this); }

void Rigidbody::onDisable() {
    // Unlike onEnable, this accepts that the scene has no physics world, in which case there is
    // nothing to leave.
    if (auto* world = scene().findService<PhysicsWorld>()) world->removeBody(*this);
}

btRigidBody* Rigidbody::liveBody() const {
    if (!state_) return nullptr;
    state_->world->refresh();
    // refresh may rebuild or drop this body's state, so state_ is tested again and the pointer is
    // read only now. Fetch it anew for each operation rather than keeping it.
    return state_ ? state_->body.get() : nullptr;
}

Vector3 Rigidbody::velocity() const {
    const btRigidBody* body = liveBody();
    return body ? fromBt(body->getLinearVelocity()) : pendingVelocity_;
}

void Rigidbody::setVelocity(Vector3 v) {
    // A NaN or infinite component would spread through the simulation, so the whole call is
    // ignored and the old velocity stays.
    if (!isFinite(v)) return;
    btRigidBody* body = liveBody();
    if (!body) {
        pendingVelocity_ = v;
        return;
    }
    body->setLinearVelocity(toBt(v));
    body->activate();
}

Vector3 Rigidbody::angularVelocity() const {
    const btRigidBody* body = liveBody();
    return body ? degrees(body->getAngularVelocity()) : pendingAngularVelocity_;
}

void Rigidbody::setAngularVelocity(Vector3 degreesPerSecond) {
    if (!isFinite(degreesPerSecond)) return;
    btRigidBody* body = liveBody();
    if (!body) {
        // Kept in degrees, as angularVelocity returns it without conversion.
        pendingAngularVelocity_ = degreesPerSecond;
        return;
    }
    body->setAngularVelocity(radians(degreesPerSecond));
    body->activate();
}

Vector3 Rigidbody::pointVelocity(Vector3 worldPoint) const {
    const btRigidBody* body = liveBody();
    // Without a Bullet body the pending spin is left out: every point gets the linear velocity.
    if (!body) return pendingVelocity_;
    // Bullet wants the point as an offset from the centre of mass in world axes, not as a
    // position.
    return fromBt(body->getVelocityInLocalPoint(toBt(worldPoint) - body->getCenterOfMassPosition()));
}

Vector3 Rigidbody::worldCenterOfMass() const {
    const btRigidBody* body = liveBody();
    return body ? fromBt(body->getCenterOfMassPosition()) : transform().position() + transform().rotation() * centerOfMass;
}

void Rigidbody::addForce(Vector3 force, ForceMode mode) {
    btRigidBody* body = liveBody();
    if (!body || body->isStaticOrKinematicObject() || !isFinite(force)) return;
    switch (mode) {
    case ForceMode::Force: body->applyCentralForce(toBt(force)); break;
    // Bullet divides by the mass when it integrates, so multiplying by it first cancels out: 3
    // m/s² on a mass of 4 becomes 12 N, which again accelerates it by 3.
    case ForceMode::Acceleration: body->applyCentralForce(toBt(force * massOf(*body))); break;
    case ForceMode::Impulse: body->applyCentralImpulse(toBt(force)); break;
    case ForceMode::VelocityChange: body->applyCentralImpulse(toBt(force * massOf(*body))); break;
    }
    body->activate();
}

void Rigidbody::addRelativeForce(Vector3 force, ForceMode mode) { addForce(transform().rotation() * force, mode); }

void Rigidbody::addForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
    btRigidBody* body = liveBody();
    if (!body || body->isStaticOrKinematicObject() || !isFinite(force) || !isFinite(worldPoint)) return;
    // The lever arm in world axes; Bullet derives the torque from it, so a force through the
    // centre of mass adds no spin.
    const btVector3 arm = toBt(worldPoint) - body->getCenterOfMassPosition();
    const bool scaledByMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    const btVector3 f = toBt(scaledByMass ? force * massOf(*body) : force);
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) body->applyForce(f, arm);
    else body->applyImpulse(f, arm);
    body->activate();
}

void Rigidbody::addTorque(Vector3 torque, ForceMode mode) {
    btRigidBody* body = liveBody();
    if (!body || body->isStaticOrKinematicObject() || !isFinite(torque)) return;
    switch (mode) {
    case ForceMode::Force: body->applyTorque(toBt(torque)); break;
    case ForceMode::Impulse: body->applyTorqueImpulse(toBt(torque)); break;
    case ForceMode::Acceleration:
        // Spin gained over the coming step, the same whatever the inertia.
        body->setAngularVelocity(body->getAngularVelocity() +
                                 radians(torque * time().fixedDeltaTime()) * body->getAngularFactor());
        break;
    case ForceMode::VelocityChange:
        body->setAngularVelocity(body->getAngularVelocity() + radians(torque) * body->getAngularFactor());
        break;
    }
    body->activate();
}

void Rigidbody::addRelativeTorque(Vector3 torque, ForceMode mode) { addTorque(transform().rotation() * torque, mode); }

bool Rigidbody::isSleeping() const {
    const btRigidBody* body = liveBody();
    return body && body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::wakeUp() {
    // true forces the activation; without it Bullet ignores the call for static and kinematic
    // bodies.
    if (btRigidBody* body = liveBody()) body->activate(true);
}

void Rigidbody::checkAuthored(const ReadContext& context) const {
    requireAuthored(context, "mass", isPositive(mass), "the mass must be above 0");
    requireAuthored(context, "drag", isNonNegative(drag), "the drag must be 0 or more");
    requireAuthored(context, "angularDrag", isNonNegative(angularDrag), "the angular drag must be 0 or more");
    // The count includes this component, so 1 means there is no other.
    requireAuthored(context, "", object().getComponents<Rigidbody>().size() == 1, "an object has at most one Rigidbody");
}

}  // namespace engine

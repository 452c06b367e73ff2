/*
 * Keeps a Bullet world in step with a scene's bodies, colliders and wheels. Changes mostly set
 * dirty flags; rebuildChanged later finds the body for each collider, builds shapes and makes the
 * Bullet objects: one compound per body, or a standalone object for a trigger or a collider
 * without a body. A step copies moved transforms into Bullet, drives the wheels, simulates and
 * writes dynamic poses back, with pose versions telling its own writes from moves by other code.
 * Bullet holds raw pointers to shapes and proxies in the components' states, so objects must leave
 * its world before those states are freed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <LinearMath/btTransformUtil.h>
#include <btBulletCollisionCommon.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BodyState.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderState.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/ContactReporter.h"
#include "engine/physics/RayCollector.h"
#include "engine/physics/TunnelGuard.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Wheel.h"
#include "engine/physics/WheelSolver.h"

namespace engine {
namespace {
using bullet::fromBt;
using bullet::toBt;
using Clock = std::chrono::steady_clock;

// Bullet takes a mass of zero to mean immovable, so a dynamic body has to stay above it.
constexpr float kSmallestMass = 1e-3f;
// Bullet's defaults would put slowly rolling bodies to sleep.
constexpr float kSleepSpeed = 0.05f;

// The pointer is the proxy inside a BodyState or ColliderState. It has to be set before the object
// is added to the world, because adding it can already run the pair filter.
const PhysicsProxy* proxyOf(const btBroadphaseProxy* proxy) {
    return static_cast<const PhysicsProxy*>(static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
}

// Decides which pairs Bullet looks at: never two static things or two parts of one body, never two
// solids of which neither is simulated, and only layers that collide.
class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const PhysicsProxy* a = proxyOf(proxy0);
        const PhysicsProxy* b = proxyOf(proxy1);
        if (!a || !b || (!a->moves() && !b->moves())) return false;
        // A trigger riding on a body carries the same body pointer as that body's compound, so the
        // two are not paired.
        if (a->body && a->body == b->body) return false;
        // Stops a kinematic body against a static collider, for instance; a trigger on either side
        // lets such a pair go on to the layer test.
        if (!a->isTrigger() && !b->isTrigger() && !a->isDynamicBody() && !b->isDynamicBody()) return false;
        return layersCollide(a->layer(), b->layer());
    }
};

// Bullet damps by (1 - d) per second; this d shrinks velocity by 1 / (1 + drag * step) per step.
float dampingFor(float drag, float step) {
    // The negated comparison also catches NaN, so zero, negative and non-finite drag all give no
    // damping.
    if (!(drag > 0) || !std::isfinite(drag)) return 0;
    // With drag 1 and a step of 0.02, 1.02 to the power -50 is about 0.37, so d is about 0.63.
    // Bullet then multiplies velocity by 0.37 to the power 0.02, which is 1 / 1.02, in each step.
    return clamp(1.0f - std::pow(1.0f + drag * step, -1.0f / step), 0.0f, 1.0f);
}

// The search starts at the object itself and goes up, so the nearest active body wins. A disabled
// body is passed over, and one further up may be found instead.
Rigidbody* findAttachedBody(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent())
        for (const auto& component : o->components())
            if (auto* body = dynamic_cast<Rigidbody*>(component.get()); body && body->isActiveAndEnabled()) return body;
    return nullptr;
}

// Signs are dropped: a lossy scale of (-2, 1, 1) gives (2, 1, 1). The result is compared with
// shapeScale to see whether a shape has to be built again.
Vector3 absoluteScale(const Transform& t) {
    Vector3 s = t.lossyScale();
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

BodyPose poseOf(const Transform& t) { return {t.position(), t.rotation()}; }

btTransform colliderTransform(const Collider& collider) {
    const Transform& t = collider.transform();
    return toBt(t.transformPoint(collider.center), t.rotation());
}

// Bullet puts a body's origin at its centre of mass, the scene at the transform's position. With
// position (0, 1, 0), no rotation and a centre of mass of (0, -0.3, 0), the Bullet origin is (0,
// 0.7, 0). writeBackBody does the reverse, so the two must change together.
btTransform bodyTransform(const BodyPose& pose, Vector3 centerOfMass) {
    return toBt(pose.position + pose.rotation * centerOfMass, pose.rotation);
}

// Bullet multiplies movement by these factors, so freezing X alone gives (0, 1, 1).
btVector3 freeAxes(bool x, bool y, bool z) { return {x ? 0.0f : 1.0f, y ? 0.0f : 1.0f, z ? 0.0f : 1.0f}; }

BodySettings settingsOf(const Rigidbody& body) {
    // NaN, infinite, zero and negative masses all become 0.001; fmax alone would let infinity
    // through.
    const float mass = std::isfinite(body.mass) ? std::fmax(body.mass, kSmallestMass) : kSmallestMass;
    return {mass, body.drag, body.angularDrag, body.useGravity, body.isKinematic, body.centerOfMass, body.constraints};
}

// Removes every occurrence and keeps the order of the rest; an item that is not in the list
// changes nothing.
template <class T>
void eraseOne(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(scene),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())),
      pairFilter_(std::make_unique<PairFilter>()),
      reporter_(std::make_unique<ContactReporter>()),
      wheelSolver_(std::make_unique<WheelSolver>(*this)),
      tunnelGuard_(std::make_unique<TunnelGuard>()) {
    world_->setGravity(toBt(gravity_));
    // With this off, Bullet refreshes the boxes of active objects only, so code that moves a
    // static object has to call updateSingleAabb itself, as syncStatic does.
    world_->setForceUpdateAllAabbs(false);
    world_->getPairCache()->setOverlapFilterCallback(pairFilter_.get());
}

PhysicsWorld::~PhysicsWorld() {
    // Set first because removeCollider reads it. Wheels and colliders then leave before the
    // bodies, while the body states whose lists they are erased from still exist.
    closing_ = true;
    while (!wheels_.empty()) removeWheel(*wheels_.back());
    while (!colliders_.empty()) removeCollider(*colliders_.back());
    while (!bodies_.empty()) removeBody(*bodies_.back());
}

// A non-finite vector is ignored and the old gravity stays. Bodies opt out of the world's gravity
// in createBulletBody, so each one already built is given the new value through applyTuning.
void PhysicsWorld::setGravity(Vector3 gravity) {
    if (!isFinite(gravity)) return;
    gravity_ = gravity;
    world_->setGravity(toBt(gravity));
    for (Rigidbody* body : bodies_)
        if (body->state_->body) applyTuning(*body);
}

void PhysicsWorld::sceneClosing() { closing_ = true; }

// The body may be null or without state, so callers can pass both the old and the new owner of a
// collider or wheel without checking.
void PhysicsWorld::markBodyDirty(Rigidbody* body) {
    if (body && body->state_) body->state_->dirty = true;
    dirty_ = true;
}

// ---- membership -------------------------------------------------------------------------------

void PhysicsWorld::addCollider(Collider& collider) {
    // Nothing is handed to Bullet here; rebuildChanged makes the shape and the objects later.
    collider.state_ = std::make_unique<ColliderState>();
    colliders_.push_back(&collider);
    dirty_ = true;
}

// The order matters: the standalone object and the body's compound both point at the shape, so
// they let go of it before the state that owns it is reset. A collider without state has left
// already, and a second call does nothing.
void PhysicsWorld::removeCollider(Collider& collider) {
    if (!collider.state_) return;
    reporter_->forget(collider, !closing_);
    dropStandalone(collider);
    detachFromBody(collider);
    eraseOne(colliders_, &collider);
    collider.state_.reset();
}

void PhysicsWorld::colliderShapeChanged(Collider& collider) {
    collider.state_->shapeDirty = true;
    dirty_ = true;
}

void PhysicsWorld::addBody(Rigidbody& body) {
    body.state_ = std::make_unique<BodyState>();
    body.state_->world = this;
    body.state_->proxy.body = &body;
    bodies_.push_back(&body);
    dirty_ = true;
}

void PhysicsWorld::removeBody(Rigidbody& body) {
    if (!body.state_) return;
    BodyState& state = *body.state_;
    // The velocities are kept on the component, the angular one in degrees, so that rebuildBody
    // can start from them if the body is added again. A body that was never built keeps the
    // pending values it had.
    if (state.body) {
        body.pendingVelocity_ = fromBt(state.body->getLinearVelocity());
        body.pendingAngularVelocity_ = fromBt(state.body->getAngularVelocity()) * kRad2Deg;
        world_->removeRigidBody(state.body.get());
    }
    body.transform().clearRenderPose();
    for (Collider* collider : colliders_) {
        if (collider->state_->body != &body) continue;
        dropStandalone(*collider);
        collider->state_->body = nullptr;
    }
    for (Wheel* wheel : wheels_)
        if (wheel->body_ == &body) wheel->body_ = nullptr;
    eraseOne(bodies_, &body);
    body.state_.reset();
    dirty_ = true;
}

void PhysicsWorld::addWheel(Wheel& wheel) {
    wheels_.push_back(&wheel);
    dirty_ = true;
}

void PhysicsWorld::removeWheel(Wheel& wheel) {
    if (wheel.body_ && wheel.body_->state_) eraseOne(wheel.body_->state_->wheels, &wheel);
    wheel.body_ = nullptr;
    eraseOne(wheels_, &wheel);
}

void PhysicsWorld::dropStandalone(Collider& collider) {
    ColliderState& state = *collider.state_;
    if (!state.standalone) return;
    // The world holds only a raw pointer, so the object is taken out before it is destroyed.
    world_->removeCollisionObject(state.standalone.get());
    state.standalone.reset();
}

void PhysicsWorld::detachFromBody(Collider& collider) {
    ColliderState& state = *collider.state_;
    Rigidbody* body = state.body;
    if (!body || !body->state_) return;
    BodyState& bodyState = *body->state_;
    // The compound stays in use until the body is rebuilt, so the shape has to come out of it now,
    // before the caller frees it.
    if (bodyState.compound && state.shape) bodyState.compound->removeChildShape(state.shape.get());
    eraseOne(bodyState.members, &collider);
    eraseOne(bodyState.triggers, &collider);
    state.body = nullptr;
    markBodyDirty(body);
}

// ---- building ---------------------------------------------------------------------------------

void PhysicsWorld::rebuildChanged() {
    // Wheels are matched first, so that the body a wheel left and the one it joined are both dirty
    // when attachColliders rebuilds bodies, which is where the wheel lists are filled.
    for (Wheel* wheel : wheels_) {
        Rigidbody* body = findAttachedBody(wheel->object());
        if (body == wheel->body_) continue;
        markBodyDirty(wheel->body_);
        markBodyDirty(body);
        wheel->body_ = body;
    }
    attachColliders();
    for (Collider* collider : colliders_) {
        const ColliderState& state = *collider->state_;
        // Solid colliders on a body live in its compound and get no object of their own. A shape
        // can be null, as from a mesh that fails its checks, and that collider then stays out of
        // the world.
        if (state.shape && !state.standalone && (collider->isTrigger || !state.body)) placeStandalone(*collider);
    }
    dirty_ = false;
}

void PhysicsWorld::attachColliders() {
    // Old shapes stay alive until the bodies that still point at them are rebuilt below.
    std::vector<std::unique_ptr<btCollisionShape>> retired;
    for (Collider* collider : colliders_) {
        ColliderState& state = *collider->state_;
        Rigidbody* body = findAttachedBody(collider->object());
        if (collider->movesItself()) body = nullptr;
        if (body && collider->staticOnly()) {
            // Logged only when the shape is about to be built, so the warning does not come back
            // on every rebuild.
            if (state.shapeDirty)
                log::warning(collider->typeInfo().name + " on \"" + collider->object().path() +
                             "\" is under a Rigidbody but can only be static; it does not move with it");
            body = nullptr;
        }
        const bool trigger = collider->isTrigger;
        if (body == state.body && !state.shapeDirty && trigger == state.trigger) continue;
        dropStandalone(*collider);
        // One body loses the collider and the other gains it, so both compounds have to be made
        // again.
        markBodyDirty(state.body);
        markBodyDirty(body);
        if (state.shapeDirty) {
            // The standalone object was dropped above, so only the compound of a body that is now
            // dirty can still point at this shape.
            retired.push_back(std::move(state.shape));
            state.shapeScale = absoluteScale(collider->transform());
            state.shape = collider->createShape(state.shapeScale);
            state.shapeDirty = false;
        }
        state.body = body;
        state.trigger = trigger;
        state.parent = collider->object().parent();
        state.proxy = PhysicsProxy{body, collider};
    }
    // Rebuilt here, while the retired shapes still live.
    for (Rigidbody* body : bodies_)
        if (body->state_->dirty) rebuildBody(*body);
}

void PhysicsWorld::rebuildBody(Rigidbody& body) {
    BodyState& state = *body.state_;
    // A body without a Bullet body yet takes the pending velocities. One that has it keeps its
    // present speed, so rebuilding a dynamic body in motion does not stop it.
    Vector3 velocity = body.pendingVelocity_;
    Vector3 angularVelocity = body.pendingAngularVelocity_;
    if (state.body) {
        velocity = fromBt(state.body->getLinearVelocity());
        angularVelocity = fromBt(state.body->getAngularVelocity()) * kRad2Deg;
        world_->removeRigidBody(state.body.get());
        state.body.reset();
    }
    body.pendingVelocity_ = {};
    body.pendingAngularVelocity_ = {};
    state.members.clear();
    state.triggers.clear();
    state.wheels.clear();
    for (Collider* collider : colliders_) {
        const ColliderState& c = *collider->state_;
        // Colliders without a shape are left out, because the compound would otherwise be given a
        // null child.
        if (c.body == &body && c.shape) (collider->isTrigger ? state.triggers : state.members).push_back(collider);
    }
    for (Wheel* wheel : wheels_)
        if (wheel->body_ == &body) state.wheels.push_back(wheel);
    // buildCompound and createBulletBody read state.applied and not the component, so it has to be
    // brought up to date before they run.
    state.applied = settingsOf(body);
    buildCompound(body);
    createBulletBody(body, velocity, angularVelocity);
    state.dirty = false;
}

void PhysicsWorld::buildCompound(Rigidbody& body) {
    BodyState& state = *body.state_;
    state.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(state.members.size()));
    const BodyPose pose = poseOf(body.transform());
    const Vector3 centerOfMass = pose.position + pose.rotation * state.applied.centerOfMass;
    const Quaternion toBody = inverse(pose.rotation);
    for (Collider* collider : state.members) {
        const Transform& t = collider->transform();
        // Child poses are relative to the centre of mass, along the body's axes. For an unrotated
        // body at (10, 0, 0) with centre of mass (0, 0.5, 0), a collider centred at (10, 2, 0) in
        // the world gets the offset (0, 1.5, 0).
        const btTransform local = toBt(toBody * (t.transformPoint(collider->center) - centerOfMass), toBody * t.rotation());
        state.compound->addChildShape(local, collider->state_->shape.get());
    }
}

void PhysicsWorld::createBulletBody(Rigidbody& body, Vector3 velocity, Vector3 angularVelocity) {
    BodyState& state = *body.state_;
    const BodySettings& settings = state.applied;
    btCollisionShape* shape = state.compound.get();
    // A body without solid colliders still needs a shape, and a dynamic one needs inertia, so it
    // gets a small sphere. CF_NO_CONTACT_RESPONSE below keeps that sphere from pushing anything.
    if (state.members.empty()) {
        state.placeholder = std::make_unique<btSphereShape>(0.1f);
        shape = state.placeholder.get();
    }
    const float mass = settings.isKinematic ? 0.0f : settings.mass;
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    float friction = 0, bounciness = 0;
    for (const Collider* collider : state.members) {
        friction += std::fmax(0.0f, collider->friction);
        bounciness += std::fmax(0.0f, collider->bounciness);
    }
    // At least 1, so a body without members does not divide by zero. Frictions of 0.2 and 0.6
    // average 0.4 and are stored as 0.632; against a collider of 0.9, stored as 0.949, the product
    // is 0.6, the square root of 0.4 * 0.9.
    const float count = std::fmax(1.0f, static_cast<float>(state.members.size()));
    // Bullet multiplies the two sides' values; square roots make that their geometric mean.
    info.m_friction = std::sqrt(friction / count);
    info.m_restitution = std::sqrt(bounciness / count);
    info.m_linearSleepingThreshold = kSleepSpeed;
    info.m_angularSleepingThreshold = kSleepSpeed;
    state.body = std::make_unique<btRigidBody>(info);
    btRigidBody& b = *state.body;
    b.setUserPointer(&state.proxy);
    // Without this flag, adding the body or changing the world's gravity would overwrite what
    // applyTuning sets, and a body with useGravity off would fall.
    b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    int flags = b.getCollisionFlags();
    if (settings.isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (state.members.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.setCollisionFlags(flags);
    state.current = state.previous = poseOf(body.transform());
    b.setWorldTransform(bodyTransform(state.current, settings.centerOfMass));
    b.setInterpolationWorldTransform(b.getWorldTransform());
    // Bullet would otherwise let a body that stands still fall asleep, yet wheels are solved for
    // it in every step and a kinematic body can be moved through its transform at any time.
    if (settings.isKinematic || !state.wheels.empty()) b.setActivationState(DISABLE_DEACTIVATION);
    world_->addRigidBody(&b, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    applyTuning(body);
    // A kinematic body gets its velocity from its own moves in syncBody, so a carried-over one is
    // not applied.
    if (!settings.isKinematic) {
        b.setLinearVelocity(toBt(velocity));
        b.setAngularVelocity(toBt(angularVelocity * kDeg2Rad));
    }
    // Marks the transform as seen, so the next syncBody does not take this pose for a move.
    state.syncedVersion = body.transform().poseVersion();
}

void PhysicsWorld::applyTuning(Rigidbody& body) {
    BodyState& state = *body.state_;
    btRigidBody& b = *state.body;
    const BodySettings& s = state.applied;
    const float step = scene_.engine().time().fixedDeltaTime();
    b.setDamping(dampingFor(s.drag, step), dampingFor(s.angularDrag, step));
    b.setGravity(s.useGravity && !s.isKinematic ? toBt(gravity_) : btVector3(0, 0, 0));
    const MovementConstraints& m = s.constraints;
    b.setLinearFactor(freeAxes(m.freezePositionX, m.freezePositionY, m.freezePositionZ));
    b.setAngularFactor(freeAxes(m.freezeRotationX, m.freezeRotationY, m.freezeRotationZ));
    // Fast bodies sweep a sphere of about their thickness so they cannot pass through thin walls
    // (see TunnelGuard.h; Bullet's own sweep skips compounds).
    btVector3 low, high;
    b.getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
    const btVector3 size = high - low;
    const float thinnest = std::fmax(0.01f, std::fmin(size.x(), std::fmin(size.y(), size.z())));
    // For a compound 4 by 1.5 by 2 the thinnest side is 1.5, which gives a motion threshold of
    // 0.375 and a sphere radius of 0.3. The floor of 0.01 above keeps both over zero for very flat
    // shapes.
    b.setCcdMotionThreshold(0.25f * thinnest);
    b.setCcdSweptSphereRadius(0.2f * thinnest);
    // A sleeping body would not respond to new gravity until something else woke it.
    b.activate();
}

void PhysicsWorld::applySettings(Rigidbody& body) {
    BodyState& state = *body.state_;
    const BodySettings now = settingsOf(body);
    if (now == state.applied) return;
    // Mass goes into the inertia and the centre of mass into the child offsets, so these need a
    // full rebuild. state.applied is left alone and goes on describing the Bullet body that exists
    // until then.
    if (now.mass != state.applied.mass || now.centerOfMass != state.applied.centerOfMass) {
        markBodyDirty(&body);
        return;
    }
    // switchMotion takes over all settings at once, so drag or constraints changed together with
    // isKinematic are not lost.
    if (now.isKinematic != state.applied.isKinematic) {
        switchMotion(body);
        return;
    }
    state.applied = now;
    applyTuning(body);
}

// Turning kinematic or dynamic changes neither the colliders nor the wheels of a body, so only its
// Bullet body is made again: without the look over every collider of the scene that a changed
// body otherwise costs (milliseconds in a town), so a far traffic car can switch as it comes near.
void PhysicsWorld::switchMotion(Rigidbody& body) {
    BodyState& state = *body.state_;
    if (state.dirty) return;  // rebuilt with the new settings by the next refresh anyway
    const Vector3 velocity = fromBt(state.body->getLinearVelocity());
    const Vector3 angularVelocity = fromBt(state.body->getAngularVelocity()) * kRad2Deg;
    // The old body leaves before buildCompound replaces the compound it points at, and its
    // velocities have to be read before that.
    world_->removeRigidBody(state.body.get());
    state.body.reset();
    state.applied = settingsOf(body);
    buildCompound(body);
    createBulletBody(body, velocity, angularVelocity);
}

void PhysicsWorld::placeStandalone(Collider& collider) {
    ColliderState& state = *collider.state_;
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(state.shape.get());
    object->setUserPointer(&state.proxy);
    // Square roots as in createBulletBody, so that both sides of a contact follow the same rule.
    object->setFriction(std::sqrt(std::fmax(0.0f, collider.friction)));
    object->setRestitution(std::sqrt(std::fmax(0.0f, collider.bounciness)));
    int flags = collider.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    // Triggers on a body and colliders that move themselves are kinematic and stay awake, so
    // Bullet refreshes their boxes unasked. moveRiders relies on that, since it only sets the
    // transform. The rest are static and asleep.
    if (state.body || collider.movesItself()) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        object->setActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        object->setActivationState(ISLAND_SLEEPING);
    }
    object->setCollisionFlags(flags);
    object->setWorldTransform(colliderTransform(collider));
    world_->addCollisionObject(object.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    state.standalone = std::move(object);
    state.syncedVersion = collider.transform().poseVersion();
}

// ---- stepping ---------------------------------------------------------------------------------

void PhysicsWorld::noticeChanges() {
    // Compares with the values attachColliders stored. A difference only sets dirty_; the refresh
    // that follows in physicsStep does the work.
    for (Collider* collider : colliders_) {
        const ColliderState& state = *collider->state_;
        if (collider->object().parent() != state.parent || collider->isTrigger != state.trigger) dirty_ = true;
    }
    for (Rigidbody* body : bodies_)
        if (body->state_->body) applySettings(*body);
}

void PhysicsWorld::syncBody(Rigidbody& body, float dt) {
    BodyState& state = *body.state_;
    btRigidBody& b = *state.body;
    const Transform& t = body.transform();
    // An unchanged version means no code has moved the transform since the last sync. A kinematic
    // body then stands still, and the velocity of its last move is cleared, or it would go on
    // pushing what it touches.
    if (t.poseVersion() == state.syncedVersion) {
        if (state.applied.isKinematic) {
            b.setLinearVelocity(btVector3(0, 0, 0));
            b.setAngularVelocity(btVector3(0, 0, 0));
        }
        return;
    }
    const BodyPose pose = poseOf(t);
    const btTransform target = bodyTransform(pose, state.applied.centerOfMass);
    if (state.applied.isKinematic) {
        // Moved by its transform: the velocity of that move is what it pushes others with.
        btVector3 linear, angular;
        // Measures from the old Bullet pose, so it has to run before setWorldTransform below. A
        // move of 0.1 with dt 0.02 gives a speed of 5.
        btTransformUtil::calculateVelocity(b.getWorldTransform(), target, dt, linear, angular);
        b.setLinearVelocity(linear);
        b.setAngularVelocity(angular);
    } else {
        // A dynamic body moved by code has jumped: previous is set as well, so lateFrame does not
        // draw it sliding between the two places. Its velocity is kept.
        state.previous = pose;
        for (Collider* member : state.members)
            if (absoluteScale(member->transform()) != member->state_->shapeScale) colliderShapeChanged(*member);
    }
    state.current = pose;
    b.setWorldTransform(target);
    b.setInterpolationWorldTransform(target);
    b.activate();
    world_->updateSingleAabb(&b);
    state.syncedVersion = t.poseVersion();
}

void PhysicsWorld::syncStatic(Collider& collider) {
    ColliderState& state = *collider.state_;
    // Triggers riding on a body are left to moveRiders; only colliders without a body are handled
    // here.
    if (!state.standalone || state.body || collider.transform().poseVersion() == state.syncedVersion) return;
    state.syncedVersion = collider.transform().poseVersion();
    if (absoluteScale(collider.transform()) != state.shapeScale) colliderShapeChanged(collider);
    state.standalone->setWorldTransform(colliderTransform(collider));
    world_->updateSingleAabb(state.standalone.get());
}

// colliderTransform reads the scene and not Bullet, so this has to run after the bodies'
// transforms are up to date.
void PhysicsWorld::moveRiders() {
    for (Rigidbody* body : bodies_)
        for (Collider* trigger : body->state_->triggers)
            if (trigger->state_->standalone) trigger->state_->standalone->setWorldTransform(colliderTransform(*trigger));
}

void PhysicsWorld::syncFromTransforms() {
    const float dt = scene_.engine().time().fixedDeltaTime();
    for (Rigidbody* body : bodies_)
        if (body->state_->body) syncBody(*body, dt);
    for (Collider* collider : colliders_) syncStatic(*collider);
    moveRiders();
}

void PhysicsWorld::driveWheels(float dt) {
    for (Rigidbody* body : bodies_)
        if (body->state_->body && !body->state_->wheels.empty()) wheelSolver_->solve(*body, dt);
}

void PhysicsWorld::writeBackBody(Rigidbody& body) {
    BodyState& state = *body.state_;
    btRigidBody& b = *state.body;
    // Comes before the sleep check, so a sleeping body ends up with two equal poses and is drawn
    // still instead of replaying its last move.
    state.previous = state.current;
    if (!b.isActive()) return;
    const btTransform& pose = b.getWorldTransform();
    const Quaternion rotation = fromBt(pose.getRotation());
    const Vector3 position = fromBt(pose.getOrigin()) - rotation * state.applied.centerOfMass;
    if (!isFinite(position) || !isFinite(rotation)) {
        log::error("the body of \"" + body.object().path() + "\" broke numerically; it is put back at rest");
        // state.current still holds the last good pose, and previous was just set to it, so the
        // body is also drawn there.
        b.setWorldTransform(bodyTransform(state.current, state.applied.centerOfMass));
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
        return;
    }
    body.transform().setPositionAndRotation(position, rotation);
    state.current = {position, rotation};
    // Read after the write above, so the next syncBody does not mistake this pose for a move by
    // other code.
    state.syncedVersion = body.transform().poseVersion();
}

void PhysicsWorld::writeBack() {
    // Kinematic bodies are left out because their transform is the source of the pose, not the
    // result.
    for (Rigidbody* body : bodies_)
        if (body->state_->body && !body->state_->applied.isKinematic) writeBackBody(*body);
    moveRiders();
    // Queries between steps see the bodies where they are now.
    world_->updateAabbs();
}

void PhysicsWorld::physicsStep(float fixedDeltaTime) {
    const auto start = Clock::now();
    noticeChanges();
    // This refresh makes the Bullet bodies that the sync works on. The sync can mark shapes dirty
    // when a scale has changed, so a second refresh follows before the wheels and Bullet use them.
    refresh();
    syncFromTransforms();
    refresh();
    driveWheels(fixedDeltaTime);
    for (Rigidbody* body : bodies_)
        if (body->state_->body) {
            // Taken after the wheels have run and before Bullet moves anything; the centre is
            // handed to the tunnel guard after the step.
            body->state_->velocityBeforeStep = fromBt(body->state_->body->getLinearVelocity());
            body->state_->centreBeforeStep = body->state_->body->getCenterOfMassPosition();
        }
    const auto bulletStart = Clock::now();
    // With zero substeps Bullet takes one step of exactly this length and does not save up
    // leftover time of its own.
    world_->stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
    const auto bulletEnd = Clock::now();
    // Runs before writeBack, so a pose the guard changes is the one that reaches the transform.
    for (Rigidbody* body : bodies_)
        if (body->state_->body && !body->state_->applied.isKinematic)
            tunnelGuard_->guard(*world_, *broadphase_, *body->state_->body, body->state_->centreBeforeStep);
    writeBack();
    reporter_->gather(*dispatcher_);
    const auto end = Clock::now();
    // Taken before dispatch, so the time spent there is not part of the cost. Dispatch comes last,
    // when the transforms already hold the poses of this step.
    lastStepCost_ = {std::chrono::duration<double>(end - start).count(),
                     std::chrono::duration<double>(bulletEnd - bulletStart).count()};
    reporter_->dispatch();
}

void PhysicsWorld::lateFrame() {
    const Time& time = scene_.engine().time();
    // With time 1.03, fixedTime 1.02 and a step of 0.02, alpha is 0.5 and the body is drawn
    // halfway between its last two poses. The picture therefore trails the simulation by up to one
    // step.
    const float alpha = clamp01(static_cast<float>((time.time() - time.fixedTime()) / time.fixedDeltaTime()));
    for (Rigidbody* body : bodies_) {
        const BodyState& state = *body->state_;
        if (!state.body || state.applied.isKinematic) continue;
        Transform& t = body->transform();
        // Moved by code since the last step: draw it where it was put.
        if (t.poseVersion() != state.syncedVersion) {
            t.clearRenderPose();
            continue;
        }
        t.setRenderPose(lerp(state.previous.position, state.current.position, alpha),
                        slerp(state.previous.rotation, state.current.rotation, alpha));
    }
}

// ---- queries ----------------------------------------------------------------------------------

std::optional<RaycastHit> PhysicsWorld::raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                                QueryTriggers triggers) {
    // Pending changes to bodies and colliders are built first, so that a query between steps can
    // meet them.
    refresh();
    const auto extent = rayExtent(origin, direction, maxDistance);
    // Without an extent there is no ray to cast, and the answer is no hit. Otherwise it holds a
    // direction and a length, whose product leads from the origin to the end of the ray.
    if (!extent) return std::nullopt;
    const btVector3 from = toBt(origin);
    const btVector3 to = toBt(origin + extent->first * extent->second);
    RayCollector collector(from, to, mask, triggers, true, nullptr);
    world_->rayTest(from, to, collector);
    return collector.nearest();
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                                 QueryTriggers triggers) {
    refresh();
    const auto extent = rayExtent(origin, direction, maxDistance);
    if (!extent) return {};
    const btVector3 from = toBt(origin);
    const btVector3 to = toBt(origin + extent->first * extent->second);
    // Passes false where raycast passes true, to go with reading all() instead of nearest().
    RayCollector collector(from, to, mask, triggers, false, nullptr);
    world_->rayTest(from, to, collector);
    return std::move(collector.all());
}

}  // namespace engine

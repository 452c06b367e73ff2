/*
 * Runs one physics step for the wheels of a body. It places each wheel from the body's Bullet
 * pose, gathers the nearby ground once, and casts a ray per wheel; wheels without a hit just spin
 * freely. For the others the suspension pushes first, because its force sets how much the tyres
 * can grip, then the tyres are solved together over several passes. Impulses change the body's
 * velocity at once, so each wheel sees the effect of those before it. Contacts, placements and
 * ground live in members reused from call to call.
 */
#include "engine/physics/WheelSolver.h"

#include <cmath>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/core/SceneObject.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/BodyState.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/FloatMax.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayCollector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Wheel.h"

namespace engine {
namespace {
using bullet::fromBt;
using bullet::toBt;

// Passes over the tyres of one body; they share the body, so each pass refines the others.
constexpr int kIterations = 4;
// Slip is measured against at least this ground speed, so it stays finite when nearly stopped.
constexpr float kSlipFloorSpeed = 1.0f;
// Torque inputs are capped here (a "locked" handbrake may be given as the largest float).
constexpr float kMaxTorque = 1e9f;
// A wheel spinning in the air or on the spot stops gaining speed at this tyre surface speed.
constexpr float kMaxSurfaceSpeed = 200.0f;

float finiteOrZero(float v) { return std::isfinite(v) ? v : 0.0f; }
// The largest finite float becomes 1e9 here, while an infinite torque counts as 0.
float limitedTorque(float torque) { return clamp(finiteOrZero(torque), -kMaxTorque, kMaxTorque); }
// Kept above zero because spin limits and tyre pushes are divided by it.
float radiusOf(const Wheel& wheel) { return fmaxInline(0.01f, finiteOrZero(wheel.radius)); }
float travelOf(const Wheel& wheel) { return fmaxInline(0.0f, finiteOrZero(wheel.suspensionDistance)); }
// Inertia of a solid disc, with a floor because it is a divisor. The default mass of 20 and radius
// of 0.5 give 2.5.
float spinInertiaOf(const Wheel& wheel) {
    const float r = radiusOf(wheel);
    return fmaxInline(1e-3f, 0.5f * fmaxInline(0.0f, finiteOrZero(wheel.mass)) * r * r);
}
// The angular momentum that brake and damping can absorb in one step: torque times time. Negative
// settings count as 0, so neither can drive the wheel.
float brakeLimitOf(const Wheel& wheel, float dt) {
    return (fmaxInline(0.0f, limitedTorque(wheel.brakeTorque)) + fmaxInline(0.0f, finiteOrZero(wheel.dampingRate))) * dt;
}
float massOf(const btRigidBody& body) { return body.getInvMass() > 0 ? 1 / body.getInvMass() : 0; }
float capSpin(float spin, float radius) {
    // A radius of 0.5 allows 400 radians per second.
    const float most = kMaxSurfaceSpeed / radius;
    return std::isfinite(spin) ? clamp(spin, -most, most) : 0.0f;
}

// Angular momentum left after a brake that can absorb up to `limit` of it, never reversing it.
float braked(float momentum, float limit) {
    // With a limit of 2, a momentum of 5 leaves 3, -5 leaves -3, and 1 leaves 0.
    return std::fabs(momentum) <= limit ? 0.0f : momentum - std::copysign(limit, momentum);
}

// Shrinks (x, y) onto the friction ellipse with these half axes.
void clampToEllipse(float& x, float& y, float capX, float capY) {
    // An axis without grip is zeroed and left out of q, which would otherwise divide by zero.
    if (capX <= 0) x = 0;
    if (capY <= 0) y = 0;
    const float q = (capX > 0 ? (x / capX) * (x / capX) : 0) + (capY > 0 ? (y / capY) * (y / capY) : 0);
    if (q <= 1) return;
    // Scaling both parts alike keeps the direction of the push: (6, 8) with both caps at 5 gives q
    // = 4 and becomes (3, 4).
    const float s = 1 / std::sqrt(q);
    x *= s;
    y *= s;
}
// Shared by gatherGround and probe, so that both judge objects by the same filter.
RayCollector wheelRayCollector(const Rigidbody& body, LayerMask mask, const btVector3& from, const btVector3& to) {
    return RayCollector(from, to, mask, QueryTriggers::Ignore, true, &body);
}
}  // namespace

// The order of the stages matters: placements feed the ground search and the rays, and suspension
// forces feed the friction caps. dt must be above zero, since the suspension divides by it.
void WheelSolver::solve(Rigidbody& rigidbody, float dt) {
    btRigidBody& body = *rigidbody.state_->body;
    dt_ = dt;
    groundMask_ = collisionMaskOf(rigidbody.object().layer());
    contacts_.clear();
    placeWheels(rigidbody, body);
    // A kinematic body's wheels never touch the ground (below), so the ground near it is not looked for.
    if (!body.isStaticOrKinematicObject()) gatherGround(rigidbody);
    const std::vector<Wheel*>& wheels = rigidbody.state_->wheels;
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        Contact& contact = contacts_.emplace_back();
        contact.wheel = wheels[i];
        // placements_ follows the order of wheels, so one index serves both. The kinematic test
        // must come first: for such a body ground_ still holds what an earlier call gathered, and
        // probe would read it.
        if (body.isStaticOrKinematicObject() || !probe(*wheels[i], placements_[i], contact)) {
            contacts_.pop_back();
            spinFree(*wheels[i]);
        }
    }
    if (contacts_.empty()) return;
    // A sleeping body would not be moved by the impulses below.
    body.activate();
    // Each contact's part of the mass, used to limit its damper: 1200 kg on four contacts gives
    // 300 each, on two 600.
    const float massShare = massOf(body) / static_cast<float>(contacts_.size());
    for (Contact& contact : contacts_) suspend(contact, body, massShare);

    // Solve against the velocity at the end of the step, then take out again what Bullet will add.
    const btVector3 linearAhead =
        (body.getGravity() + body.getTotalForce() * body.getInvMass()) * body.getLinearFactor() * dt_;
    const btVector3 angularAhead = (body.getInvInertiaTensorWorld() * body.getTotalTorque()) * body.getAngularFactor() * dt_;
    // With gravity's pull already in the velocity, the tyres of a car parked on a slope cancel it
    // within the step; otherwise the car would creep downhill.
    body.setLinearVelocity(body.getLinearVelocity() + linearAhead);
    body.setAngularVelocity(body.getAngularVelocity() + angularAhead);
    for (Contact& contact : contacts_) prepareFriction(contact, body);
    for (int i = 0; i < kIterations; ++i)
        for (Contact& contact : contacts_) solveTyre(contact, body);
    // Has to come before the velocities are restored, so that slip is measured against the motion
    // expected at the end of the step.
    for (Contact& contact : contacts_) finish(contact, body);
    body.setLinearVelocity(body.getLinearVelocity() - linearAhead);
    body.setAngularVelocity(body.getAngularVelocity() - angularAhead);
}

void WheelSolver::placeWheels(Rigidbody& rigidbody, const btRigidBody& body) {
    const btTransform& pose = body.getCenterOfMassTransform();
    const btMatrix3x3& axes = pose.getBasis();
    const Transform& bodyTransform = rigidbody.transform();
    const Vector3 bodyScale = bodyTransform.lossyScale();
    const Vector3 centerOfMass = rigidbody.state_->applied.centerOfMass;
    placements_.clear();
    for (Wheel* wheel : rigidbody.state_->wheels) {
        WheelMount& mount = wheel->mount_;
        // The mount must be current before its centre and axes are read below; while nothing has
        // changed this costs only the comparison.
        mount.update(*wheel, bodyTransform, bodyScale, centerOfMass);
        const float steer = finiteOrZero(wheel->steerAngle) * kDeg2Rad;
        Placement placed;
        placed.from = pose * toBt(mount.center);
        placed.up = axes * toBt(mount.up);
        // The ray starts at the wheel's centre at full compression and ends where the tyre's
        // bottom is at full extension, 0.8 long with the default travel and radius.
        placed.to = placed.from - placed.up * (travelOf(*wheel) + radiusOf(*wheel));
        // A steer angle of 0 gives the mount's forward axis, 90 degrees its right axis.
        placed.heading = axes * toBt(mount.right * std::sin(steer) + mount.forward * std::cos(steer));
        placements_.push_back(placed);
    }
}

void WheelSolver::gatherGround(const Rigidbody& body) {
    ground_.clear();
    // The box starts inside out, so the first ray end sets both corners.
    btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    btVector3 high = -low;
    for (const Placement& placed : placements_)
        for (const btVector3& end : {placed.from, placed.to}) {
            low.setMin(end);
            high.setMax(end);
        }
    // Bullet's own aabbTest allocates its traversal stack on every call; this one is kept.
    struct Gather : btDbvt::ICollide {
        Gather(const RayCollector& f, std::vector<RayTarget>& o) : filter(f), out(o) {}
        void Process(const btDbvtNode* leaf) override {
            auto* proxy = static_cast<btBroadphaseProxy*>(leaf->data);
            if (filter.needsCollision(proxy)) out.emplace_back(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
        }
        const RayCollector& filter;
        std::vector<RayTarget>& out;
    };
    // No ray is cast with this collector; it only filters objects, and the box corners fill its
    // two end points.
    const RayCollector filter = wheelRayCollector(body, groundMask_, low, high);
    Gather gather(filter, ground_);
    const btDbvtVolume bounds = btDbvtVolume::FromMM(low, high);
    // Bullet keeps moving and settled objects in separate trees, and ground may be in either.
    for (btDbvt& set : world_.broadphase_->m_sets) set.collideTVNoStackAlloc(set.m_root, bounds, traversal_, gather);
}

bool WheelSolver::probe(Wheel& wheel, const Placement& placement, Contact& contact) {
    RayCollector collector = wheelRayCollector(*wheel.body_, groundMask_, placement.from, placement.to);
    // Every gathered object is tried, as the list has no order by distance; the collector keeps
    // the nearest hit.
    for (const RayTarget& target : ground_) collector.castAgainst(target);
    if (!collector.nearest()) return false;
    const RaycastHit& hit = *collector.nearest();
    const float travel = travelOf(wheel);
    // Past full compression the tyre itself squashes and the spring keeps pushing harder.
    contact.load = travel + radiusOf(wheel) - hit.distance;
    contact.point = toBt(hit.point);
    contact.normal = toBt(hit.normal);
    contact.placement = placement;
    // Null when the collider has no body to move; such ground counts as standing still.
    contact.ground = hit.rigidbody && hit.rigidbody->state_ ? hit.rigidbody->state_->body.get() : nullptr;
    // Kinematic ground keeps its velocity in the slip calculation but takes no push back.
    contact.groundMoves = contact.ground && !contact.ground->isStaticOrKinematicObject();
    // Only the reported compression is limited to the travel. With travel 0.3 and radius 0.5, a
    // hit at distance 0.4 gives a load of 0.4 but a compression of 0.3.
    wheel.compression_ = clamp(contact.load, 0.0f, travel);
    wheel.grounded_ = true;
    // The last slips are carried over because prepareFriction reads the grip curves with them
    // before finish works out new ones.
    const WheelHit last = wheel.hit_;
    wheel.hit_ = WheelHit{hit.point, hit.normal, {}, {}, 0, last.forwardSlip, last.sidewaysSlip, hit.collider};
    return true;
}

btVector3 WheelSolver::relativeVelocity(const Contact& contact, const btRigidBody& body) const {
    btVector3 v = body.getVelocityInLocalPoint(contact.point - body.getCenterOfMassPosition());
    if (contact.ground) v -= contact.ground->getVelocityInLocalPoint(contact.point - contact.ground->getCenterOfMassPosition());
    return v;
}

void WheelSolver::push(Contact& contact, btRigidBody& body, const btVector3& impulse) {
    body.applyImpulse(impulse, contact.point - body.getCenterOfMassPosition());
    if (contact.groundMoves) {
        contact.ground->applyImpulse(-impulse, contact.point - contact.ground->getCenterOfMassPosition());
        contact.ground->activate();
    }
}

// Does the work of push along a prepared direction, without repeating the cross products and
// inertia products in each pass.
inline void WheelSolver::pushAlong(Contact& contact, btRigidBody& body, const Jacobian& own, const Jacobian& ground,
                            float impulse) {
    own.apply(body, impulse);
    if (contact.groundMoves) ground.apply(*contact.ground, -impulse);
}

inline void WheelSolver::Jacobian::set(const btRigidBody& body, const btVector3& arm, const btVector3& direction) {
    linear = direction;
    // The speed of a point along a direction is v.d + w.(arm x d), so with this product stored,
    // speed needs just two dot products.
    angular = arm.cross(direction);
    // The responses are the velocity changes per unit of impulse, with locked axes taken out by
    // the body's factors.
    linearResponse = direction * body.getLinearFactor() * body.getInvMass();
    angularResponse = body.getInvMass() > 0 ? body.getInvInertiaTensorWorld() * arm.cross(direction * body.getLinearFactor()) *
                                                  body.getAngularFactor()
                                            : btVector3(0, 0, 0);
}

inline float WheelSolver::Jacobian::speed(const btRigidBody& body) const {
    return body.getLinearVelocity().dot(linear) + body.getAngularVelocity().dot(angular);
}

inline void WheelSolver::Jacobian::apply(btRigidBody& body, float impulse) const {
    body.setLinearVelocity(body.getLinearVelocity() + linearResponse * impulse);
    body.setAngularVelocity(body.getAngularVelocity() + angularResponse * impulse);
}

inline float WheelSolver::speedAlong(const Contact& contact, const btRigidBody& body, const Jacobian& own,
                              const Jacobian& ground) const {
    const float speed = own.speed(body);
    return contact.ground ? speed - ground.speed(*contact.ground) : speed;
}

void WheelSolver::suspend(Contact& contact, btRigidBody& body, float massShare) {
    const Wheel& wheel = *contact.wheel;
    const SuspensionSpring& s = wheel.suspensionSpring;
    // Until here load holds a length, the compression found by probe; below it is replaced by the
    // force in newtons that the friction caps need.
    const float compression = contact.load;
    // Positive while the body sinks towards the ground, so the damper then adds to the spring and
    // works against it on the rebound.
    const float compressionSpeed = -relativeVelocity(contact, body).dot(contact.placement.up);
    // The target shifts the spring's rest point: with target 0.5 and travel 0.3, it gives no force
    // at a compression of 0.15.
    const float springForce = finiteOrZero(s.spring) * (compression - finiteOrZero(s.targetPosition) * travelOf(wheel));
    // A damper stiffer than the step can carry would overshoot; it may at most stop the motion.
    const float damperLimit = massShare * std::fabs(compressionSpeed) / dt_;
    // For a share of 300 kg moving at 1 m/s and a step of 0.02 s, the limit is 15000 N.
    const float damperForce = clamp(finiteOrZero(s.damper) * compressionSpeed, -damperLimit, damperLimit);
    // The suspension can push the body up but not pull it down to the ground.
    const float force = finiteOrZero(fmaxInline(0.0f, springForce + damperForce));
    contact.load = force;
    // Pushing along the ground's normal rather than the wheel's up axis keeps a tilted car on
    // level ground from being driven sideways by its springs.
    push(contact, body, contact.normal * (force * dt_));
}

void WheelSolver::prepareFriction(Contact& contact, btRigidBody& body) {
    Wheel& wheel = *contact.wheel;
    const btVector3& heading = contact.placement.heading;
    btVector3 forward = heading - contact.normal * heading.dot(contact.normal);
    // These four values are set before the early returns because finish needs them even for a tyre
    // without grip.
    contact.radius = radiusOf(wheel);
    contact.inertia = spinInertiaOf(wheel);
    // The spin the wheel would reach from its motor alone; the brake and the ground's reaction are
    // taken off in spinAfter.
    contact.spinBefore = wheel.spinRadiansPerSecond_ + limitedTorque(wheel.motorTorque) * dt_ / contact.inertia;
    contact.brakeLimit = brakeLimitOf(wheel, dt_);
    if (forward.length2() < 1e-6f) return;  // the tyre faces into the ground: no grip
    forward.normalize();
    contact.forward = forward;
    contact.side = contact.normal.cross(forward);
    // Speed gained along a direction per unit of impulse, added over both bodies because they are
    // pushed opposite ways.
    auto denominator = [&](const btVector3& direction) {
        float k = body.computeImpulseDenominator(contact.point, direction);
        if (contact.ground) k += contact.ground->computeImpulseDenominator(contact.point, direction);
        return k;
    };
    contact.forwardDenominator = denominator(contact.forward);
    contact.sideDenominator = denominator(contact.side);
    const btVector3 arm = contact.point - body.getCenterOfMassPosition();
    // Prepared once per step: the passes change velocities only, not poses or the contact point.
    contact.forwardJacobian.set(body, arm, contact.forward);
    contact.sideJacobian.set(body, arm, contact.side);
    // Also needed for ground that cannot be pushed, since speedAlong subtracts its motion.
    if (contact.ground) {
        const btVector3 groundArm = contact.point - contact.ground->getCenterOfMassPosition();
        contact.groundForward.set(*contact.ground, groundArm, contact.forward);
        contact.groundSide.set(*contact.ground, groundArm, contact.side);
    }
    if (contact.groundMoves) contact.ground->activate();
    if (contact.forwardDenominator < 1e-9f || contact.sideDenominator < 1e-9f) return;  // nothing can move
    // The caps are impulses, not forces: a load of 3000 N at grip 1 over 0.02 s allows 60 newton
    // seconds.
    contact.forwardCap = contact.load * wheel.forwardFriction.grip(wheel.hit_.forwardSlip) * dt_;
    contact.sideCap = contact.load * wheel.sidewaysFriction.grip(wheel.hit_.sidewaysSlip) * dt_;
}

float WheelSolver::spinAfter(const Contact& contact, float forwardImpulse) const {
    // Pushing the car forward turns the wheel back, so the impulse times the radius comes off its
    // momentum before the brake acts on the rest.
    const float momentum = contact.spinBefore * contact.inertia - forwardImpulse * contact.radius;
    return braked(momentum, contact.brakeLimit) / contact.inertia;
}

void WheelSolver::solveTyre(Contact& contact, btRigidBody& body) {
    if (contact.forwardCap <= 0 && contact.sideCap <= 0) return;
    const float r = contact.radius;
    const float inertia = contact.inertia;
    const float k = contact.forwardDenominator;
    // Contact speed along the tyre without this tyre's own push; the push x then adds x * k.
    const float others = speedAlong(contact, body, contact.forwardJacobian, contact.groundForward) - contact.forwardImpulse * k;
    // The push that lets the tyre roll with the ground: with the wheel held by its brake if the brake
    // can hold it, otherwise with the wheel turning against the brake's full torque.
    const float momentum = contact.spinBefore * inertia;
    // Between these two pushes the brake can stop the wheel completely. Momentum 10, brake limit 4
    // and radius 0.5 give 12 to 28.
    const float heldFrom = (momentum - contact.brakeLimit) / r;
    const float heldTo = (momentum + contact.brakeLimit) / r;
    float x = -others / k;
    // Sets the tyre's surface speed after push and brake equal to the ground speed others + x * k,
    // and solves for x. With momentum 10, no brake, radius 0.5, inertia 2.5, others 0 and k 0.001,
    // x is 2 / 0.101, about 19.8.
    if (x < heldFrom) x = ((momentum - contact.brakeLimit) * r / inertia - others) / (r * r / inertia + k);
    else if (x > heldTo) x = ((momentum + contact.brakeLimit) * r / inertia - others) / (r * r / inertia + k);
    float y = contact.sideImpulse -
              speedAlong(contact, body, contact.sideJacobian, contact.groundSide) / contact.sideDenominator;
    // The limit applies to the step's total push, not to one pass's change, so a later pass can
    // take back part of an earlier push.
    clampToEllipse(x, y, contact.forwardCap, contact.sideCap);
    // The body already carries the earlier total, so only the difference is applied: going from 50
    // to 42 pushes by -8.
    pushAlong(contact, body, contact.forwardJacobian, contact.groundForward, x - contact.forwardImpulse);
    pushAlong(contact, body, contact.sideJacobian, contact.groundSide, y - contact.sideImpulse);
    contact.forwardImpulse = x;
    contact.sideImpulse = y;
}

void WheelSolver::finish(Contact& contact, btRigidBody& body) {
    Wheel& wheel = *contact.wheel;
    const float r = contact.radius;
    // The spin is settled once, from the final total push; the passes leave the wheel's own state
    // alone.
    const float spin = capSpin(spinAfter(contact, contact.forwardImpulse), r);
    const btVector3 v = relativeVelocity(contact, body);
    const float along = v.dot(contact.forward);
    const float scale = fmaxInline(std::fabs(along), kSlipFloorSpeed);
    wheel.spinRadiansPerSecond_ = spin;
    wheel.spinAngleDegrees_ = wrapAngle360(wheel.spinAngleDegrees_ + spin * dt_ * kRad2Deg);
    wheel.hit_.forwardDir = fromBt(contact.forward);
    wheel.hit_.sidewaysDir = fromBt(contact.side);
    wheel.hit_.force = contact.load;
    // A locked wheel gives -1 at 10 m/s but only -0.2 at 0.2 m/s, where the floor of 1 m/s is the
    // divisor.
    wheel.hit_.forwardSlip = finiteOrZero((spin * r - along) / scale);
    wheel.hit_.sidewaysSlip = finiteOrZero(v.dot(contact.side) / scale);
}

void WheelSolver::spinFree(Wheel& wheel) {
    wheel.grounded_ = false;
    // This also clears the slips, so on landing the grip curves are first read at slip 0.
    wheel.hit_ = {};
    wheel.compression_ = 0;
    const float inertia = spinInertiaOf(wheel);
    // The motor acts before the brake, as for a grounded wheel, so a brake stronger than the motor
    // holds a resting wheel still.
    const float momentum = wheel.spinRadiansPerSecond_ * inertia + limitedTorque(wheel.motorTorque) * dt_;
    const float spin = capSpin(braked(momentum, brakeLimitOf(wheel, dt_)) / inertia, radiusOf(wheel));
    wheel.spinRadiansPerSecond_ = spin;
    wheel.spinAngleDegrees_ = wrapAngle360(wheel.spinAngleDegrees_ + spin * dt_ * kRad2Deg);
}

}  // namespace engine

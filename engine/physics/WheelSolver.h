#pragma once
// The wheels of one body for the coming step: ray-cast suspension, wheel spin under motor and
// brake torque, and tyre friction, applied to the body as impulses before Bullet advances it.
//
// The suspension is an explicit spring and damper. The tyres are solved as velocity constraints
// against the velocity the body will have at the end of the step (gravity and queued forces
// included): a tyre holds its contact patch still (rolling without slip, no sideways sliding) as
// long as that needs no more than its grip, the friction curve at its last slip times the load,
// inside a friction ellipse; otherwise it slides with that grip. Each tyre is solved exactly with
// its wheel spin and brake, and the tyres of one body are iterated a few times because they share
// the body. This stays stable at a 50 Hz step: cars rest without jitter and hold on slopes.
//
// Wheels are placed from the body's Bullet pose through their mounts (WheelMount.h), and each
// tyre direction keeps what a unit impulse does to the bodies, so the passes are a few dot products.
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/Layers.h"
#include "engine/physics/RayTarget.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
class Wheel;

class WheelSolver {
public:
    explicit WheelSolver(PhysicsWorld& world) : world_(world) {}
    void solve(Rigidbody& body, float dt);

private:
    // A wheel placed for this step, in world space.
    struct Placement {
        btVector3 from;     // wheel centre at full compression, where its ray starts
        btVector3 to;       // where its ray ends, a radius below full extension
        btVector3 up;       // the suspension's axis
        btVector3 heading;  // where the steered wheel points
    };
    // One body's side of a tyre direction: how its velocity reads along it, and what a unit
    // impulse there does to that velocity (Bullet's applyImpulse, taken apart).
    struct Jacobian {
        btVector3 linear, angular;
        btVector3 linearResponse, angularResponse;
        [[gnu::always_inline]] void set(const btRigidBody& body, const btVector3& arm, const btVector3& direction);
        // These two run a few times per tyre per pass: kept inline.
        [[gnu::always_inline]] float speed(const btRigidBody& body) const;
        [[gnu::always_inline]] void apply(btRigidBody& body, float impulse) const;
    };
    struct Contact {
        Wheel* wheel;
        Placement placement;
        btRigidBody* ground;  // the body under the tyre, or nullptr
        bool groundMoves = false;  // a dynamic ground that the tyre pushes back
        btVector3 point, normal, forward, side;
        Jacobian forwardJacobian, sideJacobian, groundForward, groundSide;
        float load = 0;
        float radius = 0;
        float inertia = 0;
        float spinBefore = 0;  // after the motor torque, before brake and tyre
        float brakeLimit = 0;  // largest brake impulse on the spin this step
        float forwardCap = 0, sideCap = 0;
        float forwardDenominator = 0, sideDenominator = 0;
        float forwardImpulse = 0, sideImpulse = 0;
    };

    void placeWheels(Rigidbody& rigidbody, const btRigidBody& body);
    void gatherGround(const Rigidbody& body);
    bool probe(Wheel& wheel, const Placement& placement, Contact& contact);
    void suspend(Contact& contact, btRigidBody& body, float massShare);
    void prepareFriction(Contact& contact, btRigidBody& body);
    void solveTyre(Contact& contact, btRigidBody& body);
    void finish(Contact& contact, btRigidBody& body);
    void spinFree(Wheel& wheel);
    float spinAfter(const Contact& contact, float forwardImpulse) const;
    [[gnu::always_inline]] float speedAlong(const Contact& contact, const btRigidBody& body, const Jacobian& own,
                                            const Jacobian& ground) const;
    btVector3 relativeVelocity(const Contact& contact, const btRigidBody& body) const;
    void push(Contact& contact, btRigidBody& body, const btVector3& impulse);
    [[gnu::always_inline]] void pushAlong(Contact& contact, btRigidBody& body, const Jacobian& own, const Jacobian& ground,
                                          float impulse);

    PhysicsWorld& world_;
    float dt_ = 0;
    LayerMask groundMask_;  // what the current body's wheels stand on
    // Kept between bodies and steps so that solving allocates nothing.
    std::vector<Placement> placements_;
    std::vector<Contact> contacts_;
    // What the wheel rays of the current body can hit, found once for all of them.
    std::vector<RayTarget> ground_;
    btAlignedObjectArray<const btDbvtNode*> traversal_;
};

}  // namespace engine

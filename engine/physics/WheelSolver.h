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
#include <vector>

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace engine {

class PhysicsWorld;
class Rigidbody;
class Wheel;

class WheelSolver {
public:
    WheelSolver(PhysicsWorld& world, float dt) : world_(world), dt_(dt) {}
    void solve(Rigidbody& body);

private:
    struct Contact {
        Wheel* wheel;
        btRigidBody* ground;  // a dynamic body under the tyre, or nullptr
        btVector3 point, normal, forward, side;
        float load = 0;
        float inertia = 0;
        float spinBefore = 0;  // after the motor torque, before brake and tyre
        float brakeLimit = 0;  // largest brake impulse on the spin this step
        float forwardCap = 0, sideCap = 0;
        float forwardDenominator = 0, sideDenominator = 0;
        float forwardImpulse = 0, sideImpulse = 0;
    };

    void gatherGround(const Rigidbody& body);
    bool probe(Wheel& wheel, Contact& contact);
    void suspend(Contact& contact, btRigidBody& body, float massShare);
    void prepareFriction(Contact& contact, btRigidBody& body);
    void solveTyre(Contact& contact, btRigidBody& body);
    void finish(Contact& contact, btRigidBody& body);
    void spinFree(Wheel& wheel);
    float spinAfter(const Contact& contact, float forwardImpulse) const;
    btVector3 relativeVelocity(const Contact& contact, const btRigidBody& body) const;
    void push(Contact& contact, btRigidBody& body, const btVector3& impulse);

    PhysicsWorld& world_;
    float dt_;
    std::vector<Contact> contacts_;
    // What the wheel rays of the current body can hit, found once for all of them.
    std::vector<const btCollisionObject*> ground_;
};

}  // namespace engine

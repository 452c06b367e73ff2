#pragma once
// A simulated body. Its colliders are those on its object and on descendants without a body of
// their own. The authored fields may be changed at any time; they take effect at the next physics
// step. Angular values are in degrees; forces in newtons, torques in newton metres.
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/physics/MovementConstraints.h"

class btRigidBody;

namespace engine {

enum class ForceMode {
    Force,           // newtons over the next step, scaled by the mass
    Impulse,         // newton seconds, at once, scaled by the mass
    Acceleration,    // metres per second squared over the next step, whatever the mass
    VelocityChange,  // metres per second, at once, whatever the mass
};

class PhysicsWorld;
class Wheel;
struct BodyState;

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass = 1;
    // Velocity shrinks by the factor 1 / (1 + drag * step) every physics step; likewise the spin.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    // Moved only by its transform; pushes dynamic bodies but feels nothing.
    bool isKinematic = false;
    // In metres along the body's own axes from the object's origin.
    Vector3 centerOfMass;
    MovementConstraints constraints;

    // Lifts every movement constraint at once.
    void removeConstraints() { constraints = MovementConstraints::none(); }

    Vector3 velocity() const;
    void setVelocity(Vector3 velocity);
    // Degrees per second about each world axis.
    Vector3 angularVelocity() const;
    void setAngularVelocity(Vector3 degreesPerSecond);
    // Velocity of a world point moving with the body.
    Vector3 pointVelocity(Vector3 worldPoint) const;
    Vector3 worldCenterOfMass() const;

    // Forces and torques act at the centre of mass; the Relative forms take body axes.
    // Torques in Acceleration and VelocityChange modes are in degrees per second (squared).
    void addForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    bool isSleeping() const;
    void wakeUp();

protected:
    // A mass above zero, and one body per object.
    void checkAuthored(const ReadContext& context) const override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    friend struct PhysicsProxy;
    friend class WheelSolver;
    friend class ContactReporter;
    // The live Bullet body after pending rebuilds, or nullptr when the body is not in a world.
    btRigidBody* liveBody() const;
    std::unique_ptr<BodyState> state_;
    // Velocities given before the body joined its world.
    Vector3 pendingVelocity_;
    Vector3 pendingAngularVelocity_;
};

}  // namespace engine

#pragma once
// A wheel under a Rigidbody (on its object or a descendant): a ray-cast suspension along the wheel
// object's down axis and a tyre with forward and sideways friction.
//
// The wheel's centre at full compression is `center` in the object's local space; the suspension
// lets it drop by up to suspensionDistance. Positive motor torque drives forward; the brake torque
// slows the wheel's spin towards zero and, when it is larger than what stops the wheel, holds it
// locked; it never turns it the other way. A positive steer angle turns the wheel to the right.
//
// Slip, as reported in groundHit() and used by the friction curves:
//  - forward slip = (spin speed * radius - ground speed along the tyre) / max(|ground speed along
//    the tyre|, 1 m/s): 0 for a rolling wheel, -1 for a locked one, large and positive for a wheel
//    spinning on the spot;
//  - sideways slip = ground speed across the tyre / max(|ground speed along the tyre|, 1 m/s), the
//    tangent of the slip angle (0.3 is about 17 degrees).
// A gripping tyre rolls and tracks exactly, so it reports (nearly) 0; a spinning, locked or sliding
// one reports 0.3 and more.
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/SuspensionSpring.h"
#include "engine/physics/TyreFriction.h"
#include "engine/physics/WheelHit.h"
#include "engine/physics/WheelMount.h"

namespace engine {

class Rigidbody;

class Wheel : public Component {
public:
    float radius = 0.5f;
    // Mass of the wheel, for its spin inertia (mass * radius^2 / 2).
    float mass = 20;
    // A torque, newton metres, that always resists the spin (bearings, rolling resistance).
    float dampingRate = 0.25f;
    float suspensionDistance = 0.3f;
    Vector3 center;
    SuspensionSpring suspensionSpring;
    TyreFriction forwardFriction;
    TyreFriction sidewaysFriction;

    // Driving inputs, kept until changed.
    float motorTorque = 0;
    float brakeTorque = 0;
    float steerAngle = 0;

    bool isGrounded() const { return grounded_; }
    // The contact after the last step; zero normal when off the ground.
    const WheelHit& groundHit() const { return hit_; }
    // Spin in degrees per second (positive rolls forward) and in turns per minute.
    float spinSpeed() const;
    // The roll angle of the visible wheel, degrees.
    float spinAngle() const { return spinAngleDegrees_; }
    float rpm() const;
    // Suspension compression, 0 (full extension) to suspensionDistance.
    float compression() const { return compression_; }
    // World pose of the visible wheel: suspension travel, steering and spin.
    void worldPose(Vector3& position, Quaternion& rotation) const;
    Vector3 worldPosition() const;
    Quaternion worldRotation() const;
    Rigidbody* attachedRigidbody() const { return body_; }

protected:
    // A radius and mass above zero, a suspension distance of zero or more.
    void checkAuthored(const ReadContext& context) const override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    friend class WheelSolver;
    Rigidbody* body_ = nullptr;
    bool grounded_ = false;
    WheelHit hit_;
    WheelMount mount_;
    float compression_ = 0;
    float spinRadiansPerSecond_ = 0;
    float spinAngleDegrees_ = 0;
};

}  // namespace engine

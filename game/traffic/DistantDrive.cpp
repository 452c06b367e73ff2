/*
 * Switches a traffic car between physics driving and a scripted glide, and moves it while it
 * glides. Starting the glide takes over the forward speed and derives acceleration and turning
 * radius from the car's settings once; ending it gives the speed back to the body. Speed cap, stop
 * flag and target are read afresh on each advance, so changes to them act on the next frame of the
 * glide.
 */
#include "game/traffic/DistantDrive.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/math/Quaternion.h"
#include "game/traffic/AI_CarMove.h"
#include "game/traffic/SteerTowards.h"
#include "game/vehicle/CitySpeedType.h"

namespace traffic {
namespace {
// Stand-ins for a car whose template leaves the numbers out.
constexpr float kUsualAcceleration = 2;
constexpr float kUsualTurnRadius = 5;
// The steepest slope the body leans to, rise over run (the towns' streets stay under 0.15).
constexpr float kSteepestSlope = 0.3f;

engine::Vector3 flat(engine::Vector3 v) { return {v.x, 0, v.z}; }

// On a flat road at full throttle, the tyres gripping (traction control then gives the full torque).
float accelerationOf(const AI_CarMove& car) {
    const engine::Wheel* wheel = car.m_WheelColliders[0].get();
    const float mass = car.m_Rigidbody ? car.m_Rigidbody->mass : 0;
    // Torque over wheel radius is the driving force: 2000 at a radius of 0.4 is 5000, which gives
    // a mass of 1000 an acceleration of 5. A zero radius ends in the fallback through the finite
    // check.
    const float force = wheel ? car.m_FullTorqueOverAllWheels / wheel->radius : 0;
    const float a = mass > 0 ? force / mass : 0;
    return std::isfinite(a) && a > 0 ? a : kUsualAcceleration;
}

// The wheelbase over the tangent of the steering's full lock.
float turnRadiusOf(const AI_CarMove& car) {
    const engine::Wheel* front = car.m_WheelColliders[0].get();
    const engine::Wheel* rear = car.m_WheelColliders[2].get();
    // The clamp keeps the tangent off zero and away from its jump at 90 degrees. A wheelbase of
    // 2.5 at a lock of 45 degrees gives a radius of 2.5.
    const float lock = std::tan(engine::clamp(car.m_MaximumSteerAngle, 5.0f, 60.0f) * engine::kDeg2Rad);
    const float r = front && rear ? engine::distance(front->worldPosition(), rear->worldPosition()) / lock : 0;
    return std::isfinite(r) && r > 0 ? r : kUsualTurnRadius;
}
}  // namespace

void DistantDrive::choose(AI_CarMove& car, bool fullDetail, double now) {
    if (fullDetail) {
        // The hold starts only on the change from gliding to wheels, not on each near frame, so it
        // runs out 2 s after the return.
        if (gliding_) wheelsUntil_ = now + kWheelsAtLeastSeconds;
        end(car);
    } else if (now >= wheelsUntil_) {
        begin(car);
    }
}

void DistantDrive::begin(AI_CarMove& car) {
    engine::Rigidbody* body = car.m_Rigidbody.get();
    if (!body || gliding_) return;
    // Read before the body turns kinematic; sideways motion is dropped, and a car rolling
    // backwards starts the glide at 0.
    speed_ = std::max(0.0f, engine::dot(body->velocity(), car.transform().forward()));
    acceleration_ = accelerationOf(car);
    turnRadius_ = turnRadiusOf(car);
    body->isKinematic = true;
    // Wheels in the air under full torque would spin up and slip when they land again.
    for (const auto& wheel : car.m_WheelColliders)
        if (wheel) wheel->motorTorque = wheel->brakeTorque = 0;
    gliding_ = true;
}

void DistantDrive::end(AI_CarMove& car) {
    if (!gliding_) return;
    gliding_ = false;
    engine::Rigidbody* body = car.m_Rigidbody.get();
    if (!body) return;
    body->isKinematic = false;
    body->setVelocity(car.transform().forward() * speed_);
    body->setAngularVelocity({});
}

void DistantDrive::advance(AI_CarMove& car, float deltaTime) {
    if (!gliding_ || !(deltaTime > 0)) return;
    const float cap = std::max(0.0f, car.m_Topspeed / citySpeedFactor(car.m_SpeedType));
    // Speed builds up gradually, but a stop or a lowered cap applies in full within one frame.
    speed_ = car.IsStop ? 0 : std::min(cap, speed_ + acceleration_ * deltaTime);
    if (speed_ <= 0) return;
    engine::Transform& t = car.transform();
    const engine::Vector3 position = t.position();
    const float along = speed_ * deltaTime;
    engine::Vector3 heading = flat(t.forward()).normalized();
    engine::Vector3 toTarget = car.target ? car.target->transform().position() - position : engine::Vector3{};
    if (heading == engine::Vector3::zero()) heading = flat(toTarget).normalized();
    if (heading == engine::Vector3::zero()) return;
    const float flatDistance = flat(toTarget).length();
    if (flatDistance > 0) {
        // Arc length over radius is the angle in radians: 0.5 along a radius of 5 is 0.1, about
        // 5.7 degrees.
        const float most = along / turnRadius_ * engine::kRad2Deg;
        const float turn = engine::clamp(signedAngleAboutUp(heading, flat(toTarget)), -most, most);
        heading = (engine::Quaternion::angleAxis(turn, engine::Vector3::up()) * heading).normalized();
    }
    // A target 2 higher and 40 away raises a step of 0.5 by 0.025. Once a step covers the flat
    // distance, the remaining height is taken at once and the body levels out.
    const float climb = flatDistance > along ? toTarget.y * along / flatDistance : toTarget.y;
    const float slope = flatDistance > along ? engine::clamp(toTarget.y / flatDistance, -kSteepestSlope, kSteepestSlope) : 0;
    t.setPositionAndRotation(position + heading * along + engine::Vector3::up() * climb,
                             engine::Quaternion::lookRotation(heading + engine::Vector3::up() * slope));
}

}  // namespace traffic

// The computer driver's physics step: from the target to steering, throttle and brake.
#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"
#include "game/race/Vel_AIHelper.h"
#include "game/vehicle/Vel_CarController.h"

namespace {
constexpr float kVelocityHeadingShare = 0.1f;  // of top speed: above it the car heads where it moves
constexpr float kParallelEpsilon = 1e-15f;

// The tuning values compare spin in radians per second; the physics reports degrees per second.
float spinRadiansPerSecond(const Vel_CarController& car) {
    return car.rbody ? engine::length(car.rbody->angularVelocity()) * engine::kDeg2Rad : 0.0f;
}

// A zero full value gives 0 instead of a division by zero, so a cautiousAngle of 0 switches off
// the caution from spin and turn.
float ratio(float value, float full) { return full == 0 ? 0.0f : engine::clamp01(value / full); }
}  // namespace

void Vel_AIHelper::onPhysicsStep() {
    if (!carController || !target) return;
    const float top = carController->topSpeed;
    // Caution 0 leaves the top speed, caution 1 cuts it to top * cautiousSpeedFactor: with top
    // 100, factor 0.05 and caution 0.5 this gives 52.5.
    desiredSpeed = top + caution(heading()) * (top * cautiousSpeedFactor - top);
    desiredSpeed *= waypointSpeedFactor;
    // Must follow both desiredSpeed steps, since throttle() reads that field.
    const float accel = throttle();
    carController->Move(steering(), accel, accel, 0);
}

engine::Vector3 Vel_AIHelper::heading() const {
    const auto& body = carController->rbody;
    if (body && engine::length(body->velocity()) > kVelocityHeadingShare * carController->topSpeed) return body->velocity();
    return transform().forward();
}

float Vel_AIHelper::caution(engine::Vector3 heading) const {
    // Scaled to be comparable with cautiousAngle: 1 rad/s times 30 is 30, which against an angle
    // of 40 gives caution 0.75.
    const float spin = spinRadiansPerSecond(*carController) * cautiousAngularVelocity;
    switch (m_BrakeCondition) {
        case BrakeCondition::TargetDistance: {
            const float toTarget = engine::distance(target->transform().position(), transform().position());
            // Rises as the car nears the target: with cautiousDistance 100 it is 0 at 100 or
            // farther, 0.25 at 75 and 1 at 0.
            const float near = cautiousDistance == 0 ? 0.0f : engine::clamp01((toTarget - cautiousDistance) / -cautiousDistance);
            return std::max(ratio(spin, cautiousAngle), near);
        }
        case BrakeCondition::TargetDirectionDifference: {
            const engine::Vector3 aim = target->transform().forward();
            // A vector of almost no length has no direction to measure an angle from, so it counts
            // as no turn.
            const bool degenerate = engine::length(heading) * engine::length(aim) < kParallelEpsilon;
            const float turn = degenerate ? 0.0f : engine::angle(heading, aim);
            return ratio(std::max(spin, turn), cautiousAngle);
        }
        case BrakeCondition::NeverBrake: break;
    }
    return 0;
}

float Vel_AIHelper::throttle() const {
    const float now = carController->CurrentSpeed();
    // Too fast uses the brake gain, otherwise the acceleration gain; the result's sign tells the
    // two apart.
    const float gain = desiredSpeed < now ? BrakeSensitivity : AccelerationSensitivity;
    return engine::clamp((desiredSpeed - now) * gain, -1.0f, 1.0f);
}

float Vel_AIHelper::steering() const {
    const engine::Vector3 local = transform().inverseTransformPoint(target->transform().position());
    // Zero is dead ahead and positive is towards the car's local +x. At sensitivity 0.01, 30
    // degrees steers 0.3.
    const float degrees = std::atan2(local.x, local.z) * engine::kRad2Deg;
    return engine::clamp(degrees * steerSensitivity, -1.0f, 1.0f);
}

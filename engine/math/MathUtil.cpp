/*
 * Steps a value towards a target, at a fixed rate or along a damped spring. The angle versions
 * work from the signed short-way difference, so the spring never meets the jump at 360.
 */
#include "engine/math/MathUtil.h"

namespace engine {

float moveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = deltaAngle(current, target);
    if (std::fabs(delta) <= maxDelta) return target;
    return current + sign(delta) * maxDelta;
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::fmax(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Cheap, accurate approximation of exp(-x) for the spring's decay over this step.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    // Limiting the gap the spring sees caps its speed: maxSpeed 10 with smoothTime 0.5 treats a
    // gap of 20 as 5.
    const float maxChange = maxSpeed * smoothTime;
    const float change = clamp(current - target, -maxChange, maxChange);
    const float limitedTarget = current - change;

    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = limitedTarget + (change + temp) * decay;

    const bool targetAbove = target - current > 0.0f;
    // Compares with the real target, not limitedTarget.
    if (targetAbove == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
    // From 350 to 10 the spring aims at 370, so results can pass 360.
    return smoothDamp(current, current + deltaAngle(current, target), velocity, smoothTime, maxSpeed, dt);
}

}  // namespace engine

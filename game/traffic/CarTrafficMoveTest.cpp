/*
 * Draws one random torque at creation, then on each physics step applies it to the driven wheels,
 * spins the visible ones and turns the body and tyre objects towards the target. The turn is
 * limited to rotationSpeed degrees per second. Without a target the wheels are still driven, but
 * nothing is turned towards a point.
 */
#include "game/traffic/CarTrafficMoveTest.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

LANEWAY_COMPONENT(CarTrafficMoveTest) {
    using C = CarTrafficMoveTest;
    t.field("speed", &C::speed);
    t.field("rotationSpeed", &C::rotationSpeed);
    t.field("throttleWheels", &C::throttleWheels);
    t.field("visualWheels", &C::visualWheels);
    t.field("target", &C::target);
    t.field("Tire1", &C::Tire1);
    t.field("Tire2", &C::Tire2);
    t.field("angleBetween", &C::angleBetween);
    t.field("IsStop", &C::IsStop);
    t.field("rb", &C::rb);
    t.field("RandSpeed", &C::RandSpeed);
}

namespace {
constexpr int kLowestTorque = 150;
constexpr int kTorqueRange = 100;
constexpr float kWheelSpinFactor = 5;

// Turns `from` towards `to` by at most maxDegrees; an already reached rotation gives `to`.
engine::Quaternion turnTowards(engine::Quaternion from, engine::Quaternion to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    const float cosine = std::fabs(from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w);
    // Nearly equal rotations return early, as the angle that divides below would be close to zero.
    if (cosine > 0.999999f) return to;
    const float angle = engine::angle(from, to);
    // With 90 degrees to go and a limit of 2 the fraction is 2/90, about 0.022; with 1 degree to
    // go it is capped at 1, so the turn does not overshoot.
    return engine::slerpUnclamped(from, to, std::fmin(1.0f, maxDegrees / angle));
}
}  // namespace

void CarTrafficMoveTest::onCreate() {
    rb = object().getComponent<engine::Rigidbody>();
    // The upper bound is exclusive, so the torque is a whole number from 150 to 249.
    RandSpeed = static_cast<float>(engine().random().range(kLowestTorque, kLowestTorque + kTorqueRange));
    speed = RandSpeed;
}

void CarTrafficMoveTest::onPhysicsStep() {
    if (IsStop) return;
    const float dt = time().deltaTime();
    for (const auto& wheel : throttleWheels)
        if (wheel) wheel->motorTorque = speed;
    for (const auto& wheel : visualWheels)
        if (wheel) wheel->transform().rotate(engine::Vector3::right(), speed * kWheelSpinFactor * dt);
    if (target) turnTowardsTarget(rotationSpeed * dt);
}

void CarTrafficMoveTest::turnTowardsTarget(float maxDegrees) {
    const engine::Vector3 d = target->transform().position() - transform().position();
    const engine::Quaternion look = engine::Quaternion::lookRotation(d, engine::Vector3::up());
    transform().setRotation(turnTowards(transform().rotation(), look, maxDegrees));
    // Taken after the body has turned, so it is the angle still left to the target.
    angleBetween = engine::angle(d, transform().forward());
    if (Tire1) Tire1->transform().setRotation(turnTowards(Tire1->transform().rotation(), look, maxDegrees));
    if (Tire2 && Tire1) Tire2->transform().setRotation(turnTowards(Tire1->transform().rotation(), look, maxDegrees));
}

/*
 * Each physics step pushes the car along its own forward axis and yaws it towards the target,
 * until it is within 1 of it. A collision with a player or traffic car ends the push and schedules
 * the removal of the whole object. The target has to be set from outside; without one the step
 * does nothing.
 */
#include "game/traffic/CarTrafficController.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "game/traffic/SteerTowards.h"
#include "game/traffic/TrafficTags.h"

LANEWAY_COMPONENT(CarTrafficController) {
    using C = CarTrafficController;
    t.field("speed", &C::speed);
    t.field("rotationSpeed", &C::rotationSpeed);
    t.field("wheelObjects", &C::wheelObjects);
    t.field("target", &C::target);
    t.field("rb", &C::rb);
    t.operation("DeleteCar", &C::DeleteCar);
}

namespace {
constexpr float kArrivedDistance = 1;
constexpr float kDeleteAfterCrashSeconds = 4;
constexpr float kWheelSpinFactor = 100;
}  // namespace

// The wheels are found by name across the whole scene.
void CarTrafficController::onStart() {
    rb = object().getComponent<engine::Rigidbody>();
    const char* names[] = {"Left_Rear_wheel", "Right_Rear_wheel", "Right_front_wheel", "Left_front_wheel"};
    for (std::size_t i = 0; i < wheelObjects.size(); ++i) wheelObjects[i] = scene().find(names[i]);
}

void CarTrafficController::onPhysicsStep() {
    if (!target) return;
    const engine::Vector3 d = target->transform().position() - transform().position();
    // Returning here also keeps the division by the length below away from zero.
    if (d.length() <= kArrivedDistance) return;
    const float step = time().deltaTime();
    const float a = signedAngleAboutUp(transform().forward(), d / d.length());
    if (rb) rb->addRelativeForce({0, 0, speed * step});
    // Just the sign of the angle counts: at rotationSpeed 100 and a step of 0.02 s the turn is 2,
    // whether the car is 1 or 90 degrees off.
    transform().rotate(engine::Vector3::up(), a >= 0 ? rotationSpeed * step : -rotationSpeed * step);
    for (const auto& wheel : wheelObjects)
        if (wheel) wheel->transform().rotate(engine::Vector3::right(), speed * step * kWheelSpinFactor * step);
}

void CarTrafficController::onCollisionEnter(const engine::Collision& collision) {
    if (!collision.collider) return;
    if (!traffic::taggedObject(*collision.collider, traffic::kPlayerCarTag) &&
        !traffic::taggedObject(*collision.collider, traffic::kTrafficCarTag))
        return;
    speed = 0;
    // The operation is scheduled by its registered name, so this string must match the one in the
    // table above.
    schedule("DeleteCar", kDeleteAfterCrashSeconds);
}

void CarTrafficController::DeleteCar() { scene().destroy(object()); }

/*
 * Runs a car that turns its whole body toward a target. onStart caches the rigidbody; each physics
 * step then caps the speed, yaws the body, sets motor torque and brakes, steers the front wheels
 * and last places the wheel visuals. A drive::Car built anew for the step carries the body and
 * wheel pointers into the shared drive functions. While IsStop is set the whole step is skipped,
 * so this code leaves torque, brake and steering as they were last set.
 */
#include "game/vehicle/TestCarController.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Time.h"

LANEWAY_COMPONENT(TestCarController) {
    using T = TestCarController;
    t.field("horizontalInput", &T::horizontalInput);
    t.field("verticalInput", &T::verticalInput);
    t.field("currentSteerAngle", &T::currentSteerAngle);
    t.field("currentbreakForce", &T::currentbreakForce);
    t.field("isBreaking", &T::isBreaking);
    t.field("motorForce", &T::motorForce);
    t.field("breakForce", &T::breakForce);
    t.field("maxSteerAngle", &T::maxSteerAngle);
    t.field("frontLeftWheelCollider", &T::frontLeftWheelCollider);
    t.field("frontRightWheelCollider", &T::frontRightWheelCollider);
    t.field("rearLeftWheelCollider", &T::rearLeftWheelCollider);
    t.field("rearRightWheelCollider", &T::rearRightWheelCollider);
    t.field("frontLeftWheelTransform", &T::frontLeftWheelTransform);
    t.field("frontRightWheeTransform", &T::frontRightWheeTransform);
    t.field("rearLeftWheelTransform", &T::rearLeftWheelTransform);
    t.field("rearRightWheelTransform", &T::rearRightWheelTransform);
    t.field("target", &T::target);
    t.field("distanceToTarget", &T::distanceToTarget);
    t.field("angle", &T::angle);
    t.field("rotation", &T::rotation);
    t.field("Angle2", &T::Angle2);
    t.field("IsSpeedCar", &T::IsSpeedCar);
    t.field("maxSpeed", &T::maxSpeed);
    t.field("IsStop", &T::IsStop);
}

void TestCarController::onStart() { rb = object().getComponent<engine::Rigidbody>(); }

void TestCarController::onPhysicsStep() {
    if (IsStop) return;
    const drive::Car car = driveCar();
    // The cap comes before this step's yaw and torque. Without a rigidbody it is skipped and
    // IsSpeedCar keeps its last value.
    if (rb) IsSpeedCar = drive::capSpeed(*rb, maxSpeed, 1);
    turnTowardTarget(time().deltaTime());
    driveWheels(car);
    // An input of 0.5 with a maxSteerAngle of 30 passes on an angle of 15.
    currentSteerAngle = maxSteerAngle * horizontalInput;
    drive::steerFrontWheels(car, currentSteerAngle);
    drive::placeWheelVisuals(car, {frontLeftWheelTransform.get(), frontRightWheeTransform.get(), rearLeftWheelTransform.get(),
                                   rearRightWheelTransform.get()});
}

// Front-wheel drive: the motor force goes to each front wheel, the brake to all four.
drive::Car TestCarController::driveCar() {
    // The wheel order is front left, front right, rear left, rear right. The visuals in
    // onPhysicsStep are listed in the same order, so change both together.
    return {rb.get(),
            &transform(),
            {frontLeftWheelCollider.get(), frontRightWheelCollider.get(), rearLeftWheelCollider.get(), rearRightWheelCollider.get()},
            CarDriveType::FrontWheelDrive};
}

// Within 10 units the body yaws at 100 degrees per second toward the target's side; within 1 unit
// it holds its heading and keeps the last angle.
void TestCarController::turnTowardTarget(float dt) {
    if (!target) return;
    const engine::Vector3 forward = transform().forward();
    direction2 = target->transform().position() - transform().position();
    // A zero vector has no direction, so a car exactly on its target stores 0 here.
    Angle2 = direction2.sqrLength() == 0 ? 0 : engine::angle(forward, direction2);
    moveDirection = direction2;
    distanceToTarget = moveDirection.length();
    // Leaving here also means the vector normalized below is always longer than 1 unit.
    if (distanceToTarget <= kArrivalDistance) return;
    desiredForward = moveDirection.normalized();
    angle = engine::signedAngle(forward, desiredForward, engine::Vector3::up());
    // A step of 0.02 seconds gives 2 degrees to either side. The value is stored at any distance
    // beyond arrival, but applied only inside kTurnRadius.
    rotation = (angle >= 0 ? kYawRate : -kYawRate) * dt;
    if (distanceToTarget < kTurnRadius) transform().rotate(engine::Vector3::up(), rotation, engine::Space::Self);
}

void TestCarController::driveWheels(const drive::Car& car) {
    drive::setDriveTorque(car, motorForce * verticalInput);
    // Written on every step, zero included, so clearing isBreaking releases the wheels on the next
    // one.
    currentbreakForce = isBreaking ? breakForce : 0;
    for (engine::Wheel* wheel : car.wheels)
        if (wheel) wheel->brakeTorque = currentbreakForce;
}

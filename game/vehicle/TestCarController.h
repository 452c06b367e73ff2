/*
 * Declares the car's inputs, tuning, wheel references and running state as public fields, most of
 * which the registration exposes by name. The physics step reads the inputs and limits and writes
 * the measured values back, so distances, angles and brake force can be looked at from outside
 * between steps.
 */
#pragma once
// A minimal self-driving test car: front-wheel drive at a constant throttle, held to a speed cap,
// swinging its body toward a target once it is within 10 units of it.
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Wheel.h"
#include "game/vehicle/DriveModel.h"

class TestCarController : public engine::Component {
public:
    static constexpr const char* HORIZONTAL = "Horizontal";
    static constexpr const char* VERTICAL = "Vertical";

    float horizontalInput = 0;
    // Full throttle unless another value is set, so motorForce is passed on unscaled.
    float verticalInput = 1;
    float currentSteerAngle = 0;
    float currentbreakForce = 0;
    bool isBreaking = false;
    // At 0 the wheels are given no drive torque, so the car needs a value here to move itself.
    float motorForce = 0;
    float breakForce = 0;
    float maxSteerAngle = 0;
    engine::Ref<engine::Wheel> frontLeftWheelCollider;
    engine::Ref<engine::Wheel> frontRightWheelCollider;
    engine::Ref<engine::Wheel> rearLeftWheelCollider;
    engine::Ref<engine::Wheel> rearRightWheelCollider;
    engine::Ref<engine::SceneObject> frontLeftWheelTransform;
    engine::Ref<engine::SceneObject> frontRightWheeTransform;
    engine::Ref<engine::SceneObject> rearLeftWheelTransform;
    engine::Ref<engine::SceneObject> rearRightWheelTransform;
    engine::Ref<engine::SceneObject> target;
    engine::Vector3 moveDirection;
    engine::Vector3 desiredForward;
    float distanceToTarget = 0;
    float angle = 0;
    float rotation = 0;
    engine::Vector3 direction2;
    // The size of the angle to the target; angle carries the side in its sign.
    float Angle2 = 0;
    engine::Ref<engine::Rigidbody> rb;
    float IsSpeedCar = 0;
    float maxSpeed = 0;
    bool IsStop = false;

    // Must stay above kArrivalDistance, because the body turns only at distances between the two.
    static constexpr float kTurnRadius = 10;
    static constexpr float kArrivalDistance = 1;
    static constexpr float kYawRate = 100;

    void onStart() override;
    void onPhysicsStep() override;

private:
    drive::Car driveCar();
    void turnTowardTarget(float dt);
    void driveWheels(const drive::Car& car);
};

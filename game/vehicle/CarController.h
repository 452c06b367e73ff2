#pragma once
// The drive model of a city car that the player has taken over from the traffic: the computer-car
// path of the shared drive model with a fixed steer range, a hard speed cap, brakes that back the
// car up below 5 mph, a click on every gear change, and coin pick-up while the player drives it.
// Disabled while the car is traffic.
#include <array>
#include <cfloat>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Wheel.h"
#include "game/vehicle/CitySpeedType.h"
#include "game/vehicle/DriveModel.h"
#include "game/vehicle/WheelEffects.h"

class FreeDriveScoring;

class CarController : public engine::Component {
public:
    static constexpr int kWheels = 4;
    // Every city car has five gears.
    static constexpr int NoOfGears = 5;

    FreeDriveScoring* Vel_OpenWorldManagerScr = nullptr;
    CarDriveType m_CarDriveType = CarDriveType::FourWheelDrive;
    std::array<engine::Ref<engine::Wheel>, kWheels> m_WheelColliders;
    std::array<engine::Ref<engine::SceneObject>, kWheels> m_WheelMeshes;
    std::array<engine::Ref<WheelEffects>, kWheels> m_WheelEffects;
    engine::Vector3 m_CentreOfMassOffset;
    float m_MaximumSteerAngle = 0;
    float m_SteerHelper = 0;
    float m_TractionControl = 0;
    float m_FullTorqueOverAllWheels = 0;
    float m_ReverseTorque = 0;
    float m_MaxHandbrakeTorque = FLT_MAX;
    float m_Downforce = 100;
    CitySpeedType m_SpeedType = CitySpeedType::MPH;
    float m_Topspeed = 200;
    float m_RevRangeBoundary = 1;
    float m_SlipLimit = 0;
    float m_BrakeTorque = 0;
    float m_SteerAngle = 0;
    int m_GearNum = 0;
    float m_GearFactor = 0;
    float m_OldRotation = 0;
    float m_CurrentTorque = 0;
    engine::Ref<engine::Rigidbody> m_Rigidbody;
    float BrakeInput = 0;
    float Revs = 0;
    float AccelInput = 0;
    engine::Ref<engine::AudioSource> GearSound;

    // Miles per hour, never negative.
    float CurrentSpeed() const;
    float MaxSpeed() const { return m_Topspeed; }
    float CurrentSteerAngle() const { return m_SteerAngle; }

    void Move(float steering, float accel, float footbrake, float handbrake);

    void onStart() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    drive::Car driveCar();
    drive::State driveState() const;
    void keepDriveState(const drive::State& state);
    void driveAndBrake(const drive::Car& car, float accel, float brake);
    void changeGear(drive::State& state);
};

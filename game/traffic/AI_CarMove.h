#pragma once
// The driver of a city traffic car: steers its front wheels straight at its current traffic point,
// runs at full throttle up to its own cruising speed, and stands while its sensors hold it. The road
// network hands it the next point and its speed cap; the sensors set its stop flag and may give it
// the cap of the car ahead. Switched off for good when the player takes the car over. Far from the
// player it glides along its lane instead (DistantDrive, TrafficDetail).
#include <array>
#include <cfloat>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Wheel.h"
#include "game/traffic/DistantDrive.h"
#include "game/vehicle/CitySpeedType.h"
#include "game/vehicle/DriveModel.h"

enum class CarAiDriveType { FrontWheelDrive = 0, RearWheelDrive = 1, FourWheelDrive = 2 };

class AI_CarMove : public engine::Component {
public:
    static constexpr int kWheels = 4;
    // Every traffic car has five gears.
    static constexpr int NoOfGears = 5;

    engine::Ref<engine::SceneObject> target;
    float RandMaxSpeed = 0;
    bool IsStop = false;
    CarAiDriveType m_CarAiDriveType = CarAiDriveType::FourWheelDrive;
    // 0 and 1 the front wheels, with wheel 1 to the left of wheel 0; 2 and 3 the rear wheels.
    std::array<engine::Ref<engine::Wheel>, kWheels> m_WheelColliders;
    std::array<engine::Ref<engine::SceneObject>, kWheels> m_WheelMeshes;
    engine::Vector3 m_CentreOfMassOffset;
    float m_MaximumSteerAngle = 0;  // steers a car round to a target behind it
    float m_SteerHelper = 0;
    float m_TractionControl = 0;
    float m_FullTorqueOverAllWheels = 0;
    float m_ReverseTorque = 0;
    float m_MaxHandbrakeTorque = 0;
    float m_Downforce = 100;
    CitySpeedType m_SpeedType = CitySpeedType::MPH;
    float m_Topspeed = 80;
    float m_RevRangeBoundary = 1;
    float m_SlipLimit = 0;
    float m_BrakeTorque = 0;
    std::array<engine::Quaternion, kWheels> m_WheelMeshLocalRotations{};
    int m_GearNum = 0;
    float m_GearFactor = 0;
    float m_OldRotation = 0;
    float m_CurrentTorque = 0;
    engine::Ref<engine::Rigidbody> m_Rigidbody;
    float BrakeInput = 0;
    float Revs = 0;
    float AccelInput = 0;

    // Miles per hour whatever m_SpeedType says.
    float CurrentSpeed() const;
    float MaxSpeed() const { return m_Topspeed; }

    // One driving step; `steering` is ignored, the steer angle comes from `target`.
    void Move(float steering, float accel, float footbrake, float handbrake);

    // Gliding far from the player rather than driving on its wheels.
    bool isGliding() const { return distant_.gliding(); }

    void onStart() override;
    void onPhysicsStep() override;
    void onUpdate() override;
    void onDisable() override;

    // The steer angle that points the front wheels at `point`, unclamped up to a right angle.
    float steerAngleTowards(engine::Vector3 point) const;

private:
    drive::Car driveCar();
    void driveAndBrake(const drive::Car& car, float accel, float brake);
    void chooseDetail();

    traffic::DistantDrive distant_;
};

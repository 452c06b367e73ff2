#pragma once
// The drivable car of the player and of the computer racers: turns steering, throttle, brake and
// handbrake into wheel torques and steer angles once per physics step (Move), and runs the gearbox,
// the rev model, traction control, the steering assist, downforce, tyre effects, the player's speed,
// gear and rev widgets and the player's nitro tank.
//
// Speeds compared with topSpeed are in the display unit of the selected vehicle; CurrentSpeed is
// always miles per hour.
#include <array>
#include <cfloat>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Wheel.h"
#include "engine/ui/PointerEventList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/common/FreeDriveScoring.h"
#include "game/common/HandOverRef.h"
#include "game/persistence/PlayableVehicles.h"
#include "game/vehicle/DriveModel.h"
#include "game/vehicle/Vel_WheelEffects.h"

class Vel_CarController : public engine::Component {
public:
    static constexpr int kWheels = drive::kWheels;

    int vehicleNumber = 0;
    bool playerCar = false;
    float topSpeed = 125;
    float topSpeedReverse = 45;
    float fullTorqueOverAllWheels = 5000;
    float reverseTorque = 1200;
    float brakeTorque = 3000;
    float maxHandbrakeTorque = FLT_MAX;
    bool manual = false;
    int NoOfGears = 5;
    float minRPM = 0.2f;
    float maxRPM = 0.8f;
    float RPMFallRate = 1;
    engine::Curve torqueCurve = engine::Curve::easeInOut(0, 0.85f, 1, 0.65f);
    engine::Curve gearSpeedLimitCurve = engine::Curve::linear(0, 0, 1, 1);
    float revRangeBoundary = 1;
    engine::PointerEventEntry shiftUp;
    engine::PointerEventEntry shiftDown;
    float nitroTopSpeed = 0;
    float nitroFullTorque = 0;
    float nitroDuration = 0;
    float nitroSpendRate = 1.5f;
    float nitroRefillRate = 0;
    engine::Ref<engine::SceneObject> nitroFX;
    engine::PointerEventEntry nitroON;
    engine::PointerEventEntry nitroOFF;
    bool nitroOn = false;
    engine::Vector3 centerOfMass;
    CarDriveType m_CarDriveType = CarDriveType::FourWheelDrive;
    float downforce = 100;
    float slipLimit = 0.3f;
    float steerSensitivity = 0.15f;
    float maximumSteerAngle = 35;
    float steerAngleAtMaxSpeed = 35;
    float steerHelper = 0.57f;
    float tractionControl = 0.77f;
    std::string speedTextName = "Speed Text";
    std::string gearTextName = "Gear Text";
    std::string RPMSliderName = "RPM Slider";
    std::string distanceMetricTextName = "MPH Text";
    std::array<engine::Ref<engine::Wheel>, kWheels> m_WheelColliders;
    std::array<engine::Ref<engine::SceneObject>, kWheels> m_WheelMeshes;
    std::array<engine::Ref<Vel_WheelEffects>, kWheels> m_WheelEffects;
    bool overrideBrake = false;
    float overrideBrakePower = 0;
    bool overrideAcceleration = false;
    float overrideAccelerationPower = 0;
    bool overrideSteering = false;
    float overrideSteeringPower = 0;
    float speed = 0;
    bool reversing = false;
    float Revs = 0;
    float AccelInput = 0;
    float BrakeInput = 0;
    engine::Ref<engine::Rigidbody> rbody;
    engine::Ref<engine::Text> distanceMetricText;
    engine::Ref<engine::Text> speedText;
    engine::Ref<engine::Text> gearText;
    engine::Ref<engine::Slider> RPMSlider;
    engine::Ref<engine::Slider> nitroSlider;
    float currentGearSpeedLimit = 0;
    float currentTorque = 0;
    float nitroAmount = 0;
    int currentGear = 0;
    float gearSpeedRange = 0;
    float gearFactor = 0;
    float upGearLimit = 0;
    float downGearLimit = 0;
    float steerAngle = 0;
    float previousRotation = 0;
    bool isAudioMuted = false;
    bool canShift = true;
    float thrustTorque = 0;
    float targetGearFactor = 0;
    // The free-drive manager's scoring; none in races and on the test pad.
    HandOverRef<FreeDriveScoring> Vel_OpenWorldManagerScr;
    engine::Ref<engine::SceneObject> PrimaryStaticObstacleDetector;
    std::vector<engine::Ref<engine::AudioSource>> AudioSourcesCar;

    // Miles per hour, never negative.
    float CurrentSpeed() const;
    float MaxSpeed() const { return topSpeed; }
    float CurrentSteerAngle() const { return steerAngle; }

    void Move(float steering, float accel, float footbrake, float handbrake);
    void ShiftUp();
    void ShiftDown();
    void NitroOn();
    void NitroOff();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onPhysicsStep() override;

private:
    // Start steps.
    void findObstacleDetector();
    void setUpPlayerCar();
    void applyUpgrades();
    void appendButtonHandlers();
    void applyDifficulty();
    void findWidgets();

    // Move steps, on the shared drive model.
    drive::Car driveCar();
    std::array<engine::SceneObject*, kWheels> wheelVisuals() const;
    std::array<Vel_WheelEffects*, kWheels> wheelEffects() const;
    drive::State driveState() const;
    void keepDriveState(const drive::State& state);
    void pushInReverse(float& accel);
    void steer(const drive::Car& car, float steering);
    void driveAndBrake(const drive::Car& car, drive::State& state, float accel, float brake);
    void applyMotorTorque(const drive::Car& car, const drive::State& state, float accel);
    void brakeOrReverse(engine::Wheel& wheel, bool forward, float brake, drive::State& state);
    void updateRevs(const drive::Car& car, drive::State& state);
    void selectGear(const drive::Car& car, drive::State& state);
    float speedRatio(const drive::Car& car) const;
    void holdTopSpeedWithDrag(float dataTopSpeed);
    void gripTyresForLevel(int tyreLevel);
    void shiftWithKeys();
    void updateWidgets();
    void controlTraction(const drive::Car& car);
    std::string gearLabel() const;

    // Nitro.
    void updateNitro(float dt);

    // Scored jumps: a car on its wheels lands when a tyre touches the ground again.
    bool tyreOnGround() const;
    void watchJumpLanding();
    bool airborneInJump_ = false;

    SpeedType speedometerType_ = SpeedType::MilesPerHour;
};

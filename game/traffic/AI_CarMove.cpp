// The traffic driver's start and its physics step; the drive itself (torques, brakes, speed cap,
// gears and revs, steering assist, downforce, traction control) is the shared drive core's.
#include "game/traffic/AI_CarMove.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"
#include "game/traffic/SteerTowards.h"
#include "game/traffic/TrafficDetail.h"
#include "game/vehicle/DriveModel.h"

LANEWAY_ENUM(CarAiDriveType, {{"FrontWheelDrive", 0}, {"RearWheelDrive", 1}, {"FourWheelDrive", 2}});

LANEWAY_COMPONENT(AI_CarMove) {
    using A = AI_CarMove;
    t.field("target", &A::target);
    t.field("RandMaxSpeed", &A::RandMaxSpeed);
    t.field("IsStop", &A::IsStop);
    t.field("m_CarAiDriveType", &A::m_CarAiDriveType);
    t.field("m_WheelColliders", &A::m_WheelColliders);
    t.field("m_WheelMeshes", &A::m_WheelMeshes);
    t.field("m_CentreOfMassOffset", &A::m_CentreOfMassOffset);
    t.field("m_MaximumSteerAngle", &A::m_MaximumSteerAngle);
    t.field("m_SteerHelper", &A::m_SteerHelper);
    t.field("m_TractionControl", &A::m_TractionControl);
    t.field("m_FullTorqueOverAllWheels", &A::m_FullTorqueOverAllWheels);
    t.field("m_ReverseTorque", &A::m_ReverseTorque);
    t.field("m_MaxHandbrakeTorque", &A::m_MaxHandbrakeTorque);
    t.field("m_Downforce", &A::m_Downforce);
    t.field("m_SpeedType", &A::m_SpeedType);
    t.field("m_Topspeed", &A::m_Topspeed);
    t.field("m_RevRangeBoundary", &A::m_RevRangeBoundary);
    t.field("m_SlipLimit", &A::m_SlipLimit);
    t.field("m_BrakeTorque", &A::m_BrakeTorque);
    t.field("m_GearNum", &A::m_GearNum);
    t.field("m_GearFactor", &A::m_GearFactor);
    t.field("m_OldRotation", &A::m_OldRotation);
    t.field("m_CurrentTorque", &A::m_CurrentTorque);
    t.field("m_Rigidbody", &A::m_Rigidbody);
    t.field("BrakeInput", &A::BrakeInput);
    t.field("Revs", &A::Revs);
    t.field("AccelInput", &A::AccelInput);
}

namespace {
constexpr float kLowestCruise = 10;
constexpr float kHighestCruise = 40;
constexpr float kMphPerMeterPerSecond = 2.2369363f;
// Below this speed (miles per hour) a pressed brake backs the car up instead of braking.
constexpr float kBrakeAboveMph = 5;
constexpr float kRightAngle = 90;
}  // namespace

float AI_CarMove::CurrentSpeed() const {
    return m_Rigidbody ? m_Rigidbody->velocity().length() * kMphPerMeterPerSecond : 0;
}

void AI_CarMove::onStart() {
    RandMaxSpeed = engine().random().range(kLowestCruise, kHighestCruise);
    m_Topspeed = RandMaxSpeed;
    for (int i = 0; i < kWheels; ++i)
        if (m_WheelMeshes[i]) m_WheelMeshLocalRotations[i] = m_WheelMeshes[i]->transform().localRotation();
    m_Rigidbody = object().getComponent<engine::Rigidbody>();
    // The wheels join their body at the first physics step; until then it is the car's own.
    engine::Rigidbody* wheelBody = m_WheelColliders[0] ? m_WheelColliders[0]->attachedRigidbody() : nullptr;
    if (engine::Rigidbody* body = wheelBody ? wheelBody : m_Rigidbody.get()) body->centerOfMass = m_CentreOfMassOffset;
    m_MaxHandbrakeTorque = FLT_MAX;
    m_CurrentTorque = m_FullTorqueOverAllWheels - m_TractionControl * m_FullTorqueOverAllWheels;
}

// A held car gets neither throttle nor brake: it stands where its sensor stopped it. (It never reads
// the player's pedals: a car held behind another must not creep while the player accelerates.)
void AI_CarMove::onPhysicsStep() {
    chooseDetail();
    if (distant_.gliding()) return;
    if (IsStop) Move(0, 0, 0, 0);
    else Move(0, 1, 1, 0);
}

// Glides frame by frame, so that it moves smoothly on the screen.
void AI_CarMove::onUpdate() { distant_.advance(*this, time().deltaTime()); }

// Taken over (or gone): back on its wheels.
void AI_CarMove::onDisable() { distant_.end(*this); }

void AI_CarMove::chooseDetail() {
    const bool full = scene().service<traffic::TrafficDetail>().wantsFullDetail(transform().position(), !distant_.gliding());
    distant_.choose(*this, full, time().time());
}

// Any side angle up to a right angle is steered as it is. A target behind the car (which would turn
// the wheels round to face backwards, so that the car drives away from it for good) is steered at
// full lock on its own side, so the car turns back to it.
float AI_CarMove::steerAngleTowards(engine::Vector3 point) const {
    const engine::Vector3 p0 = m_WheelColliders[0]->worldPosition();
    const engine::Vector3 p1 = m_WheelColliders[1]->worldPosition();
    const float angle = engine::deltaAngle(0, signedAngleAboutUp(p1 - p0, point - p0) - 90);
    if (std::fabs(angle) <= kRightAngle) return angle;
    return angle < 0 ? -m_MaximumSteerAngle : m_MaximumSteerAngle;
}

drive::Car AI_CarMove::driveCar() {
    drive::Car car{m_Rigidbody.get(), &transform(), {}, static_cast<CarDriveType>(m_CarAiDriveType)};
    for (int i = 0; i < kWheels; ++i) car.wheels[i] = m_WheelColliders[i].get();
    return car;
}

void AI_CarMove::Move(float, float accel, float footbrake, float handbrake) {
    const drive::Car car = driveCar();
    std::array<engine::SceneObject*, kWheels> visuals{};
    for (int i = 0; i < kWheels; ++i) visuals[i] = m_WheelMeshes[i].get();
    drive::placeWheelVisuals(car, visuals);
    accel = engine::clamp01(accel);
    const float brake = -engine::clamp(footbrake, -1.0f, 0.0f);
    handbrake = engine::clamp01(handbrake);
    AccelInput = accel;
    BrakeInput = brake;
    // Without a target (or a body) the car keeps the torques of its last step.
    if (!target || !m_Rigidbody || !m_WheelColliders[0] || !m_WheelColliders[1]) return;
    drive::steerFrontWheels(car, steerAngleTowards(target->transform().position()));
    drive::State state{m_GearNum, m_GearFactor, m_GearFactor, Revs, m_CurrentTorque, m_OldRotation, false};
    drive::assistSteering(car, state, m_SteerHelper);
    driveAndBrake(car, accel, brake);
    drive::capSpeed(*m_Rigidbody, m_Topspeed, citySpeedFactor(m_SpeedType));
    drive::applyHandbrake(car, handbrake, m_MaxHandbrakeTorque);
    const float speedRatio = std::fabs(CurrentSpeed() / m_Topspeed);
    drive::automaticRevs(state, speedRatio, NoOfGears, time().deltaTime());
    drive::revsInGear(state, NoOfGears, m_RevRangeBoundary);
    drive::automaticGearChange(state, speedRatio, NoOfGears);
    drive::addDownforce(car, m_Downforce);
    drive::controlTraction(car, state, m_SlipLimit, m_TractionControl, m_FullTorqueOverAllWheels);
    m_GearNum = state.gear;
    m_GearFactor = state.gearFactor;
    Revs = state.revs;
    m_CurrentTorque = state.currentTorque;
    m_OldRotation = state.lastYaw;
}

void AI_CarMove::driveAndBrake(const drive::Car& car, float accel, float brake) {
    drive::applyDriveTorque(car, m_CurrentTorque, accel);
    const bool forward = drive::movingForward(car, kBrakeAboveMph);
    for (engine::Wheel* wheel : car.wheels)
        if (wheel) drive::brakeOrReverse(*wheel, forward, brake, m_BrakeTorque, m_ReverseTorque);
}

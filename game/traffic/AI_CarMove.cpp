// The traffic driver's start and its physics step; the drive itself (torques, brakes, speed cap,
// gears and revs, steering assist, downforce, traction control) is the shared drive core's.
#include "game/traffic/AI_CarMove.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/math/MathUtil.h"
#include "game/traffic/SteerTowards.h"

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
}  // namespace

float AI_CarMove::CurrentSpeed() const {
    return m_Rigidbody ? m_Rigidbody->velocity().length() * kMphPerMeterPerSecond : 0;
}

void AI_CarMove::onStart() {
    RandMaxSpeed = engine().random().range(kLowestCruise, kHighestCruise);
    m_Topspeed = RandMaxSpeed;
    for (int i = 0; i < kWheels; ++i)
        if (m_WheelMeshes[i]) m_WheelMeshLocalRotations[i] = m_WheelMeshes[i]->transform().localRotation();
    if (m_WheelColliders[0])
        if (engine::Rigidbody* body = m_WheelColliders[0]->attachedRigidbody()) body->centerOfMass = m_CentreOfMassOffset;
    m_MaxHandbrakeTorque = FLT_MAX;
    m_Rigidbody = object().getComponent<engine::Rigidbody>();
    m_CurrentTorque = m_FullTorqueOverAllWheels - m_TractionControl * m_FullTorqueOverAllWheels;
}

// A held car gets neither throttle nor brake: it stands where its sensor stopped it. (It never reads
// the player's pedals: a car held behind another must not creep while the player accelerates.)
void AI_CarMove::onPhysicsStep() {
    if (IsStop) Move(0, 0, 0, 0);
    else Move(0, 1, 1, 0);
}

float AI_CarMove::steerAngleTowards(engine::Vector3 point) const {
    const engine::Vector3 p0 = m_WheelColliders[0]->worldPosition();
    const engine::Vector3 p1 = m_WheelColliders[1]->worldPosition();
    return signedAngleAboutUp(p1 - p0, point - p0) - 90;
}

void AI_CarMove::steerAtTarget() {
    if (!m_WheelColliders[0] || !m_WheelColliders[1]) return;
    const float angle = steerAngleTowards(target->transform().position());
    m_WheelColliders[0]->steerAngle = angle;
    m_WheelColliders[1]->steerAngle = angle;
}

void AI_CarMove::Move(float, float accel, float footbrake, float handbrake) {
    accel = engine::clamp01(accel);
    const float brake = -engine::clamp(footbrake, -1.0f, 0.0f);
    handbrake = engine::clamp01(handbrake);
    AccelInput = accel;
    BrakeInput = brake;
    // Without a target the car keeps the torques of its last step.
    if (!target) return;
    steerAtTarget();
}

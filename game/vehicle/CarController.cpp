/*
 * Drives a city car through the shared functions of the drive namespace. Move is one whole step:
 * it places the wheel visuals, limits the input, then takes a drive::State filled from the fields
 * through steering help, revs, gears and traction control, and stores it back at the end. The
 * fields therefore carry gear, revs and torque from one step to the next. Coin pick-up is separate
 * and runs from trigger contacts.
 */
#include "game/vehicle/CarController.h"

#include <cmath>

#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/Collider.h"
#include "game/common/FreeDriveScoring.h"

LANEWAY_COMPONENT(CarController) {
    using C = CarController;
    t.field("m_CarDriveType", &C::m_CarDriveType);
    t.field("m_WheelColliders", &C::m_WheelColliders);
    t.field("m_WheelMeshes", &C::m_WheelMeshes);
    t.field("m_WheelEffects", &C::m_WheelEffects);
    t.field("m_CentreOfMassOffset", &C::m_CentreOfMassOffset);
    t.field("m_MaximumSteerAngle", &C::m_MaximumSteerAngle);
    t.field("m_SteerHelper", &C::m_SteerHelper);
    t.field("m_TractionControl", &C::m_TractionControl);
    t.field("m_FullTorqueOverAllWheels", &C::m_FullTorqueOverAllWheels);
    t.field("m_ReverseTorque", &C::m_ReverseTorque);
    t.field("m_MaxHandbrakeTorque", &C::m_MaxHandbrakeTorque);
    t.field("m_Downforce", &C::m_Downforce);
    t.field("m_SpeedType", &C::m_SpeedType);
    t.field("m_Topspeed", &C::m_Topspeed);
    t.field("m_RevRangeBoundary", &C::m_RevRangeBoundary);
    t.field("m_SlipLimit", &C::m_SlipLimit);
    t.field("m_BrakeTorque", &C::m_BrakeTorque);
    t.field("m_SteerAngle", &C::m_SteerAngle);
    t.field("m_GearNum", &C::m_GearNum);
    t.field("m_GearFactor", &C::m_GearFactor);
    t.field("m_OldRotation", &C::m_OldRotation);
    t.field("m_CurrentTorque", &C::m_CurrentTorque);
    t.field("m_Rigidbody", &C::m_Rigidbody);
    t.field("BrakeInput", &C::BrakeInput);
    t.field("Revs", &C::Revs);
    t.field("AccelInput", &C::AccelInput);
    t.field("GearSound", &C::GearSound);
}

namespace {
// Below this speed (miles per hour) a pressed brake backs the car up instead of braking.
constexpr float kBrakeAboveMph = 5;
constexpr const char* kCoinTag = "Coin";
constexpr const char* kDrivenByPlayerTag = "OtherCityCar";
}  // namespace

// The length of the whole velocity, so sliding sideways or falling counts as well; 10 metres per
// second is about 22.4 miles per hour. Without a body the speed is 0.
float CarController::CurrentSpeed() const {
    return m_Rigidbody ? m_Rigidbody->velocity().length() * kMilesPerHourPerMeterPerSecond : 0;
}

void CarController::onStart() {
    m_Rigidbody = object().getComponent<engine::Rigidbody>();
    // The centre of mass belongs on the body the wheels are attached to, found through the first
    // wheel; the car's own body is used only when that gives none.
    engine::Rigidbody* wheelBody = m_WheelColliders[0] ? m_WheelColliders[0]->attachedRigidbody() : nullptr;
    if (engine::Rigidbody* body = wheelBody ? wheelBody : m_Rigidbody.get()) body->centerOfMass = m_CentreOfMassOffset;
    // Replaces whatever value the field held before the start.
    m_MaxHandbrakeTorque = FLT_MAX;
    // Traction control holds back its share of the torque at first: 2000 with a control of 0.25
    // starts at 1500, and a control of 1 starts at 0.
    m_CurrentTorque = m_FullTorqueOverAllWheels - m_TractionControl * m_FullTorqueOverAllWheels;
}

// A missing wheel keeps its slot as null, so loops over car.wheels must test each one.
drive::Car CarController::driveCar() {
    drive::Car car{m_Rigidbody.get(), &transform(), {}, m_CarDriveType};
    for (int i = 0; i < kWheels; ++i) car.wheels[i] = m_WheelColliders[i].get();
    return car;
}

drive::State CarController::driveState() const {
    // Filled by position, so the order must match the members of drive::State. m_GearFactor goes
    // into two of them but only one is stored back, so the other restarts from it on each Move.
    return {m_GearNum, m_GearFactor, m_GearFactor, Revs, m_CurrentTorque, m_OldRotation, false};
}

void CarController::keepDriveState(const drive::State& state) {
    m_GearNum = state.gear;
    m_GearFactor = state.gearFactor;
    Revs = state.revs;
    m_CurrentTorque = state.currentTorque;
    m_OldRotation = state.lastYaw;
}

void CarController::Move(float steering, float accel, float footbrake, float handbrake) {
    const drive::Car car = driveCar();
    std::array<engine::SceneObject*, kWheels> visuals{};
    for (int i = 0; i < kWheels; ++i) visuals[i] = m_WheelMeshes[i].get();
    drive::placeWheelVisuals(car, visuals);
    steering = engine::clamp(steering, -1.0f, 1.0f);
    AccelInput = engine::clamp01(accel);
    // The footbrake comes in as -1 to 0: -0.4 gives a brake of 0.4, and a positive value gives 0.
    // As accel drops its negative part, one signed pedal value can serve both.
    BrakeInput = -engine::clamp(footbrake, -1.0f, 0.0f);
    handbrake = engine::clamp01(handbrake);
    m_SteerAngle = steering * m_MaximumSteerAngle;
    drive::steerFrontWheels(car, m_SteerAngle);
    // Wheel visuals, inputs and steering are handled even without a body; everything below needs
    // one.
    if (!m_Rigidbody) return;
    drive::State state = driveState();
    drive::assistSteering(car, state, m_SteerHelper);
    // Uses m_CurrentTorque, not the local state, so the car is driven with the torque kept from
    // the step before.
    driveAndBrake(car, AccelInput, BrakeInput);
    drive::capSpeed(*m_Rigidbody, m_Topspeed, citySpeedFactor(m_SpeedType));
    drive::applyHandbrake(car, handbrake, m_MaxHandbrakeTorque);
    drive::automaticRevs(state, std::fabs(CurrentSpeed() / m_Topspeed), NoOfGears, time().deltaTime());
    // Revs are worked out in the gear held before the change below.
    drive::revsInGear(state, NoOfGears, m_RevRangeBoundary);
    changeGear(state);
    drive::addDownforce(car, m_Downforce);
    std::array<WheelEffects*, kWheels> effects{};
    for (int i = 0; i < kWheels; ++i) effects[i] = m_WheelEffects[i].get();
    drive::showTyreEffects(car, effects, m_SlipLimit, false);
    drive::controlTraction(car, state, m_SlipLimit, m_TractionControl, m_FullTorqueOverAllWheels);
    // state is a local copy; without this the new gear, revs and torque would be lost.
    keepDriveState(state);
}

void CarController::driveAndBrake(const drive::Car& car, float accel, float brake) {
    drive::applyDriveTorque(car, m_CurrentTorque, accel);
    // Tested once for the whole car, so that its wheels agree on braking or backing up.
    const bool forward = drive::movingForward(car, kBrakeAboveMph);
    for (engine::Wheel* wheel : car.wheels)
        if (wheel) drive::brakeOrReverse(*wheel, forward, brake, m_BrakeTorque, m_ReverseTorque);
}

// Every gear change clicks once.
void CarController::changeGear(drive::State& state) {
    // The gear change stands first in the condition because it must run even when there is no
    // GearSound.
    if (drive::automaticGearChange(state, std::fabs(CurrentSpeed() / m_Topspeed), NoOfGears) != 0 && GearSound)
        GearSound->Play();
}

// Only while the player drives the car; a coin already taken by another part of the car pays once.
void CarController::onTriggerEnter(engine::Collider& other) {
    if (!object().compareTag(kDrivenByPlayerTag)) return;
    engine::SceneObject& coin = other.object();
    if (!coin.compareTag(kCoinTag) || coin.isPendingDestroy()) return;
    // Looked up again for each coin, since the field is a plain pointer that would not notice the
    // scoring object going away.
    Vel_OpenWorldManagerScr = FreeDriveScoring::find(scene());
    if (Vel_OpenWorldManagerScr) Vel_OpenWorldManagerScr->addCoin();
    // The coin goes even when the scene has no scoring to add it to.
    scene().destroy(coin);
}

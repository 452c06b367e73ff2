// The car controller's registration, creation and start: upgrades, difficulty scaling, widgets.
#include "game/vehicle/Vel_CarController.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/common/SceneKinds.h"
#include "game/vehicle/SpeedUnits.h"
#include "game/vehicle/Vel_CarAudio.h"

LANEWAY_ENUM(CarDriveType, {{"FrontWheelDrive", 0}, {"RearWheelDrive", 1}, {"FourWheelDrive", 2}});

LANEWAY_COMPONENT(Vel_CarController) {
    using C = Vel_CarController;
    t.field("vehicleNumber", &C::vehicleNumber);
    t.field("playerCar", &C::playerCar);
    t.field("topSpeed", &C::topSpeed);
    t.field("topSpeedReverse", &C::topSpeedReverse);
    t.field("fullTorqueOverAllWheels", &C::fullTorqueOverAllWheels);
    t.field("reverseTorque", &C::reverseTorque);
    t.field("brakeTorque", &C::brakeTorque);
    t.field("maxHandbrakeTorque", &C::maxHandbrakeTorque);
    t.field("manual", &C::manual);
    t.field("NoOfGears", &C::NoOfGears);
    t.field("minRPM", &C::minRPM);
    t.field("maxRPM", &C::maxRPM);
    t.field("RPMFallRate", &C::RPMFallRate);
    t.field("torqueCurve", &C::torqueCurve);
    t.field("gearSpeedLimitCurve", &C::gearSpeedLimitCurve);
    t.field("revRangeBoundary", &C::revRangeBoundary);
    t.field("shiftUp", &C::shiftUp);
    t.field("shiftDown", &C::shiftDown);
    t.field("nitroTopSpeed", &C::nitroTopSpeed);
    t.field("nitroFullTorque", &C::nitroFullTorque);
    t.field("nitroDuration", &C::nitroDuration);
    t.field("nitroSpendRate", &C::nitroSpendRate);
    t.field("nitroRefillRate", &C::nitroRefillRate);
    t.field("nitroFX", &C::nitroFX);
    t.field("nitroON", &C::nitroON);
    t.field("nitroOFF", &C::nitroOFF);
    t.field("nitroOn", &C::nitroOn);
    t.field("centerOfMass", &C::centerOfMass);
    t.field("m_CarDriveType", &C::m_CarDriveType);
    t.field("downforce", &C::downforce);
    t.field("slipLimit", &C::slipLimit);
    t.field("steerSensitivity", &C::steerSensitivity);
    t.field("maximumSteerAngle", &C::maximumSteerAngle);
    t.field("steerAngleAtMaxSpeed", &C::steerAngleAtMaxSpeed);
    t.field("steerHelper", &C::steerHelper);
    t.field("tractionControl", &C::tractionControl);
    t.field("speedTextName", &C::speedTextName);
    t.field("gearTextName", &C::gearTextName);
    t.field("RPMSliderName", &C::RPMSliderName);
    t.field("distanceMetricTextName", &C::distanceMetricTextName);
    t.field("m_WheelColliders", &C::m_WheelColliders);
    t.field("m_WheelMeshes", &C::m_WheelMeshes);
    t.field("m_WheelEffects", &C::m_WheelEffects);
    t.field("overrideBrake", &C::overrideBrake);
    t.field("overrideBrakePower", &C::overrideBrakePower);
    t.field("overrideAcceleration", &C::overrideAcceleration);
    t.field("overrideAccelerationPower", &C::overrideAccelerationPower);
    t.field("overrideSteering", &C::overrideSteering);
    t.field("overrideSteeringPower", &C::overrideSteeringPower);
    t.field("speed", &C::speed);
    t.field("reversing", &C::reversing);
    t.field("Revs", &C::Revs);
    t.field("AccelInput", &C::AccelInput);
    t.field("BrakeInput", &C::BrakeInput);
    t.field("rbody", &C::rbody);
    t.field("currentGearSpeedLimit", &C::currentGearSpeedLimit);
    t.field("currentTorque", &C::currentTorque);
    t.field("nitroAmount", &C::nitroAmount);
    t.field("currentGear", &C::currentGear);
    t.field("gearSpeedRange", &C::gearSpeedRange);
    t.field("gearFactor", &C::gearFactor);
    t.field("upGearLimit", &C::upGearLimit);
    t.field("downGearLimit", &C::downGearLimit);
    t.field("steerAngle", &C::steerAngle);
    t.field("previousRotation", &C::previousRotation);
    t.field("isAudioMuted", &C::isAudioMuted);
    t.field("canShift", &C::canShift);
    t.field("thrustTorque", &C::thrustTorque);
    t.field("targetGearFactor", &C::targetGearFactor);
    // Registered through getters: CurrentSpeed is worked out from the body at each read, unlike
    // the stored speed field.
    t.property("CurrentSpeed", &C::CurrentSpeed);
    t.property("MaxSpeed", &C::MaxSpeed);
    t.property("CurrentSteerAngle", &C::CurrentSteerAngle);
    t.operation("ShiftUp", &C::ShiftUp);
    t.operation("ShiftDown", &C::ShiftDown);
    t.operation("NitroOn", &C::NitroOn);
    t.operation("NitroOff", &C::NitroOff);
}

namespace {
// Computer cars are scaled by the stored difficulty: easy, normal, hard.
float difficultyFactor(int level) {
    // Any other level, including the 0 read when none is stored, leaves the car unscaled.
    switch (level) {
        case 1: return 2;
        case 2: return 4;
        case 3: return 6;
        default: return 1;
    }
}

// A missing object is skipped, so the same calls serve scenes with and without it.
void deactivateNamed(engine::Scene& scene, const char* name) {
    if (engine::SceneObject* o = scene.find(name)) o->setActive(false);
}

// Gives an empty reference when the scene has no object of that name, so the result has to be
// tested before use.
template <class Widget>
engine::Ref<Widget> widgetNamed(engine::Scene& scene, const std::string& name) {
    engine::SceneObject* o = scene.find(name);
    return o ? engine::Ref<Widget>(o->getComponent<Widget>()) : engine::Ref<Widget>();
}

// Appends an entry to the pointer-event list of a named on-screen button, when there is one.
void appendTo(engine::Scene& scene, const char* buttonName, const engine::PointerEventEntry& entry) {
    engine::SceneObject* button = scene.find(buttonName);
    if (!button) return;
    if (auto* list = button->getComponent<engine::PointerEventList>()) list->append(entry);
}
}  // namespace

float Vel_CarController::CurrentSpeed() const {
    // Uses the length of the whole velocity, so sideways and vertical motion count as well. A body
    // at 20 metres per second reads about 44.7.
    return rbody ? rbody->velocity().length() * kMilesPerHourPerMeterPerSecond : 0;
}

// Adapts the car to the kind of scene. Free drive enlarges it by 3 percent, hides its map objects
// and silences it; a race resets the scale of vehicle 9 alone, and other cars keep the scale they
// came with.
void Vel_CarController::onCreate() {
    const std::string& sceneName = scene().name();
    if (isFreeDriveScene(sceneName)) {
        transform().setLocalScale({1.03f, 1.03f, 1.03f});
        deactivateNamed(scene(), "Mini Map Arrow");
        deactivateNamed(scene(), "MiniMapCamera");
        // Emptied first so that the list holds just the sources switched off here.
        AudioSourcesCar.clear();
        for (engine::AudioSource* source : object().getComponents<engine::AudioSource>()) {
            AudioSourcesCar.emplace_back(source);
            source->setEnabled(false);
        }
        // The component has to be off as well, because its update would otherwise create new
        // voices once the camera is near.
        if (auto* audio = object().getComponent<Vel_CarAudio>()) audio->setEnabled(false);
    } else if (isRaceScene(sceneName) && Pax_Preferences::GetVehicleNumber() == 9) {
        transform().setLocalScale({1, 1, 1});
    }
}

// The order matters. The body must be known before upgrades change its drag, and the unit before
// findWidgets writes its label. The torque comes last because it is built from values that
// upgrades or difficulty have changed. With default values and no upgrades or scaling, the player
// starts at 5000 * 0.85 = 4250 and a computer car at 5000 - 0.77 * 5000 = 1150.
void Vel_CarController::onStart() {
    findObstacleDetector();
    Vel_OpenWorldManagerScr = FreeDriveScoring::find(scene());
    // Replaces whatever the registered field held, so a rate set in data has no effect after the
    // start.
    nitroSpendRate = 1.5f;
    speedometerType_ = currentSpeedometerType();
    if (!rbody) rbody = object().getComponent<engine::Rigidbody>();
    // A car gets either the player's upgrades or the difficulty scaling, not both.
    if (playerCar) setUpPlayerCar();
    else applyDifficulty();
    findWidgets();
    maxHandbrakeTorque = FLT_MAX;
    if (rbody) rbody->centerOfMass = centerOfMass;
    // The torque a car has from its first step: the player's follows the torque curve from first
    // gear, a computer car's starts held back by its traction control.
    currentTorque = playerCar ? fullTorqueOverAllWheels * torqueCurve.evaluate(0)
                              : fullTorqueOverAllWheels - tractionControl * fullTorqueOverAllWheels;
}

void Vel_CarController::findObstacleDetector() {
    // The reference is kept even when free drive switches the object off.
    PrimaryStaticObstacleDetector = scene().find("Primary Static Obstacle Detector");
    if (PrimaryStaticObstacleDetector && isFreeDriveScene(scene().name())) PrimaryStaticObstacleDetector->setActive(false);
}

void Vel_CarController::setUpPlayerCar() {
    isAudioMuted = Pax_Preferences::GetAudio() == "OFF";
    // Has to be settled before appendButtonHandlers, which reads it. Without vehicle data the
    // field keeps its value.
    if (auto vehicles = Pax_Preferences::playableVehicles()) manual = vehicles->manual;
    deactivateNamed(scene(), "Lobby Loading Image");
    // The upgrades are added onto the current values, so a second call would stack the levels.
    applyUpgrades();
    if (scene().find("Player Input")) appendButtonHandlers();
    nitroSlider = widgetNamed<engine::Slider>(scene(), "Nitro Slider");
    // The tank starts at nitroDuration, so a car with a duration of 0 starts empty.
    nitroAmount = nitroDuration;
}

// Levels are whole numbers: the products stay integers, the two divisions are float divisions.
void Vel_CarController::applyUpgrades() {
    // The stored selection replaces the field, and every level below is read for that number.
    vehicleNumber = Pax_Preferences::GetVehicleNumber();
    const int topSpeedLevel = Pax_Preferences::GetVehicleTopSpeedLevel(vehicleNumber);
    const int accelerationLevel = Pax_Preferences::GetVehicleAccelerationLevel(vehicleNumber);
    // Kept from before the upgrade, because the drag is scaled by the ratio of the old top speed
    // to the new one.
    const float dataTopSpeed = topSpeed;
    // Level 3 adds 18 here and to the reverse limit, taking the defaults from 125 to 143 and from
    // 45 to 63.
    topSpeed += static_cast<float>(topSpeedLevel * 6);
    topSpeedReverse += static_cast<float>(topSpeedLevel * 6);
    holdTopSpeedWithDrag(dataTopSpeed);
    // Level 3 takes the default 5000 to 5300 and, on the next line, the reverse torque from 1200
    // to 1269.
    fullTorqueOverAllWheels += static_cast<float>(accelerationLevel * 100);
    reverseTorque += static_cast<float>(accelerationLevel * 23);
    brakeTorque += static_cast<float>(Pax_Preferences::GetVehicleBrakePowerLevel(vehicleNumber) * 33);
    const int tyreLevel = Pax_Preferences::GetVehicleTireTractionLevel(vehicleNumber);
    // Level 5 adds about 0.135, taking the default 0.77 to about 0.905.
    tractionControl += static_cast<float>(tyreLevel) / 37.0f;
    gripTyresForLevel(tyreLevel);
    // Level 2 adds 0.2, taking the default 0.15 to 0.35. Without the cast the division would drop
    // the fraction.
    steerSensitivity += static_cast<float>(Pax_Preferences::GetVehicleSteerSensitivityLevel(vehicleNumber)) / 10.0f;
}

// One rule for the top speed: the drag, tuned to hold the car at its data top speed, follows the
// upgraded one (a linear drag caps the speed in proportion), and Move caps the speed there.
void Vel_CarController::holdTopSpeedWithDrag(float dataTopSpeed) {
    // Going from 125 to 143 multiplies the drag by about 0.874. The checks keep a zero top speed
    // out of the division and stop a zero data speed from wiping out the drag.
    if (rbody && topSpeed > 0 && dataTopSpeed > 0) rbody->drag *= dataTopSpeed / topSpeed;
}

// The player's car ignores its traction control (its torque follows the torque curve), so the tyre
// upgrade also gives its tyres more grip, both ways: each level scales the whole friction curve.
void Vel_CarController::gripTyresForLevel(int tyreLevel) {
    constexpr float kGripPerLevel = 0.02f;
    // Level 5 gives 1.1 and level 0 leaves the grip alone. Each wheel's own stiffness is
    // multiplied, so differences between front and rear tyres keep their proportion.
    const float scale = 1 + kGripPerLevel * static_cast<float>(tyreLevel);
    for (const auto& wheel : m_WheelColliders) {
        if (!wheel) continue;
        wheel->sidewaysFriction.stiffness *= scale;
        wheel->forwardFriction.stiffness *= scale;
    }
}

// Both nitro entries go to the same button, while each shift entry has its own. A car without
// manual shifting gets no shift handlers.
void Vel_CarController::appendButtonHandlers() {
    appendTo(scene(), "Nitro Button", nitroON);
    appendTo(scene(), "Nitro Button", nitroOFF);
    if (!manual) return;
    appendTo(scene(), "Shift Up Button", shiftUp);
    appendTo(scene(), "Shift Down Button", shiftDown);
}

// Multiplies the car's own values in place, so it must run once per start. Level 1 takes a top
// speed of 125 to 250 and a torque of 5000 to 10000. Steering and traction control are not scaled.
void Vel_CarController::applyDifficulty() {
    const float factor = difficultyFactor(engine::preferences().getInt("SateGame", 0));
    topSpeed *= factor;
    topSpeedReverse *= factor;
    fullTorqueOverAllWheels *= factor;
    reverseTorque *= factor;
    brakeTorque *= factor;
}

// The widget names come from registered fields, so data can point a car at other widgets. The
// label needs speedometerType_, which onStart sets beforehand.
void Vel_CarController::findWidgets() {
    distanceMetricText = widgetNamed<engine::Text>(scene(), distanceMetricTextName);
    if (distanceMetricText) {
        // In any other unit the label keeps the text it already has.
        if (speedometerType_ == SpeedType::MilesPerHour) distanceMetricText->text = "MPH";
        else if (speedometerType_ == SpeedType::KilometerPerHour) distanceMetricText->text = "KPH";
    }
    speedText = widgetNamed<engine::Text>(scene(), speedTextName);
    gearText = widgetNamed<engine::Text>(scene(), gearTextName);
    RPMSlider = widgetNamed<engine::Slider>(scene(), RPMSliderName);
}

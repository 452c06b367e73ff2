/*
 * Moves the player between walking, the own car and a city car by switching cameras, control sets,
 * sounds and parents in one go. BtnSetDriveCamera sorts the car by its components, runs
 * enterOwnCar or enterCityCar, and lets rideInCar do what both share. BtnSetPlayerCamera undoes
 * this and parks the car. Car names the vehicle throughout, and must be set before either button
 * does anything. While driving, the view switches remember the earlier view in FrontCam and
 * BackCam, and the driving buttons write straight into the city car's input.
 */
#include "game/camera/CameraSwitchController.h"

#include <exception>
#include <stdexcept>

#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Wheel.h"
#include "game/camera/CameraSwitchCarSet.h"
#include "game/camera/Vel_CarCamera.h"
#include "game/traffic/AI_CarMove.h"
#include "game/vehicle/CarAudio.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarUserControl.h"
#include "game/vehicle/Vel_CarAudio.h"
#include "game/vehicle/Vel_CarController.h"
#include "game/vehicle/Vel_CarUserControl.h"
#include "game/vehicle/Vel_MobileController.h"

LANEWAY_COMPONENT(CameraSwitchController) {
    using M = CameraSwitchController;
    t.field("Car", &M::Car);
    t.field("AudioSourcesCar", &M::AudioSourcesCar);
    t.field("PlayerCharacter", &M::PlayerCharacter);
    t.field("CameraPlayer", &M::CameraPlayer);
    t.field("PlayerFollowCamera", &M::PlayerFollowCamera);
    t.field("UiPlayer", &M::UiPlayer);
    t.field("ToCarUi", &M::ToCarUi);
    t.field("CameraDrive", &M::CameraDrive);
    t.field("UiDrive", &M::UiDrive);
    t.field("Cam2ra", &M::Cam2ra);
    t.field("Vel_CarCameraScr", &M::Vel_CarCameraScr);
    t.field("ObjVel_CarCamera", &M::ObjVel_CarCamera);
    t.field("CameraCarCity", &M::CameraCarCity);
    t.field("UiOtherCityDrive", &M::UiOtherCityDrive);
    t.field("CarCityLookFrontCamera", &M::CarCityLookFrontCamera);
    t.field("CarCityLookBackCamera", &M::CarCityLookBackCamera);
    t.field("CarCityAudio", &M::CarCityAudio);
    t.field("TriggerCreateCarTraffic", &M::TriggerCreateCarTraffic);
    t.field("CameraSwitchCarSetObj", &M::CameraSwitchCarSetObj);
    t.field("NitroFill", &M::NitroFill);
    t.field("BackCam", &M::BackCam);
    t.field("FrontCam", &M::FrontCam);
    t.operation("BtnSetDriveCamera", &M::BtnSetDriveCamera);
    t.operation("BtnSetPlayerCamera", &M::BtnSetPlayerCamera);
    t.operation("FirstSetDriveTest", &M::FirstSetDriveTest);
    t.operation("SwitchCityCamreaCarShowCloseFront", &M::SwitchCityCamreaCarShowCloseFront);
    t.operation("SwitchCityCamreaCarShowBack", &M::SwitchCityCamreaCarShowBack);
    t.operation("CloseBackCamera", &M::CloseBackCamera);
    t.operation("Gas", &M::Gas);
    t.operation("UnGas", &M::UnGas);
    t.operation("Brake", &M::Brake);
    t.operation("UnBrake", &M::UnBrake);
    t.operation("Left", &M::Left);
    t.operation("UnLeft", &M::UnLeft);
    t.operation("Right", &M::Right);
    t.operation("UnRight", &M::UnRight);
}

namespace {
// Takes null so that a scene may leave any of the optional references unset.
void setActive(engine::SceneObject* object, bool active) {
    if (object) object->setActive(active);
}
bool isActive(const engine::SceneObject* object) { return object && object->activeSelf(); }

void enableImage(engine::SceneObject* object) {
    if (!object) return;
    if (auto* image = object->getComponent<engine::Image>()) image->setEnabled(true);
}

// A taken-over city car's player-drive set: its drive model, its input and its engine sound.
void enableCityCarDrive(engine::SceneObject& car, bool enabled) {
    if (auto* controller = car.getComponent<CarController>()) controller->setEnabled(enabled);
    if (auto* control = car.getComponent<CarUserControl>()) control->setEnabled(enabled);
    if (auto* sound = car.getComponent<CarAudio>()) sound->setEnabled(enabled);
}
// A traffic driver that is present but disabled marks a car the player took over, since
// enterCityCar switches it off and leaving does not switch it on again.
bool hasDisabledTrafficDriver(const engine::SceneObject& car) {
    const auto* driver = car.getComponent<AI_CarMove>();
    return driver && !driver->enabled();
}
// The spawn centre rides at the middle of whatever the player controls.
void carryTrafficCentre(engine::SceneObject* centre, engine::SceneObject* carrier) {
    if (!centre) return;
    centre->setParent(carrier, false);
    centre->transform().setLocalPosition({});
}
// Unlike the other lookups this one throws, naming the car's path and the child, because
// enterCityCar cannot finish on a car built without these parts.
engine::SceneObject& childNamed(engine::SceneObject& car, const char* name) {
    engine::SceneObject* child = car.findChild(name);
    if (!child) throw std::runtime_error(car.path() + " has no child \"" + name + "\"");
    return *child;
}
CameraSwitchCarSet* carSet(const engine::Ref<engine::SceneObject>& holder) {
    return holder ? holder->getComponent<CameraSwitchCarSet>() : nullptr;
}
}  // namespace

// The drive starts in the own car: the loading overlay's third tick gets the player into it, and
// the walking character waits at its door, which opens here, so getting out puts it beside the car.
void CameraSwitchController::onStart() {
    if (!Car) Car = scene().find("Player");
    if (!Car || !PlayerCharacter) return;
    // Without a "Door" child the character waits at the car's own position. The rotation comes
    // from the car in both cases.
    engine::SceneObject* door = Car->findChild("Door");
    if (door) door->setActive(true);
    const engine::Transform& at = door ? door->transform() : Car->transform();
    PlayerCharacter->transform().setPositionAndRotation(at.position(), Car->transform().rotation());
}

// Only stores the references; nothing is shown until enterOwnCar turns them on. A rig without a
// Vel_CarCamera leaves Vel_CarCameraScr null.
void CameraSwitchController::adoptCarCameraRig(engine::SceneObject& rig, engine::SceneObject* chaseCamera) {
    ObjVel_CarCamera = &rig;
    CameraDrive = chaseCamera;
    Vel_CarCameraScr = rig.getComponent<Vel_CarCamera>();
}

void CameraSwitchController::adoptDrivingControls(engine::SceneObject& controls) { UiDrive = &controls; }

// The presence of Vel_CarController alone decides the kind of car, so a city car must not carry
// one.
bool CameraSwitchController::drivingOwnCar() const { return Car && Car->getComponent<Vel_CarController>(); }

void CameraSwitchController::showCameraSwitchButtons() {
    setActive(CameraSwitchCarSetObj.get(), true);
    // Zero makes the next SetCamerSwitch press choose the front view, whatever the last drive
    // ended on.
    if (auto* set = carSet(CameraSwitchCarSetObj)) set->BtnClickNumber = 0;
}

void CameraSwitchController::BtnSetDriveCamera() {
    if (!Car) return;
    showCameraSwitchButtons();
    if (drivingOwnCar()) enterOwnCar();
    else enterCityCar();
    rideInCar();
}

// Looks the car up afresh, replacing whatever Car held. A car without Vel_CarController still gets
// the shared riding setup, but no city car setup.
void CameraSwitchController::FirstSetDriveTest() {
    Car = scene().find("Player");
    if (!Car) return;
    showCameraSwitchButtons();
    rideInCar();
    if (drivingOwnCar()) enterOwnCar();
}

void CameraSwitchController::enterOwnCar() {
    setNitroFillAlpha(1);
    setActive(UiOtherCityDrive.get(), false);
    setActive(UiDrive.get(), true);
    // Each button's own image and that of its first child are enabled; a missing button or image
    // is passed over.
    if (auto* controls = UiDrive ? UiDrive->getComponent<Vel_MobileController>() : nullptr)
        for (engine::SceneObject* button : {controls->GazUi.get(), controls->BarkeUi.get(), controls->NitroUI.get(),
                                            controls->LeftUI.get(), controls->RightUI.get()}) {
            enableImage(button);
            if (button && button->childCount() > 0) enableImage(button->child(0));
        }
    setActive(ObjVel_CarCamera.get(), true);
    setActive(CameraDrive.get(), true);
    // The view toggle works on the parent of this camera, so each entry must hand over the camera
    // of the car being entered.
    if (auto* set = carSet(CameraSwitchCarSetObj)) set->AsliCamera = CameraDrive;
    setActive(Cam2ra.get(), true);
    setActive(CameraCarCity.get(), false);
    if (auto* audio = Car->getComponent<Vel_CarAudio>()) audio->setEnabled(true);
    if (auto* control = Car->getComponent<Vel_CarUserControl>()) control->setEnabled(true);
    // Lets off the handbrake that parkOwnCar set, which would otherwise still hold the wheels.
    if (auto* controller = Car->getComponent<Vel_CarController>())
        for (const auto& wheel : controller->m_WheelColliders)
            if (wheel) wheel->brakeTorque = 0;
}

// The keyboard and the stick walk the character too, so the car left behind stops listening and
// stands on its handbrake, which getting in lets off again.
void CameraSwitchController::parkOwnCar() {
    // Input goes off before the handbrake goes on, so that the disabled control does not go on to
    // drive the parked car.
    if (auto* control = Car->getComponent<Vel_CarUserControl>()) control->setEnabled(false);
    if (auto* controller = Car->getComponent<Vel_CarController>()) controller->Move(0, 0, 0, 1);
}

// A city car taken over from the traffic: the traffic driver goes off for good, the player-drive set
// and look come on. The brakes its parking left on are let off.
void CameraSwitchController::enterCityCar() {
    engine::SceneObject& car = *Car;
    enableCityCarDrive(car, true);
    // mainView tells a city car from the own car by this tag, and BtnSetPlayerCamera replaces it
    // on the way out.
    car.setTag("OtherCityCar");
    if (auto* driver = car.getComponent<AI_CarMove>(); driver && driver->enabled()) driver->setEnabled(false);
    if (auto* controller = car.getComponent<CarController>())
        for (const auto& wheel : controller->m_WheelColliders)
            if (wheel) wheel->brakeTorque = 0;
    // Kept in a field because leaveCityCar turns the same object off again.
    CarCityAudio = &childNamed(car, "Components");
    CarCityAudio->setActive(true);
    // Off only while the player drives; BtnSetPlayerCamera turns it back on.
    childNamed(car, "TriggerSensor").setActive(false);
    CameraCarCity = &childNamed(car, "CamCarCityParent");
    // Body and wheels change from the AI set to the player set in pairs. Leaving the car does not
    // change them back.
    childNamed(car, "Model").setActive(true);
    childNamed(car, "AI_Model").setActive(false);
    childNamed(car, "WheelsHubs").setActive(true);
    childNamed(car, "AI_WheelsHubs").setActive(false);
    CameraCarCity->setActive(true);
    // The camera is the rig's first child, so its parent, which the view toggle switches, is
    // CameraCarCity itself. The rig must therefore have at least one child.
    if (auto* set = carSet(CameraSwitchCarSetObj)) set->AsliCamera = CameraCarCity->child(0);
    setActive(UiOtherCityDrive.get(), true);
    for (auto* o : {UiDrive.get(), ObjVel_CarCamera.get(), CameraDrive.get(), Cam2ra.get()}) setActive(o, false);
}

void CameraSwitchController::rideInCar() {
    engine::SceneObject& car = *Car;
    // The car's first two children are taken by position as the front and look-back views, so
    // their order in the car matters for both kinds of car.
    CarCityLookFrontCamera = car.child(0);
    CarCityLookBackCamera = car.child(1);
    for (auto* o : {CameraPlayer.get(), PlayerFollowCamera.get(), UiPlayer.get()}) setActive(o, false);
    if (PlayerCharacter) {
        // Riding as a child carries the hidden character along, so on getting out it appears
        // beside the car and not where it got in.
        PlayerCharacter->setParent(&car);
        PlayerCharacter->setActive(false);
    }
    collectCarAudio();
    for (auto& source : AudioSourcesCar) source->setEnabled(true);
    carryTrafficCentre(TriggerCreateCarTraffic.get(), &car);
    if (auto* set = carSet(CameraSwitchCarSetObj)) {
        set->FrontCamera = car.child(0);
        set->BackCamera = car.child(1);
    }
}

// Rebuilds the list from scratch, so no source of an earlier car stays in it. Without a car it
// ends up empty.
void CameraSwitchController::collectCarAudio() {
    AudioSourcesCar.clear();
    if (!Car) return;
    for (engine::AudioSource* source : Car->getComponents<engine::AudioSource>()) AudioSourcesCar.emplace_back(source);
}

// Leaves whichever car is driven. The steps for both kinds of car run one after the other, and
// each acts only on the components it finds.
void CameraSwitchController::BtnSetPlayerCamera() {
    if (!Car) return;
    engine::SceneObject& car = *Car;
    setActive(CameraSwitchCarSetObj.get(), false);
    setActive(car.child(0), false);
    setActive(car.child(1), false);
    setNitroFillAlpha(0);
    // Only a taken-over car goes back to the traffic tag and is stopped dead. The own car keeps
    // its speed and is left to the handbrake.
    if (hasDisabledTrafficDriver(car)) {
        car.setTag("CarTraffic");
        if (auto* body = car.getComponent<engine::Rigidbody>()) {
            body->setVelocity({});
            body->setAngularVelocity({});
        }
    }
    // The walking camera is placed at the character's first child before it is shown, so it does
    // not start from where it was last used.
    if (CameraPlayer && PlayerCharacter && PlayerCharacter->childCount() > 0)
        CameraPlayer->transform().setPosition(PlayerCharacter->child(0)->transform().position());
    for (auto* o : {PlayerFollowCamera.get(), CameraPlayer.get(), UiPlayer.get()}) setActive(o, true);
    if (PlayerCharacter) {
        PlayerCharacter->setParent(nullptr);
        PlayerCharacter->setActive(true);
    }
    // The centre moves to the character, as the car now stays behind.
    carryTrafficCentre(TriggerCreateCarTraffic.get(), PlayerCharacter.get());
    if (engine::SceneObject* sensor = car.findChild("TriggerSensor")) sensor->setActive(true);
    for (auto* o : {UiOtherCityDrive.get(), UiDrive.get(), ObjVel_CarCamera.get(), CameraDrive.get(), Cam2ra.get()}) setActive(o, false);
    // CameraCarCity is not cleared on leaving, so this can also run when the own car is left after
    // an earlier city drive. The lookups inside then skip what that car lacks.
    if (CameraCarCity) leaveCityCar();
    if (auto* audio = car.getComponent<Vel_CarAudio>()) audio->setEnabled(false);
    parkOwnCar();
    // Collected again so that the sources switched off are those the car has now, not those it had
    // on entry.
    collectCarAudio();
    for (auto& source : AudioSourcesCar) source->setEnabled(false);
}

// The car left behind stands: no drive torque from the last step, the handbrake on, no input kept.
void CameraSwitchController::leaveCityCar() {
    engine::SceneObject& car = *Car;
    if (auto* controller = car.getComponent<CarController>()) {
        CameraCarCity->setParent(&car);
        // The handbrake must go on before enableCityCarDrive turns the controller off below, since
        // Move is called only on an active, enabled one.
        if (controller->isActiveAndEnabled()) controller->Move(0, 0, 0, 1);
    }
    // Clears a button still held at the moment of leaving; otherwise the car would start with that
    // input on the next drive.
    if (auto* control = car.getComponent<CarUserControl>()) control->h = control->v = 0;
    CameraCarCity->setActive(false);
    setActive(CarCityAudio.get(), false);
    enableCityCarDrive(car, false);
}

// Own-car entry passes 1 and every exit passes 0, so the fill stays hidden in a city car entered
// on foot.
void CameraSwitchController::setNitroFillAlpha(float alpha) {
    if (NitroFill) NitroFill->color.a = alpha;
}

// The own car's main view is its chase rig; a city car's is its own camera rig.
engine::SceneObject* CameraSwitchController::mainView() const {
    // The tag is needed as well, because CameraCarCity still names the last city car's rig once
    // the player is back in the own car.
    if (Car && CameraCarCity && Car->compareTag("OtherCityCar")) return CameraCarCity.get();
    return ObjVel_CarCamera.get();
}

// Toggles the front view. With it showing, FrontCam becomes 1, the front goes off and the main
// view comes on; from the main view or the look-back it is the other way round.
void CameraSwitchController::SwitchCityCamreaCarShowCloseFront() {
    FrontCam = isActive(CarCityLookFrontCamera.get()) ? 1 : 0;
    BackCam = isActive(CarCityLookBackCamera.get()) ? 1 : 0;
    const bool front = !FrontCam;
    setActive(CarCityLookFrontCamera.get(), front);
    setActive(CarCityLookBackCamera.get(), false);
    setActive(mainView(), !front);
}

void CameraSwitchController::SwitchCityCamreaCarShowBack() {
    // Noted before the views change, because CloseBackCamera picks the view to return to from
    // FrontCam.
    FrontCam = isActive(CarCityLookFrontCamera.get()) ? 1 : 0;
    BackCam = isActive(CarCityLookBackCamera.get()) ? 1 : 0;
    if (BackCam) return;
    setActive(CarCityLookBackCamera.get(), true);
    setActive(CarCityLookFrontCamera.get(), false);
    setActive(mainView(), false);
}

// Returns to the view noted at the press: FrontCam 1 brings back the front view, 0 the main view.
void CameraSwitchController::CloseBackCamera() {
    setActive(CarCityLookBackCamera.get(), false);
    setActive(CarCityLookFrontCamera.get(), FrontCam != 0);
    setActive(mainView(), FrontCam == 0);
}

// The member pointer selects the axis, h or v, so one lookup and one null check serve all eight
// button handlers.
void CameraSwitchController::setCityCarInput(float CarUserControl::*input, float value) {
    // A car without the city car's input ignores the button.
    if (auto* control = Car ? Car->getComponent<CarUserControl>() : nullptr) control->*input = value;
}

// Gas and brake share v as 1 and -1, left and right share h as -1 and 1, and a release writes 0.
// The latest event on an axis sets it.
void CameraSwitchController::Gas() { setCityCarInput(&CarUserControl::v, 1); }
void CameraSwitchController::UnGas() { setCityCarInput(&CarUserControl::v, 0); }
void CameraSwitchController::Brake() { setCityCarInput(&CarUserControl::v, -1); }
void CameraSwitchController::UnBrake() { setCityCarInput(&CarUserControl::v, 0); }
void CameraSwitchController::Left() { setCityCarInput(&CarUserControl::h, -1); }
void CameraSwitchController::UnLeft() { setCityCarInput(&CarUserControl::h, 0); }
void CameraSwitchController::Right() { setCityCarInput(&CarUserControl::h, 1); }
void CameraSwitchController::UnRight() { setCityCarInput(&CarUserControl::h, 0); }

/*
 * Sets up the car's camera rig and switches its views frame by frame. cameraType is the state the
 * views turn on: CycleCamera flips it, and the next onUpdate has applyView re-parent the rig and
 * show or hide cameras, mirrors and arrow to match. onStart finds the car through the rig's
 * parents, so it has to run before the first onUpdate, which may detach the rig. Look-back and
 * nitro keys are read after the view is applied, and without a car the update does nothing.
 */
#include "game/camera/Vel_CarCamera.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputSystem.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/common/ObjectRoot.h"
#include "game/common/SceneKinds.h"
#include "game/persistence/OnScreenControls.h"

LANEWAY_COMPONENT(Vel_CarCamera) {
    using C = Vel_CarCamera;
    t.field("cameraButtonName", &C::cameraButtonName);
    t.field("switchCameraEvent", &C::switchCameraEvent);
    t.field("cameraType", &C::cameraType);
    t.field("carCamera", &C::carCamera);
    t.field("lookBackCamera", &C::lookBackCamera);
    t.field("car", &C::car);
    t.field("reflectionProbe", &C::reflectionProbe);
    t.field("interiorCameraComponents", &C::interiorCameraComponents);
    t.field("interiorCamera", &C::interiorCamera);
    t.field("cameraFollowSpeed", &C::cameraFollowSpeed);
    t.field("distance", &C::distance);
    t.field("height", &C::height);
    t.field("rotationDamping", &C::rotationDamping);
    t.field("heightDamping", &C::heightDamping);
    t.field("zoomRatio", &C::zoomRatio);
    t.field("DefaultFOV", &C::DefaultFOV);
    t.field("maxRotation", &C::maxRotation);
    t.field("rotationSpeed", &C::rotationSpeed);
    t.field("cameraShake", &C::cameraShake);
    t.field("shakeStartSpeedFactor", &C::shakeStartSpeedFactor);
    t.field("shakeAmount", &C::shakeAmount);
    t.field("normalZoomRation", &C::normalZoomRation);
    t.field("nitroZoomRatio", &C::nitroZoomRatio);
    t.field("normalHeight", &C::normalHeight);
    t.field("nitroHeightMultiplier", &C::nitroHeightMultiplier);
    t.field("glassMaterial", &C::glassMaterial);
    t.field("interiorGlassAlpha", &C::interiorGlassAlpha);
    t.field("defaultGlassAlpha", &C::defaultGlassAlpha);
    t.field("mobile", &C::mobile);
    t.field("rotationVector", &C::rotationVector);
    t.field("position", &C::position);
    t.field("rotation", &C::rotation);
    t.field("speedFactor", &C::speedFactor);
    t.field("camStartPos", &C::camStartPos);
    t.field("useRearViewMirror", &C::useRearViewMirror);
    t.field("useSideViewMirrors", &C::useSideViewMirrors);
    t.field("useReflectionProbe", &C::useReflectionProbe);
    t.operation("CycleCamera", &C::CycleCamera);
    t.operation("LookBackCamera", &C::LookBackCamera);
    t.operation("EnableInteriorComponents", &C::EnableInteriorComponents);
    t.operation("DisableInteriorComponents", &C::DisableInteriorComponents);
}

namespace {
void setActive(engine::SceneObject* object, bool active) {
    if (object) object->setActive(active);
}

void setActive(const engine::Ref<engine::Camera>& camera, bool active) {
    if (camera) camera->object().setActive(active);
}

// Switches the camera component alone, while setActive switches its whole object; the car camera
// needs both on to show, so the two are handled apart.
void enableCamera(const engine::Ref<engine::Camera>& camera, bool enabled) {
    if (camera) camera->setEnabled(enabled);
}

// An unbound key never counts as pressed.
bool wentDown(const std::string& key) { return !key.empty() && engine::input().keyDown(key); }
bool wentUp(const std::string& key) { return !key.empty() && engine::input().keyUp(key); }
}  // namespace

void Vel_CarCamera::onCreate() {
    if (isFreeDriveScene(scene().name())) handOverToDriverSwitching();
}

// The driver switching decides when the player sits in this car; until then the rig waits inactive.
void Vel_CarCamera::handOverToDriverSwitching() {
    CameraSwitchControllerScr = DriverSwitching::find(scene());
    // With no driver switching found the rig stays active and works as it does in other scenes.
    if (!CameraSwitchControllerScr) return;
    CameraSwitchControllerScr->adoptCarCameraRig(object(), object().child(0));
    object().setActive(false);
}

void Vel_CarCamera::onStart() {
    readInteriorExtras();
    // Looked up while the rig may still hang under the car; once applyView has cleared the parent
    // for the chase view, the root would be the rig itself.
    carController = rootOf(object()).getComponent<Vel_CarController>();
    wireSwitchButton();
    // The arrow starts hidden in the car template, where a scene search cannot see it; keep that one.
    if (engine::SceneObject* arrow = scene().find("Player Arrow")) interiorCameraComponents[kPlayerArrow] = arrow;
    findCar();
    // The rest position that shake adds its offsets to, taken before a shake has moved the camera.
    if (carCamera) camStartPos = carCamera->transform().localPosition();
}

void Vel_CarCamera::readInteriorExtras() {
    // Without vehicle data the three flags keep the values their fields already hold.
    if (auto vehicles = Pax_Preferences::playableVehicles()) {
        useRearViewMirror = vehicles->rearMirror;
        useSideViewMirrors = vehicles->sideMirrors;
        useReflectionProbe = vehicles->reflectionProbe;
    }
    if (reflectionProbe) reflectionProbe->setActive(useReflectionProbe);
}

void Vel_CarCamera::wireSwitchButton() {
    if (!onscreen::controlsOn()) return;
    // The flag also makes reverseSwingInput read the virtual axis instead of the input axis.
    mobile = true;
    engine::SceneObject* button = scene().find(cameraButtonName);
    if (auto* list = button ? button->getComponent<engine::PointerEventList>() : nullptr) list->append(switchCameraEvent);
}

void Vel_CarCamera::findCar() {
    // An assigned car wins over the parent; with neither, car stays empty and onUpdate returns at
    // once.
    if (!car) {
        if (engine::SceneObject* parent = object().parent()) car = parent;
    }
    if (car && !carBody) carBody = car->getComponent<engine::Rigidbody>();
}

void Vel_CarCamera::onUpdate() {
    if (!car) return;
    applyView();
    followLookBackKeys();
    // The view-switch keys are bound but switch nothing: only the on-screen button cycles the view.
    followNitroKeys();
}

void Vel_CarCamera::applyView() {
    if (cameraType == 1) {
        // The parent test limits the pose reset to the update in which the rig gets on the car;
        // later updates skip it.
        if (object().parent() != car.get()) {
            object().setParent(car.get(), false);
            transform().setLocalPosition(engine::Vector3::zero());
            transform().setLocalRotation(engine::Quaternion::identity());
        }
        EnableInteriorComponents();
        setActive(carCamera, false);
    } else if (cameraType == 0) {
        object().setParent(nullptr);
        setActive(carCamera, true);
        DisableInteriorComponents();
    }
}

void Vel_CarCamera::followLookBackKeys() {
    auto keys = Pax_Preferences::inputData();
    if (!keys) return;
    if (wentDown(keys->lookBack) || wentDown(keys->lookBackJoystick)) {
        LookBackCamera();
    } else if (wentUp(keys->lookBack) || wentUp(keys->lookBackJoystick)) {
        setActive(lookBackCamera, false);
        // In the interior view the car camera's component stays disabled after a look back;
        // CycleCamera enables it again on the way to the chase view.
        if (cameraType == 0) enableCamera(carCamera, true);
    }
}

void Vel_CarCamera::followNitroKeys() {
    auto keys = Pax_Preferences::inputData();
    if (!keys || !carController) return;
    // Going down is tested first, so if one key is pressed in the same frame as the other is
    // released, nitro goes on.
    if (wentDown(keys->nitroKey) || wentDown(keys->nitroJoystick)) carController->NitroOn();
    else if (wentUp(keys->nitroKey) || wentUp(keys->nitroJoystick)) carController->NitroOff();
}

// Sets the view number and the glass opacity, and leaves re-parenting and hiding to applyView on
// the next update. With the default values the glass goes to alpha 0.15 on the way in and 0.75 on
// the way out.
void Vel_CarCamera::CycleCamera() {
    float opacity = 0;
    if (cameraType == 1) {
        enableCamera(carCamera, true);
        cameraType = 0;
        opacity = defaultGlassAlpha;
    } else if (cameraType == 0) {
        cameraType = 1;
        opacity = interiorGlassAlpha;
    } else {
        // Any other cameraType returns here, before the starting opacity of 0 can reach the glass.
        return;
    }
    if (auto glass = glassMaterial.get()) glass->color.a = opacity;
}

// Disables the car camera's component rather than its object, because in the chase view applyView
// sets that object active on every update and would undo the change.
void Vel_CarCamera::LookBackCamera() {
    enableCamera(carCamera, false);
    setActive(lookBackCamera, true);
}

void Vel_CarCamera::EnableInteriorComponents() { setInteriorComponents(true); }
void Vel_CarCamera::DisableInteriorComponents() { setInteriorComponents(false); }

// The mirrors show only inside, each when the car has it; the player arrow only outside. The
// driver's-eye view goes with the mirrors.
void Vel_CarCamera::setInteriorComponents(bool interior) {
    if (useRearViewMirror) setActive(interiorCameraComponents[kRearViewMirror].get(), interior);
    if (useSideViewMirrors) setActive(interiorCameraComponents[kSideViewMirrors].get(), interior);
    setActive(interiorCameraComponents[kPlayerArrow].get(), !interior);
    setActive(interiorCamera.get(), interior);
}

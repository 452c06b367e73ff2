#pragma once
// The camera rig that follows the player's car. In the chase view (cameraType 0) it leaves the car
// every frame and trails behind it: damped yaw the short way round, damped height, a lean into the
// steering, a field of view that widens with speed, more height and zoom under nitro, a shake near
// top speed. In the interior view (1) it rides on the car with the chase camera off and the mirrors
// on. The look-back camera covers either view while its key is held. The rig also turns the nitro
// keys into the car's NitroOn/NitroOff.
//
// In free-drive scenes the rig hands itself to the driver switching when created and waits inactive.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ResourceStore.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/PointerEventList.h"
#include "game/common/DriverSwitching.h"
#include "game/common/HandOverRef.h"
#include "game/vehicle/Vel_CarController.h"

class Vel_CarCamera : public engine::Component {
public:
    static constexpr int kRearViewMirror = 0;
    static constexpr int kSideViewMirrors = 1;
    static constexpr int kPlayerArrow = 2;
    // Rolling backwards faster than this (metres per second) lets full reverse swing the view round.
    static constexpr float kReverseSwingSpeed = 0.5f;

    engine::Ref<Vel_CarController> carController;
    bool mobile = false;
    std::string cameraButtonName = "Camera Switch Button";
    engine::PointerEventEntry switchCameraEvent;
    int cameraType = 0;
    engine::Ref<engine::Camera> carCamera;
    engine::Ref<engine::Camera> lookBackCamera;
    engine::Ref<engine::SceneObject> car;
    engine::Ref<engine::SceneObject> reflectionProbe;
    std::array<engine::Ref<engine::SceneObject>, 3> interiorCameraComponents;
    // The driver's-eye view that the interior view shows while the chase camera is off.
    engine::Ref<engine::SceneObject> interiorCamera;
    float cameraFollowSpeed = 1;
    float distance = 6;
    float height = 2.1f;
    float rotationDamping = 3;
    float heightDamping = 2;
    float zoomRatio = 0.5f;
    float DefaultFOV = 58;
    engine::Vector3 rotationVector;
    engine::Vector3 position;
    engine::Ref<engine::Rigidbody> carBody;
    float maxRotation = 4;
    float rotation = 0;
    float rotationSpeed = 12;
    bool cameraShake = true;
    float shakeStartSpeedFactor = 0.85f;
    float speedFactor = 0;
    float shakeAmount = 1;
    engine::Vector3 camStartPos;
    float normalZoomRation = 0.5f;
    float nitroZoomRatio = 0.9f;
    float normalHeight = 2.1f;
    float nitroHeightMultiplier = 0.4f;
    engine::Resource<engine::Material> glassMaterial;
    float interiorGlassAlpha = 0.15f;
    float defaultGlassAlpha = 0.75f;
    bool useRearViewMirror = false;
    bool useSideViewMirrors = false;
    bool useReflectionProbe = false;
    // The free-drive driver switching this rig was handed to; none elsewhere.
    HandOverRef<DriverSwitching> CameraSwitchControllerScr;

    void CycleCamera();
    void LookBackCamera();
    void EnableInteriorComponents();
    void DisableInteriorComponents();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;
    void onLateUpdate() override;

private:
    // Creation and start steps.
    void handOverToDriverSwitching();
    void readInteriorExtras();
    void wireSwitchButton();
    void findCar();

    // Frame steps.
    void applyView();
    void followLookBackKeys();
    void followNitroKeys();

    // Late-update steps.
    void trail(float dt);
    void leanIntoSteering(float dt);
    void updateSpeedFactor(float dt);
    void shake();

    bool chasing() const { return cameraType == 0 && car; }
    float reverseSwingInput() const;
    void setInteriorComponents(bool interior);
};

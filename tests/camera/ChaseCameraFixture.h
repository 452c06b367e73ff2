#pragma once
// A car built in code with the chase rig under it: the rig, its chase camera (first child), the
// look-back camera and the two mirror entries, as the car templates lay them out.
#include "engine/render/Camera.h"
#include "game/camera/Vel_CarCamera.h"
#include "tests/vehicle/VehicleFixture.h"

namespace cameratest {

class ChaseCameraFixture : public vehicletest::VehicleFixture {
protected:
    // The rig starts at the next frame; set its fields before then.
    Vel_CarCamera& rigOn(Vel_CarController& controller) {
        engine::SceneObject& root = controller.object();
        engine::SceneObject& rigObject = scene.createObject("Vehicle Camera Rig", &root);
        chase = &scene.createObject("Chase Camera", &rigObject).addComponent<engine::Camera>();
        lookBack = &scene.createObject("Look Back Camera", &rigObject).addComponent<engine::Camera>();
        lookBack->object().setActive(false);
        engine::SceneObject& rearMirror = scene.createObject("Rear View Mirror", &rigObject);
        engine::SceneObject& sideMirrors = scene.createObject("Side View Mirrors", &rigObject);
        rearMirror.setActive(false);
        sideMirrors.setActive(false);
        Vel_CarCamera& rig = rigObject.addComponent<Vel_CarCamera>();
        rig.carCamera = chase;
        rig.lookBackCamera = lookBack;
        rig.interiorCameraComponents[0] = &rearMirror;
        rig.interiorCameraComponents[1] = &sideMirrors;
        return rig;
    }

    engine::Camera* chase = nullptr;
    engine::Camera* lookBack = nullptr;
};

}  // namespace cameratest

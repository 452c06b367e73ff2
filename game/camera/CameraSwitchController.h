/*
 * Keeps the references and the little state needed to hand the player from one vehicle to another
 * or to walking. Scene buttons reach it through the public operations, while other code can use
 * the two interfaces: DriverSwitching supplies the own car's camera rig and controls, and
 * LookBackControl maps a press and its release to a pair of view switches.
 */
#pragma once
// Every switch between driving the own car, driving a taken-over city car and walking: the cameras,
// the control sets, the car's sounds, and where the walking character and the traffic centre ride.
// It also gives the driven car's front and look-back views and the city car's four driving buttons.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/common/DriverSwitching.h"
#include "game/common/LookBackControl.h"

// A forward declaration is enough here, as the header only names a pointer to one of its members.
class CarUserControl;
class Vel_CarCamera;

class CameraSwitchController : public engine::Component, public DriverSwitching, public LookBackControl {
public:
    // The car being driven, or the one the next entry will use. onStart fills it with "Player"
    // only when it is unset.
    engine::Ref<engine::SceneObject> Car;
    std::vector<engine::Ref<engine::AudioSource>> AudioSourcesCar;
    engine::Ref<engine::SceneObject> PlayerCharacter;
    engine::Ref<engine::SceneObject> CameraPlayer;
    engine::Ref<engine::SceneObject> PlayerFollowCamera;
    engine::Ref<engine::SceneObject> UiPlayer;
    // DriverSwitchKey lets the key enter a car only while this object is active.
    engine::Ref<engine::SceneObject> ToCarUi;
    engine::Ref<engine::SceneObject> CameraDrive;
    engine::Ref<engine::SceneObject> UiDrive;
    engine::Ref<engine::SceneObject> Cam2ra;
    engine::Ref<Vel_CarCamera> Vel_CarCameraScr;
    engine::Ref<engine::SceneObject> ObjVel_CarCamera;
    // The city car's camera rig, set on entry and kept after leaving, so a value here does not
    // prove that a city car is being driven.
    engine::Ref<engine::SceneObject> CameraCarCity;
    engine::Ref<engine::SceneObject> UiOtherCityDrive;
    engine::Ref<engine::SceneObject> CarCityLookFrontCamera;
    engine::Ref<engine::SceneObject> CarCityLookBackCamera;
    engine::Ref<engine::SceneObject> CarCityAudio;
    engine::Ref<engine::SceneObject> TriggerCreateCarTraffic;
    engine::Ref<engine::SceneObject> CameraSwitchCarSetObj;
    engine::Ref<engine::Image> NitroFill;
    // BackCam and FrontCam hold 1 or 0 for the views as they were before the last switch, not as
    // they are now.
    int BackCam = 0;
    int FrontCam = 0;

    void onStart() override;

    void BtnSetDriveCamera();
    void BtnSetPlayerCamera();
    void FirstSetDriveTest();
    void SwitchCityCamreaCarShowCloseFront();
    void SwitchCityCamreaCarShowBack();
    void CloseBackCamera();
    void Gas();
    void UnGas();
    void Brake();
    void UnBrake();
    void Left();
    void UnLeft();
    void Right();
    void UnRight();

    // DriverSwitching
    void adoptCarCameraRig(engine::SceneObject& rig, engine::SceneObject* chaseCamera) override;
    void adoptDrivingControls(engine::SceneObject& controls) override;
    // LookBackControl
    void lookBackPressed() override { SwitchCityCamreaCarShowBack(); }
    void lookBackReleased() override { CloseBackCamera(); }

private:
    bool drivingOwnCar() const;
    void showCameraSwitchButtons();
    void enterOwnCar();
    void parkOwnCar();
    void enterCityCar();
    void rideInCar();
    void leaveCityCar();
    void setNitroFillAlpha(float alpha);
    void setCityCarInput(float CarUserControl::*input, float value);
    engine::SceneObject* mainView() const;
    void collectCarAudio();
};

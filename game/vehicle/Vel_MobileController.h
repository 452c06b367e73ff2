#pragma once
// The on-screen driving controls of a play scene: shows the steering control chosen in the settings
// and, for manual cars, the shift buttons; in free drive it hands itself to the driver switching
// and keeps the driving buttons hidden until the player is put into the car.
#include "engine/core/Component.h"
#include "game/common/DriverSwitching.h"
#include "game/common/HandOverRef.h"

class Vel_MobileController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> turnLeftButton;
    engine::Ref<engine::SceneObject> turnRightButton;
    engine::Ref<engine::SceneObject> steeringJoystick;
    engine::Ref<engine::SceneObject> tiltInput;
    engine::Ref<engine::SceneObject> steeringWheel;
    engine::Ref<engine::SceneObject> shiftUpButton;
    engine::Ref<engine::SceneObject> shiftDownButton;
    engine::Ref<engine::SceneObject> ImagePause;
    engine::Ref<engine::SceneObject> GazUi;
    engine::Ref<engine::SceneObject> BarkeUi;
    engine::Ref<engine::SceneObject> NitroUI;
    engine::Ref<engine::SceneObject> LeftUI;
    engine::Ref<engine::SceneObject> RightUI;
    // The driver switching of a free-drive scene this rig was handed to; none elsewhere.
    HandOverRef<DriverSwitching> CameraSwitchControllerScr;

    void EnableControlRig(bool enabled);

    void onCreate() override;
    void onStart() override;
    void onEnable() override;

private:
    void hideDrivingButton(engine::SceneObject* button);
    void hideRaceHudButtons();
};

#pragma once
// The free-drive scene's buttons: restart, home, stop and continue, and the camera and look-back views.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SceneManagerFreeDrive : public engine::Component {
public:
    engine::Ref<engine::SceneObject> CameraAsli;
    engine::Ref<engine::SceneObject> CameraSwithObj;
    engine::Ref<engine::SceneObject> CameraBackObj;
    engine::Ref<engine::SceneObject> pauseWindow;
    int VazihatCamera = 0;

    void RestartGame();
    void HomeGame();
    void StopGame();
    void ContineuGame();
    void CameraSwith();
    void baeAzOneSanie();
    void CameraBackEnableAndDisableFreeDrive();

private:
    void lookUpCameras();
    bool mainCameraEnabled() const;
    void enableMainCamera(bool enabled);
};

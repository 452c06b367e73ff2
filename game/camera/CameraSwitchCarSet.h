#pragma once
// The driven car's front-view toggle: the driver's seat in place of the main view or the look-back,
// and back to whichever it replaced.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CameraSwitchCarSet : public engine::Component {
public:
    engine::Ref<engine::SceneObject> AsliCamera;
    engine::Ref<engine::SceneObject> FrontCamera;
    engine::Ref<engine::SceneObject> BackCamera;
    int NumberCamera = 0;
    int BtnClickNumber = 0;
    int ClickNumber = 0;

    static constexpr float kDebounceSeconds = 0.4f;
    static constexpr float kDebounceExtendSeconds = 0.3f;

    void SetCamerSwitch();
    void SetFrontCamera();
    void DisableFrontCamera();
    void SecSwitchForTest();
    void TimeWith();

private:
    engine::SceneObject* mainViewRig() const;
};

#pragma once
// The look-back button: held, it shows the rear view through the free-drive camera switching or
// the race scene flow, whichever the scene has.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

class ButtonController : public engine::Component, public engine::PointerHandler {
public:
    // The later subsystems' components, reached by their registered names.
    engine::Ref<engine::Component> SenceManagerNewScr;
    engine::Ref<engine::Component> SceneManagerFreeDriveScr;
    engine::Ref<engine::Component> CameraSwitchControllerScr;

    void onStart() override;
    void onPointerDown(const engine::PointerEvent&) override;
    void onPointerUp(const engine::PointerEvent&) override;

private:
    void call(const engine::Ref<engine::Component>& target, const char* operation);
    bool freeDrive_ = false;
};

#pragma once
// The settings panel: the audio toggle, graphics quality up and down, the on-screen controls switch
// and the on-screen steering type (shown while the on-screen controls are on).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

class ManagerNew;

class Vel_SettingsManager : public engine::Component {
public:
    engine::Ref<engine::Toggle> audioToggle;
    engine::Ref<engine::Toggle> automaticTransmissionToggle;  // shown, not consulted: the gearbox is automatic
    engine::Ref<engine::Text> qualityText;
    std::string qualityTextPrefix;
    engine::Ref<engine::SceneObject> mobileSteering;
    engine::Ref<engine::Dropdown> mobileSteeringdropdown;
    engine::Ref<ManagerNew> ManagerNewScr;
    engine::Ref<engine::Toggle> onScreenControlsToggle;

    void onStart() override;

    void UpdateAudio();
    static void applyStoredSound();
    void QualityUp();
    void QualityDown();
    void UpdateMobileSteering();
    void UpdateTransmissionType();
    void UpdateOnScreenControls();

private:
    void stepQuality(int step);
    void showQuality();
    void showStoredSteering();
    void showOnScreenControls();
};

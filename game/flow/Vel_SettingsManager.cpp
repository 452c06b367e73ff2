/*
 * Connects the settings panel to the stored preferences and puts the choices into effect. onStart
 * brings controls and settings into line with what is stored. After that the handlers follow one
 * pattern: store the new value first, then apply or display it by reading it back, which keeps
 * panel and store in agreement. Sound passes through applyStoredSound, which is static and so
 * needs no panel, and the quality buttons share stepQuality.
 */
#include "game/flow/Vel_SettingsManager.h"

#include "engine/core/Time.h"
#include "engine/audio/GlobalAudioPause.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/MathUtil.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/GraphicsQuality.h"
#include "game/flow/ManagerNew.h"
#include "game/common/MenuObjects.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/persistence/OnScreenControls.h"

LANEWAY_COMPONENT(Vel_SettingsManager) {
    t.field("audioToggle", &Vel_SettingsManager::audioToggle);
    t.field("automaticTransmissionToggle", &Vel_SettingsManager::automaticTransmissionToggle);
    t.field("qualityText", &Vel_SettingsManager::qualityText);
    t.field("qualityTextPrefix", &Vel_SettingsManager::qualityTextPrefix);
    t.field("mobileSteering", &Vel_SettingsManager::mobileSteering);
    t.field("mobileSteeringdropdown", &Vel_SettingsManager::mobileSteeringdropdown);
    t.field("ManagerNewScr", &Vel_SettingsManager::ManagerNewScr);
    t.field("onScreenControlsToggle", &Vel_SettingsManager::onScreenControlsToggle);
    t.operation("UpdateAudio", &Vel_SettingsManager::UpdateAudio);
    t.operation("QualityUp", &Vel_SettingsManager::QualityUp);
    t.operation("QualityDown", &Vel_SettingsManager::QualityDown);
    t.operation("UpdateMobileSteering", &Vel_SettingsManager::UpdateMobileSteering);
    t.operation("UpdateTransmissionType", &Vel_SettingsManager::UpdateTransmissionType);
    t.operation("UpdateOnScreenControls", &Vel_SettingsManager::UpdateOnScreenControls);
}

namespace {
constexpr int kTiltSteering = 1;
}

void Vel_SettingsManager::onStart() {
    ManagerNewScr = scene().findComponent<ManagerNew>();
    // Stored before showStoredSteering reads the type back, so the dropdown starts on this value.
    Pax_Preferences::SetMobileSteeringType(kTiltSteering);
    menu::show(mobileSteering);
    showStoredSteering();
    // Runs after the steering choice was shown above and hides it again if the on-screen controls
    // are off.
    showOnScreenControls();
    showQuality();
    // The toggle shows the stored setting; it was the toggle's authored state that got stored here.
    if (audioToggle) audioToggle->setIsOnWithoutNotify(engine::preferences().getInt("BkAudio", 0) == 1);
    // Works from the preference and not from the toggle, so the sound is right even when the panel
    // has no toggle.
    applyStoredSound();
    UpdateTransmissionType();
    engine::GraphicsQuality::setLevel(engine::preferences().getInt("QualityGameCar", 0), true);
}

// The dropdown's option index is used directly as the steering type, here and in
// UpdateMobileSteering, so the order of the options must match the type numbers.
void Vel_SettingsManager::showStoredSteering() {
    if (mobileSteeringdropdown) mobileSteeringdropdown->setValueWithoutNotify(Pax_Preferences::GetMobileSteeringType());
}

// The switch shows whether the on-screen controls are on, and the steering choice shows beside them.
void Vel_SettingsManager::showOnScreenControls() {
    // Asks onscreen for the state in force instead of trusting the switch, which is then set to
    // match without notifying.
    const bool on = onscreen::controlsOn();
    if (onScreenControlsToggle) onScreenControlsToggle->setIsOnWithoutNotify(on);
    if (on) {
        menu::show(mobileSteering);
        showStoredSteering();
    } else {
        menu::hide(mobileSteering);
    }
}

void Vel_SettingsManager::UpdateOnScreenControls() {
    // The choice must be stored before the refresh below, which reads controlsOn() again; the
    // other way round the switch would be set from the old state.
    if (onScreenControlsToggle) onscreen::storeChoice(onScreenControlsToggle->isOn());
    showOnScreenControls();
}

void Vel_SettingsManager::showQuality() {
    const auto& names = engine::GraphicsQuality::names();
    const auto level = static_cast<std::size_t>(engine::GraphicsQuality::level());
    // A level without a name shows the prefix alone. A negative level becomes a huge unsigned
    // number in the cast above and fails the same test.
    menu::setText(qualityText, qualityTextPrefix + (level < names.size() ? names[level] : std::string()));
}

// With no toggle nothing is stored, and the sound setting already kept is applied again.
void Vel_SettingsManager::UpdateAudio() {
    if (audioToggle) engine::preferences().setInt("BkAudio", audioToggle->isOn() ? 1 : 0);
    applyStoredSound();
}

// The Sound setting ("BkAudio", 1 = on) mutes or unmutes everything at once, and sets "Audio", which
// the race music and the nitro sound read.
void Vel_SettingsManager::applyStoredSound() {
    // A missing preference reads as 0, so sound is off until 1 has been stored.
    const bool on = engine::preferences().getInt("BkAudio", 0) == 1;
    engine::preferences().setString("Audio", on ? "ON" : "OFF");
    engine::setGlobalAudioPause(!on);
}

void Vel_SettingsManager::stepQuality(int step) {
    // Stops at both ends instead of wrapping. With 6 levels, up from 5 stays at 5 and down from 0
    // stays at 0.
    const int level = engine::clamp(engine::GraphicsQuality::level() + step, 0, engine::GraphicsQuality::levelCount() - 1);
    engine::GraphicsQuality::setLevel(level, true);
    // Has to follow setLevel, because the caption is built from the level the engine reports.
    showQuality();
    Pax_Preferences::SetQualitySettings(level);
}

void Vel_SettingsManager::QualityUp() { stepQuality(1); }
void Vel_SettingsManager::QualityDown() { stepQuality(-1); }

void Vel_SettingsManager::UpdateMobileSteering() {
    if (mobileSteeringdropdown) Pax_Preferences::SetMobileSteeringType(mobileSteeringdropdown->value());
}

// Stores "Auto" whatever the toggle shows; onStart calls it too, so the value is set even if the
// toggle is never touched.
void Vel_SettingsManager::UpdateTransmissionType() { Pax_Preferences::SetTransmission("Auto"); }

/*
 * Runs the loading overlay from a repeating timer: onStart resets the two counters and schedules
 * Loading, which advances the bar, counts ticks and acts on two of them. When the stored "whater"
 * value is kRain, onCreate turns thunder and rain off and the last tick turns them on again, so
 * both stay silent behind the overlay.
 */
#include "game/flow/LoadingGame.h"

#include "engine/core/Time.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/TypeRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/common/MenuObjects.h"

LANEWAY_COMPONENT(LoadingGame) {
    t.field("UiLoading", &LoadingGame::UiLoading);
    t.field("CameraSwitchControllerObj", &LoadingGame::CameraSwitchControllerObj);
    t.field("flNavar", &LoadingGame::flNavar);
    t.field("Navar", &LoadingGame::Navar);
    t.field("TimeFu", &LoadingGame::TimeFu);
    t.field("Thunder", &LoadingGame::Thunder);
    t.field("Rain", &LoadingGame::Rain);
    t.operation("Loading", &LoadingGame::Loading);
}

namespace {
constexpr int kRain = 1;
bool raining() { return engine::preferences().getInt("whater", 0) == kRain; }
}  // namespace

void LoadingGame::onCreate() {
    if (raining()) enableRainSounds(false);
}

void LoadingGame::onStart() {
    flNavar = 0;
    TimeFu = 0;
    scheduleRepeating("Loading", kTick, kTick);
}

void LoadingGame::Loading() {
    flNavar += kFillPerTick;
    if (Navar) Navar->setFillAmount(flNavar);
    ++TimeFu;
    // Tick 3 comes 1.5 s after the start (3 x 0.5), one second before tick 5 hides the overlay, so
    // the camera request goes out while the screen is still covered.
    if (TimeFu == kDriveCameraTick && CameraSwitchControllerObj) CameraSwitchControllerObj->sendMessage("BtnSetDriveCamera");
    if (TimeFu == kLastTick) {
        menu::hide(UiLoading);
        // Without this the timer would go on adding to the bar and the count after the overlay is
        // gone.
        cancel("Loading");
        if (raining()) enableRainSounds(true);
    }
}

void LoadingGame::enableRainSounds(bool enabled) {
    if (Thunder) Thunder->setEnabled(enabled);
    if (Rain) Rain->setEnabled(enabled);
}

/*
 * Checks the bound pause and camera keys on each update and passes a press on to the scene's
 * RacePause or SenceManagerNew, if there is one.
 */
#include "game/race/RaceKeyControls.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/race/RacePause.h"
#include "game/race/SenceManagerNew.h"

LANEWAY_COMPONENT(RaceKeyControls) {}

namespace {
// An empty binding means no key, so the input system is not asked about it.
bool pressed(const std::string& key) { return !key.empty() && engine::input().keyDown(key); }
}  // namespace

void RaceKeyControls::onUpdate() {
    auto keys = Pax_Preferences::inputData();
    if (!keys) return;
    // Joining key and button in one test makes both going down together toggle once; two toggles
    // would cancel out.
    if (pressed(keys->pauseKey) || pressed(keys->pauseJoystick))
        if (auto* pause = scene().findComponent<RacePause>()) pause->TogglePause();
    if (pressed(keys->cameraSwitchKey) || pressed(keys->cameraSwitchJoystick))
        if (auto* flow = scene().findComponent<SenceManagerNew>()) flow->CameraSwith();
}

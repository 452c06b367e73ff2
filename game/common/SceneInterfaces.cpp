// Look-ups of the typed hand-overs: the first active, enabled component that implements each.
#include "engine/core/Scene.h"
#include "game/common/DriverSwitching.h"
#include "game/common/FreeDriveScoring.h"
#include "game/common/LookBackControl.h"
#include "game/common/MenuSounds.h"

// Nothing is cached here: each call asks the scene again. The result is a raw pointer that does
// not tell when its component is destroyed; a caller that keeps it can hold it in a HandOverRef.
FreeDriveScoring* FreeDriveScoring::find(const engine::Scene& scene) { return scene.findComponent<FreeDriveScoring>(); }
DriverSwitching* DriverSwitching::find(const engine::Scene& scene) { return scene.findComponent<DriverSwitching>(); }
LookBackControl* LookBackControl::find(const engine::Scene& scene) { return scene.findComponent<LookBackControl>(); }
MenuSounds* MenuSounds::find(const engine::Scene& scene) { return scene.findComponent<MenuSounds>(); }

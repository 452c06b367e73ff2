#include "game/race/GhostLaps.h"

#include "game/race/GhostCar.h"
#include "game/race/GhostLapRecorder.h"

void addGhostLaps(engine::SceneObject& raceManager) {
    auto& recorder = raceManager.addComponent<GhostLapRecorder>();
    raceManager.addComponent<GhostCar>().recorder = &recorder;
}

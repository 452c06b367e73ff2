/*
 * Puts the recorder and the ghost car on the race manager and decides, from a preference read at
 * each call, whether best laps come from the shared store or the car's own.
 */
#include "game/race/GhostLaps.h"

#include "engine/prefs/PreferenceStore.h"
#include "game/race/GhostCar.h"
#include "game/race/GhostLapRecorder.h"
#include "game/race/GhostLapStore.h"

namespace {
bool perCar() { return engine::preferences().getInt(kGhostPerCarPreference, 0) != 0; }
}  // namespace

void addGhostLaps(engine::SceneObject& raceManager) {
    // Added first because the ghost car is given its address.
    auto& recorder = raceManager.addComponent<GhostLapRecorder>();
    raceManager.addComponent<GhostCar>().recorder = &recorder;
}

const GhostLap* bestGhostLap(const std::string& track, const std::string& car) {
    return perCar() ? ghostLapsOfCar(car).best(track) : ghostLaps().best(track);
}

void offerGhostLap(const GhostLap& lap) {
    // Offered here whatever the preference says, so the shared best stays current while per-car
    // ghosts are on; a car's own store gains laps only during that time.
    ghostLaps().offer(lap);
    if (perCar()) ghostLapsOfCar(lap.car).offer(lap);
}

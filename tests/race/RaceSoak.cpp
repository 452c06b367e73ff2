/*
 * Runs a race without a player at the wheel and measures how long each car drives against the
 * course. soakRace writes the race preferences, loads the track, hands the player's car to the
 * computer and then steps fixed frames. After each frame, record compares a car's movement since
 * the previous frame with the direction courseDirection finds from the waypoints. Watch carries
 * the last position and current streak between frames, while CarRecord gathers what is reported.
 */
#include "tests/race/RaceSoak.h"

#include <algorithm>
#include <limits>

#include "engine/content/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/race/Vel_SceneManager.h"

namespace race::soak {
namespace {
using engine::Vector3;

constexpr float kFrame = 0.02f;
constexpr int kLaps = 99;
// Eight metres in one 0.02 s frame would be 400 m/s, so a longer move is counted as a car being
// put back, not driven.
constexpr float kTeleportMetres = 8;
constexpr float kMovingSpeed = 3;          // below it a car's heading says nothing
constexpr float kWrongWayCosine = -0.5f;   // more than 120 degrees off the course

// The way the course runs where the car is: along the stretch between two waypoints nearest to it
// (whichever waypoint the race expects next: a car that missed one still drives the course).
Vector3 courseDirection(const Vel_SceneManager& manager, Vector3 at) {
    const auto& waypoints = manager.Waypoints;
    const std::size_t count = waypoints.size();
    float nearest = std::numeric_limits<float>::max();
    Vector3 direction;
    for (std::size_t k = 0; k < count; ++k) {
        const Vector3 a = waypoints[k]->transform().position();
        const Vector3 b = waypoints[(k + 1) % count]->transform().position();
        const Vector3 ab = b - a;
        // Projects the car onto the stretch and clamps to its ends. With a at the origin, b at (0,
        // 0, 10) and the car at (3, 0, 4), along is 40 / 100 = 0.4 and the distance 3. The floor
        // of 1e-6 avoids dividing by zero when two waypoints coincide.
        const float along = std::clamp(engine::dot(at - a, ab) / std::max(engine::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
        const float away = engine::length(a + ab * along - at);
        if (away < nearest) {
            nearest = away;
            direction = engine::normalized(ab);
        }
    }
    return direction;
}

struct Watch {
    Vector3 last;
    float wrongWay = 0;
};

void record(const Vel_SceneManager& manager, const RacerInfo& racer, Watch& watch, CarRecord& car) {
    const Vector3 at = racer.racer->transform().position();
    const Vector3 moved = at - watch.last;
    // Updated before the early return, so the first frame after the start is measured from the
    // grid and not from an outdated position.
    watch.last = at;
    if (!manager.startedRace || racer.finishedRace) return;
    if (engine::length(moved) > kTeleportMetres) ++car.placedBack;
    // At 3 m/s a car covers 0.06 m per frame; a shorter move is not judged and also ends the
    // current streak.
    const bool wrongWay = engine::length(moved) > kMovingSpeed * kFrame &&
                          engine::dot(engine::normalized(moved), courseDirection(manager, at)) < kWrongWayCosine;
    watch.wrongWay = wrongWay ? watch.wrongWay + kFrame : 0;
    if (wrongWay) car.wrongWayTotal += kFrame;
    car.longestWrongWay = std::max(car.longestWrongWay, watch.wrongWay);
}
}  // namespace

float SoakResult::longestWrongWay() const {
    float longest = 0;
    for (const auto& car : cars) longest = std::max(longest, car.longestWrongWay);
    return longest;
}

SoakResult soakRace(const std::string& track, int cars, int difficulty, float seconds) {
    engine::LogCapture quiet;
    engine::Engine engine;
    engine::AssetCatalog catalog(LANEWAY_ASSET_DIR);
    catalog.install(engine);
    engine::installPreferences(nullptr);
    engine::preferences().setInt("TedadCar", cars);
    engine::preferences().setInt("TedadDor", kLaps);
    engine::preferences().setInt("SateGame", difficulty);
    Pax_Preferences::SetRaceNumber(0);

    SoakResult result;
    result.loaded = engine.loadSceneNow(track);
    if (!result.loaded) return result;
    engine.runFrame(kFrame);
    auto* manager = engine.scene().findComponent<Vel_SceneManager>();
    if (!manager) return result;
    manager->LetComputerDrivePlayer();
    // Sized once from the roster as it stands after the first frame; the loop below indexes both
    // vectors by racerInfo, so the roster must not grow during the run.
    std::vector<Watch> watches(manager->racerInfo.size());
    result.cars.resize(manager->racerInfo.size());
    const int frames = static_cast<int>(seconds / kFrame);
    for (int frame = 0; frame < frames; ++frame) {
        engine.runFrame(kFrame);
        for (std::size_t k = 0; k < manager->racerInfo.size(); ++k)
            if (manager->racerInfo[k].racer) record(*manager, manager->racerInfo[k], watches[k], result.cars[k]);
        result.simulatedSeconds += kFrame;
    }
    for (std::size_t k = 0; k < result.cars.size(); ++k) result.cars[k].name = manager->racerInfo[k].racerName;
    engine::installPreferences(nullptr);
    return result;
}

}  // namespace race::soak

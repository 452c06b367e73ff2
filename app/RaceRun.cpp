/*
 * Simulates one race in fixed steps and returns the placing and lap times. runRace puts the race's
 * options into a newly installed preference store, builds an engine, loads the track and hands the
 * player's car to the computer. It then steps frames until the cars have finished or a frame limit
 * is reached. LapWatch looks at the manager after each of these frames and notes when laps end,
 * and resultsOf turns those moments into lap lengths.
 */
#include "app/RaceRun.h"

#include <algorithm>
#include <chrono>

#include "engine/audio/CachedClips.h"
#include "engine/audio/SceneAudio.h"
#include "engine/content/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/race/RacerInfo.h"
#include "game/race/Vel_SceneManager.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;
// Sets one limit for the whole race, not for each lap: 3 laps allow 720 s, about 43200 frames,
// however they are spent.
constexpr float kSecondsPerLapAtMost = 240;

// "Race2" is race number 1; names that are not "Race<N>" keep the stored number.
void chooseTrack(const std::string& track) {
    // A bare "Race" is turned away here. "Racetrack" gets past, std::stoi throws, and the empty
    // catch leaves the stored number as it was.
    if (track.rfind("Race", 0) != 0 || track.size() == 4) return;
    try {
        Pax_Preferences::SetRaceNumber(std::stoi(track.substr(4)) - 1);
    } catch (...) {
    }
}

bool everyCarFinished(const Vel_SceneManager& manager) {
    // startedRace is tested first because std::all_of is true for an empty list, which would end
    // the run before it had begun.
    return manager.startedRace &&
           std::all_of(manager.racerInfo.begin(), manager.racerInfo.end(), [](const RacerInfo& r) { return r.finishedRace; });
}

// Lap ends in race seconds, seen frame by frame as the manager counts the laps.
struct LapWatch {
    std::vector<std::vector<float>> ends;
    std::vector<int> lap;

    void look(const Vel_SceneManager& manager, int laps) {
        ends.resize(manager.racerInfo.size());
        // Cars seen for the first time start at lap 1, so a car on its first lap does not look as
        // if it had just ended one.
        lap.resize(manager.racerInfo.size(), 1);
        for (std::size_t k = 0; k < manager.racerInfo.size(); ++k) {
            const RacerInfo& r = manager.racerInfo[k];
            // The last lap can end without the lap number changing. In a 3-lap race the steps 1 to
            // 2 and 2 to 3 give two ends, and finishing gives the third; after that the size test
            // stops further entries on the frames that follow.
            const bool done = r.finishedRace && ends[k].size() < static_cast<std::size_t>(laps);
            if (r.lap != lap[k] || done) {
                ends[k].push_back(manager.gameTime);
                lap[k] = r.lap;
            }
        }
    }
};

std::vector<RacerResult> resultsOf(const Vel_SceneManager& manager, const LapWatch& watch) {
    std::vector<RacerResult> results;
    for (std::size_t k = 0; k < manager.racerInfo.size(); ++k) {
        const RacerInfo& r = manager.racerInfo[k];
        RacerResult result{static_cast<int>(k), r.racerName, r.finishedRace ? r.finalStanding : 0, 0, {}};
        float start = 0;
        // Each lap runs from the previous end: ends at 60, 125 and 185 give laps of 60, 65 and 60,
        // and a time of 185. A car that did not finish keeps its completed laps, but its time
        // stays 0.
        for (float end : watch.ends[k]) {
            result.laps.push_back(end - start);
            start = end;
        }
        if (r.finishedRace) result.time = start;
        results.push_back(std::move(result));
    }
    std::stable_sort(results.begin(), results.end(), [](const RacerResult& a, const RacerResult& b) {
        // Place 0 means not finished, so it is swapped for a number far above the real places. The
        // stable sort leaves such cars in racer order.
        return (a.place == 0 ? 1 << 20 : a.place) < (b.place == 0 ? 1 << 20 : b.place);
    });
    return results;
}
}  // namespace

// Without laps there is no smallest element to dereference, so the result is 0.
float RacerResult::bestLap() const { return laps.empty() ? 0 : *std::min_element(laps.begin(), laps.end()); }

RaceResult runRace(const RaceSetup& setup) {
    RaceResult result;
    result.setup = setup;
    // Installed anew for each race, as races without workers follow one another in the same
    // process. The options have to be stored before the scene loads.
    engine::installPreferences(nullptr);
    auto& store = engine::preferences();
    store.setInt("TedadCar", setup.cars);
    store.setInt("TedadDor", setup.laps);
    store.setInt("SateGame", setup.difficulty);
    Pax_Preferences::SetVehicleNumber(setup.car);
    chooseTrack(setup.track);

    engine::Engine engine(setup.seed);
    engine.promiseNothingDraws();
    engine::CachedClips::instance().setUnheard(true);
    engine::AssetCatalog catalog(setup.assetDir);
    catalog.install(engine);
    engine::InputSystem input(engine);
    // No user interface system: nothing draws or clicks, and the layout it keeps (redone every frame
    // as the gauges move) changes nothing in a race.
    const auto started = std::chrono::steady_clock::now();
    // An early return leaves loaded at false, which is how the caller learns that the track cannot
    // be raced.
    if (!engine.loadSceneNow(setup.track)) return result;
    engine.scene().service<engine::SceneAudio>().mixer().promiseUnheard();
    engine.runFrame(kFrame);
    auto* manager = engine.scene().findComponent<Vel_SceneManager>();
    if (!manager) return result;
    result.loaded = true;
    manager->LetComputerDrivePlayer();
    LapWatch watch;
    const long frames = static_cast<long>(setup.laps * kSecondsPerLapAtMost / kFrame);
    // Starts at 1 because one frame has already run above, so after the loop it equals the number
    // of frames run and gives the simulated time.
    long frame = 1;
    for (; frame < frames && !everyCarFinished(*manager); ++frame) {
        engine.runFrame(kFrame);
        watch.look(*manager, setup.laps);
    }
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    result.simulatedSeconds = static_cast<double>(frame) * kFrame;
    // Asked again because the loop may have ended at the frame limit; the race then still counts
    // as loaded, but not as finished.
    result.finished = everyCarFinished(*manager);
    result.racers = resultsOf(*manager, watch);
    return result;
}

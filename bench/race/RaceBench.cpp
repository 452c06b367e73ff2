// What race mode costs on the main thread: one frame of the race manager's ranking and head-up
// display with 8 racers, route queries on a track's circuit, building a track scene, a frame of
// a loaded track without cars, and a whole race of computer-driven cars against the clock.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

#include "engine/audio/CachedClips.h"
#include "engine/content/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/UiSystem.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/race/Vel_SceneManager.h"
#include "game/race/RacerInfo.h"
#include "game/race/Vel_WaypointCircuit.h"

namespace {

void installContent(engine::Engine& engine) {
    static engine::AssetCatalog catalog(LANEWAY_ASSET_DIR);
    catalog.install(engine);
    engine::preferences().setInt("TedadCar", 8);
    engine::preferences().setInt("TedadDor", 3);
}

void RankingFrameEightRacers(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Engine engine;
    installContent(engine);
    auto& scene = engine.createEmptyScene("Bench");
    auto& root = scene.createObject("Scene Manager");
    for (int k = 0; k < 40; ++k)
        scene.createObject("Waypoint " + std::to_string(k + 1), &root).transform().setPosition({10.0f * k, 0, 0});
    auto& manager = root.addComponent<Vel_SceneManager>();
    for (int r = 0; r < manager.racerCount(); ++r) {
        auto& car = scene.createObject("Car " + std::to_string(r));
        car.transform().setPosition({3.0f * r, 0, -5.0f * r});
        manager.racerInfo[r].racer = &car;
        manager.racerInfo[r].currentWaypoint = root.child(r % 4);
        manager.racerInfo[r].positionScore = static_cast<float>(2 * (r % 3));
    }
    for (auto _ : state) {
        manager.CalculateRacerPositions();
        manager.UIPositionDisplay();
    }
    state.counters["racers"] = manager.racerCount();
}
BENCHMARK(RankingFrameEightRacers)->Unit(benchmark::kNanosecond);

void RoutePointOnATrack(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Engine engine;
    installContent(engine);
    engine.loadSceneNow("Race1");
    auto* circuit = engine.scene().findComponent<Vel_WaypointCircuit>();
    float d = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(circuit->GetRoutePoint(d));
        d += 7.3f;
    }
    state.counters["waypoints"] = circuit->numPoints;
}
BENCHMARK(RoutePointOnATrack)->Unit(benchmark::kNanosecond);

void BuildTrackScene(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Engine engine;
    installContent(engine);
    const std::string name = "Race" + std::to_string(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(engine.loadSceneNow(name));
}
BENCHMARK(BuildTrackScene)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

void TrackFrameWithoutCars(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Engine engine;
    installContent(engine);
    engine.loadSceneNow("Race" + std::to_string(state.range(0)));
    for (int i = 0; i < 30; ++i) engine.runFrame(1.0f / 60);
    for (auto _ : state) engine.runFrame(1.0f / 60);
}
BENCHMARK(TrackFrameWithoutCars)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

// A whole 5-car, 3-lap race at the headless game's 1/60 s frames, with the clip cache warmed first,
// every car (the player's too) driven by the computer: as the game runs it (second argument 0: the
// user interface system present) or as the race command does (1: no user interface, nothing drawn).
// Reports how many simulated seconds run in one second of wall-clock time and of the process's CPU
// time (the steadier figure on a shared machine).
void WholeRaceFiveCarsThreeLaps(benchmark::State& state) {
    constexpr float kFrame = 1.0f / 60;
    constexpr int kMostFrames = static_cast<int>(3 * 240 / kFrame);
    engine::LogCapture quiet;
    const std::string track = "Race" + std::to_string(state.range(0));
    const bool resultsOnly = state.range(1) != 0;
    double simulated = 0, wall = 0, cpu = 0;
    auto race = [&](bool timed) {
        engine::Engine engine;
        if (resultsOnly) engine.promiseNothingDraws();
        installContent(engine);
        engine::InputSystem input(engine);
        std::optional<engine::UiSystem> ui;
        if (!resultsOnly) ui.emplace(engine, input);
        // An in-memory store on that track, as the race command uses: stored progress changes nothing.
        engine::installPreferences(nullptr);
        engine::preferences().setInt("TedadCar", 5);
        engine::preferences().setInt("TedadDor", 3);
        engine::preferences().setInt("SateGame", 2);
        Pax_Preferences::SetRaceNumber(static_cast<int>(state.range(0)) - 1);
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        if (!engine.loadSceneNow(track)) {
            state.SkipWithError("the track does not load");
            return;
        }
        engine.runFrame(kFrame);
        auto* manager = engine.scene().findComponent<Vel_SceneManager>();
        manager->LetComputerDrivePlayer();
        auto finished = [&] {
            return manager->startedRace && std::all_of(manager->racerInfo.begin(), manager->racerInfo.end(),
                                                       [](const RacerInfo& r) { return r.finishedRace; });
        };
        int frames = 1;
        for (; frames < (timed ? kMostFrames : 2); ++frames) {
            if (finished()) break;
            engine.runFrame(kFrame);
        }
        if (!timed) return;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu += static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        simulated += frames * kFrame;
        state.counters["finished"] = finished();
    };
    race(false);  // fills the clip cache
    engine::CachedClips::instance().finishPending();
    for (auto _ : state) race(true);
    state.counters["simulated_s"] = simulated / state.iterations();
    state.counters["sim_per_wall"] = simulated / wall;
    state.counters["sim_per_cpu"] = simulated / cpu;
}
BENCHMARK(WholeRaceFiveCarsThreeLaps)
    ->ArgsProduct({{1, 2, 3}, {0, 1}})
    ->ArgNames({"track", "results_only"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();

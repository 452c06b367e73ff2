// What recording a race for its replay costs: the recorder's work on one physics step, per car,
// with eight real cars on the grid, over a whole three-minute race; and the memory that race's
// recording holds.
#include <benchmark/benchmark.h>

#include "engine/content/AssetCatalog.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/race/ReplayRecorder.h"
#include "game/race/Vel_SceneManager.h"

namespace {

constexpr int kCars = 8;
constexpr int kStepsInThreeMinutes = 180 * 50;

void ReplayRecordingEightCarsThreeMinutes(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Engine engine;
    static engine::AssetCatalog catalog(LANEWAY_ASSET_DIR);
    catalog.install(engine);
    engine::installPreferences(nullptr);
    auto& scene = engine.createEmptyScene("Bench");
    auto carTemplate = engine::resources().find<engine::ObjectTemplate>("Kestrel");
    auto& manager = scene.createObject("Scene Manager").addComponent<Vel_SceneManager>();
    auto* recorder = manager.object().getComponent<ReplayRecorder>();
    if (!carTemplate || !recorder) {
        state.SkipWithError("no car template or no recorder");
        return;
    }
    manager.racerInfo.resize(kCars);
    for (int k = 0; k < kCars; ++k)
        manager.racerInfo[k].racer = &carTemplate->instantiate(scene, {4.0f * k, 1, 0}, {});
    manager.startedRace = true;
    for (auto _ : state) recorder->onPhysicsStep();
    state.counters["per_car_step"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kCars, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["recorded_s"] = recorder->clock();
    state.counters["MB"] = static_cast<double>(recorder->recording().bytes()) / 1e6;
}
// One race's worth of steps: the timing covers the samples as the race takes them, and the size is that race's.
BENCHMARK(ReplayRecordingEightCarsThreeMinutes)->Iterations(kStepsInThreeMinutes)->Unit(benchmark::kNanosecond);

}  // namespace

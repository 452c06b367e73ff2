// What ghost laps cost: one sample of a real car (what the recorder takes 20 times a second, on
// at most one physics step in two) and the stored size of three minutes of eight cars.
#include <benchmark/benchmark.h>

#include "engine/content/AssetCatalog.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ResourceStore.h"
#include "game/race/GhostLap.h"
#include "game/race/GhostSample.h"
#include "game/vehicle/Vel_CarController.h"

namespace {

void GhostSampleOneCar(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Engine engine;
    static engine::AssetCatalog catalog(LANEWAY_ASSET_DIR);
    catalog.install(engine);
    auto& scene = engine.createEmptyScene("Bench");
    auto carTemplate = engine::resources().find<engine::ObjectTemplate>("Kestrel");
    if (!carTemplate) {
        state.SkipWithError("no car template");
        return;
    }
    engine::SceneObject& car = carTemplate->instantiate(scene, {0, 1, 0}, {});
    const auto* controller = car.getComponent<Vel_CarController>();
    GhostLap lap;
    float t = 0;
    for (auto _ : state) {
        lap.samples.push_back(sampleCar(car, controller, t));
        t += GhostLap::kSampleInterval;
        // A lap's worth, then a fresh lap, as in a race.
        if (lap.samples.size() == 2400) lap.samples.clear();
    }
    benchmark::DoNotOptimize(lap.samples.data());
}
BENCHMARK(GhostSampleOneCar)->Unit(benchmark::kNanosecond);

void EightCarsThreeMinutesStored(benchmark::State& state) {
    constexpr int kCars = 8;
    constexpr float kSeconds = 180;
    GhostLap lap;
    lap.track = "Race1";
    lap.car = "Kestrel";
    lap.lapTime = kSeconds;
    for (float t = 0; t < kSeconds; t += GhostLap::kSampleInterval) lap.samples.push_back({.time = t});
    std::size_t bytes = 0;
    for (auto _ : state) bytes = kCars * encodeGhostLap(lap).size();
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["bytes_per_sample"] = static_cast<double>(bytes) / (kCars * lap.samples.size());
}
BENCHMARK(EightCarsThreeMinutesStored)->Unit(benchmark::kMillisecond);

}  // namespace

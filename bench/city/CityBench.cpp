// Loading a whole city: planning, meshes, colliders, thousands of traffic points, and the first
// frame that makes the physics world of it. Each style's preview scene is loaded as a play scene is.
#include <benchmark/benchmark.h>

#include "engine/content/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace {
void loadCity(benchmark::State& state, const char* scene) {
    engine::LogCapture quiet;
    engine::AssetCatalog catalog(LANEWAY_ASSET_DIR);
    engine::installPreferences(nullptr);
    for (auto _ : state) {
        engine::Engine engine;
        catalog.install(engine);
        if (!engine.loadSceneNow(scene)) state.SkipWithError("the scene did not load");
        engine.runFrame(0.02f);
        benchmark::DoNotOptimize(engine.scene().objectCount());
    }
}
}  // namespace

BENCHMARK_CAPTURE(loadCity, downtown, "CityDowntown")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(loadCity, waterfront, "CityWaterfront")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(loadCity, hillside, "CityHillside")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();

// The render budget on shipped scenes at 1280x720: a race with six cars under way and a free drive
// through the largest city, each at every quality level, drawn offscreen with the user interface.
// Wall time per frame (and fps) includes the software rasteriser finishing the picture; the CPU
// column is the main thread's time: components, physics, the renderer's placing, culling, batching
// and GL submission (the rasteriser's own threads are not in it).
#include <epoxy/gl.h>

#include <benchmark/benchmark.h>

#include "engine/content/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualAxes.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Display.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/RenderService.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;

struct Drive {
    Engine engine;
    AssetCatalog catalog{LANEWAY_ASSET_DIR};
    InputSystem input{engine};
    UiSystem ui{engine, input};
    std::unique_ptr<Display> display = Display::openOffscreen(1280, 720);
    std::unique_ptr<RenderService> service;
    bool loaded = false;

    explicit Drive(const char* sceneName) {
        installPreferences(std::make_unique<PreferenceStore>());
        preferences().setInt("TedadCar", 6);
        preferences().setInt("TedadDor", 3);
        preferences().setInt("SateGame", 2);
        preferences().setInt("whater", 0);
        preferences().setInt("AdiveryAds", 1);
        catalog.install(engine);
        if (!display) return;
        loaded = engine.loadSceneNow(sceneName);
        // Past the countdown or the loading overlay, throttle held, before anything is drawn.
        virtualAxes().set("Vertical", 1);
        for (int i = 0; loaded && i < 360; ++i) engine.runFrame(1.0f / 60);
        service = std::make_unique<RenderService>(*display);
        engine.addService(*service);
        if (loaded) engine.runFrame(1.0f / 60);  // uploads
    }
    ~Drive() { installPreferences(nullptr); }
};

void budgetFrame(benchmark::State& state, const char* sceneName) {
    LogCapture quiet;
    GraphicsQuality::setLevel(static_cast<int>(state.range(0)));
    Drive drive(sceneName);
    if (!drive.loaded) {
        state.SkipWithError(drive.display ? "the scene did not load" : "no offscreen OpenGL context");
        return;
    }
    for (auto _ : state) {
        virtualAxes().set("Vertical", 1);
        drive.engine.runFrame(1.0f / 60);
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw calls"] = drive.service->lastDrawCalls();
    state.SetLabel(GraphicsQuality::names()[GraphicsQuality::level()]);
    GraphicsQuality::setLevel(0);
}
BENCHMARK_CAPTURE(budgetFrame, race_six_cars, "Race1")->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK_CAPTURE(budgetFrame, downtown, "FreeDrive1")->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace

BENCHMARK_MAIN();

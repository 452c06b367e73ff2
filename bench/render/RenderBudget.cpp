// The render budget on shipped scenes at 1280x720: a race with six cars under way and a free drive
// through the largest city, each at every quality level, drawn offscreen with the user interface.
// Wall time per frame (and fps) includes the software rasteriser finishing the picture; the CPU
// column is the main thread's time: components, physics, the renderer's placing, culling, batching
// and GL submission (the rasteriser's own threads are not in it).
#include <epoxy/gl.h>

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include "engine/content/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualAxes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/ContactShadows.h"
#include "engine/render/Display.h"
#include "engine/render/FramePlanner.h"
#include "engine/render/Frustum.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/Light.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ShadowMap.h"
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

    explicit Drive(const char* sceneName, bool drawn = true) {
        installPreferences(std::make_unique<PreferenceStore>());
        preferences().setInt("TedadCar", 6);
        preferences().setInt("TedadDor", 3);
        preferences().setInt("SateGame", 2);
        preferences().setInt("whater", 0);
        preferences().setInt("AdiveryAds", 1);
        catalog.install(engine);
        if (!drawn) display.reset();
        loaded = engine.loadSceneNow(sceneName);
        // Past the countdown or the loading overlay, throttle held, before anything is drawn.
        virtualAxes().set("Vertical", 1);
        for (int i = 0; loaded && i < 360; ++i) engine.runFrame(1.0f / 60);
        if (!display) return;
        service = std::make_unique<RenderService>(*display);
        engine.addService(*service);
        if (loaded) engine.runFrame(1.0f / 60);  // uploads
    }
    ~Drive() { installPreferences(nullptr); }
};

double processCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](timeval t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void budgetFrame(benchmark::State& state, const char* sceneName) {
    LogCapture quiet;
    GraphicsQuality::setLevel(static_cast<int>(state.range(0)));
    Drive drive(sceneName);
    if (!drive.loaded || !drive.service) {
        state.SkipWithError(drive.display ? "the scene did not load" : "no offscreen OpenGL context");
        return;
    }
    const double cpuBefore = processCpuMs();
    for (auto _ : state) {
        virtualAxes().set("Vertical", 1);
        drive.engine.runFrame(1.0f / 60);
        glFinish();
    }
    // Every thread's CPU time, the rasteriser's included: the work of a frame, whatever else the
    // machine is doing.
    state.counters["all threads ms"] = (processCpuMs() - cpuBefore) / static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw calls"] = drive.service->lastDrawCalls();
    state.SetLabel(GraphicsQuality::names()[GraphicsQuality::level()]);
    GraphicsQuality::setLevel(0);
}
BENCHMARK_CAPTURE(budgetFrame, race_six_cars, "Race1")->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK_CAPTURE(budgetFrame, downtown, "FreeDrive1")->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// The engine's own CPU work of the same frames, without the GL driver: every component and the
// physics, then placing, culling and batching for the main camera and the sun's shadow map, and the
// contact shadows that stand in for it at Low.
void budgetCpuSide(benchmark::State& state, const char* sceneName) {
    LogCapture quiet;
    GraphicsQuality::setLevel(static_cast<int>(state.range(0)));
    Drive drive(sceneName, false);
    Camera* camera = drive.loaded ? Camera::main(drive.engine.scene()) : nullptr;
    if (!camera) {
        state.SkipWithError("the scene did not load");
        return;
    }
    const QualityLevel& quality = GraphicsQuality::current();
    const float aspect = 1280.0f / 720.0f;
    FramePlanner planner;
    DrawQueue cameraQueue, shadowQueue;
    ContactShadows contact;
    double physicsSeconds = 0;
    for (auto _ : state) {
        virtualAxes().set("Vertical", 1);
        const double stepBefore = drive.engine.time().fixedTime();
        drive.engine.runFrame(1.0f / 60);
        Scene& scene = drive.engine.scene();
        // Frames of 1/60 s take at most one 1/50 s physics step.
        if (drive.engine.time().fixedTime() != stepBefore) physicsSeconds += scene.service<PhysicsWorld>().lastStepCost().totalSeconds;
        camera = Camera::main(scene);
        planner.place(renderWorld(scene));
        const Vector3 eye = camera->transform().position();
        planner.queueCamera(*camera, Frustum(camera->projectionMatrix(aspect) * camera->viewMatrix()), eye, cameraQueue);
        cameraQueue.prepare(planner.objects());
        const Light* sun = renderWorld(scene).sun();
        if (sun && quality.shadowMapSize > 0) {
            const ShadowView shadow = ShadowMap::fit(sun->towardsLight(), eye, camera->transform().forward(),
                                                     camera->fieldOfView, aspect, quality.shadowDistance, quality.shadowMapSize);
            const ShadowReceivers receivers{Frustum(camera->projectionMatrix(aspect) * camera->viewMatrix()), sun->towardsLight(),
                                            quality.shadowDistance};
            planner.queueShadowCasters(Frustum(shadow.viewProjection), eye, shadowQueue, shadow.texelWorld, &receivers);
            shadowQueue.prepare(planner.objects());
        } else {
            contact.gather(scene, planner.objects(), eye);
        }
    }
    state.counters["draws"] = static_cast<double>(cameraQueue.size() + shadowQueue.size());
    state.counters["physics ms"] = physicsSeconds * 1e3 / static_cast<double>(state.iterations());
    state.counters["traffic cars"] = static_cast<double>(drive.engine.scene().findAllWithTag("CarTraffic").size());
    state.counters["camera tris"] = static_cast<double>(cameraQueue.triangleCount());
    state.counters["shadow tris"] = static_cast<double>(shadowQueue.triangleCount());
    state.SetLabel(quality.name);
    GraphicsQuality::setLevel(0);
}
BENCHMARK_CAPTURE(budgetCpuSide, race_six_cars, "Race1")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(budgetCpuSide, downtown, "FreeDrive1")->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();

// Loading a whole city (planning, meshes, colliders, thousands of traffic points and the first frame
// that makes the physics world of it), and the renderer's CPU side of a street-level frame in it:
// placing every drawable, culling and batching for the camera and the sun's shadow map, once the
// far blocks have been switched off. Each style's preview scene is loaded as a play scene is.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/content/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/FramePlanner.h"
#include "engine/render/Frustum.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/Light.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ShadowMap.h"

namespace {
using namespace engine;

AssetCatalog& catalog() {
    static AssetCatalog instance(LANEWAY_ASSET_DIR);
    return instance;
}

void loadCity(benchmark::State& state, const char* scene) {
    LogCapture quiet;
    installPreferences(nullptr);
    for (auto _ : state) {
        Engine engine;
        catalog().install(engine);
        if (!engine.loadSceneNow(scene)) state.SkipWithError("the scene did not load");
        engine.runFrame(0.02f);
        benchmark::DoNotOptimize(engine.scene().objectCount());
    }
}

void streetFrameCpuSide(benchmark::State& state, const char* sceneName) {
    LogCapture quiet;
    installPreferences(nullptr);
    GraphicsQuality::setLevel(2);
    Engine engine;
    catalog().install(engine);
    if (!engine.loadSceneNow(sceneName)) return state.SkipWithError("the scene did not load");
    Scene& scene = engine.scene();
    SceneObject& eye = *scene.find("Preview Camera");
    const Transform& spawn = scene.findByPath("City/SpawnPoint")->transform();
    eye.transform().setPositionAndRotation(spawn.position() + Vector3{0, 1.8f, 0} - spawn.forward() * 6, spawn.rotation());
    for (int k = 0; k < 110; ++k) engine.runFrame(0.02f);  // past the first culling tick
    Camera& camera = *Camera::main(scene);
    const float aspect = 1280.0f / 720.0f;
    FramePlanner planner;
    DrawQueue cameraQueue, shadowQueue;
    for (auto _ : state) {
        planner.place(renderWorld(scene));
        const Matrix4 viewProjection = camera.projectionMatrix(aspect) * camera.viewMatrix();
        planner.queueCamera(camera, Frustum(viewProjection), camera.transform().position(), cameraQueue);
        const Light& sun = *renderWorld(scene).sun();
        const ShadowView shadow = ShadowMap::fit(sun.towardsLight(), camera.transform().position(),
                                                 camera.transform().forward(), camera.fieldOfView, aspect, 110, 2048);
        planner.queueShadowCasters(Frustum(shadow.viewProjection), camera.transform().position(), shadowQueue, shadow.texelWorld);
    }
    state.counters["objects"] = static_cast<double>(planner.objects().size());
    state.counters["camera draws"] = static_cast<double>(cameraQueue.size());
    state.counters["shadow draws"] = static_cast<double>(shadowQueue.size());
}
}  // namespace

BENCHMARK_CAPTURE(loadCity, downtown, "CityDowntown")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(loadCity, waterfront, "CityWaterfront")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(loadCity, hillside, "CityHillside")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(streetFrameCpuSide, downtown, "CityDowntown")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(streetFrameCpuSide, waterfront, "CityWaterfront")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(streetFrameCpuSide, hillside, "CityHillside")->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

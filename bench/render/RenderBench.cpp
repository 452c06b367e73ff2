// Frame cost of a busy street at 1280x720 on the offscreen context (llvmpipe on CI): 2,000 boxes,
// 20 cars from content, tyre smoke and rain. The CPU column is the main thread's time for one whole
// frame (components, culling, batching, GL submission and whatever the driver does on this thread);
// the wall column waits for the software rasteriser to finish the picture.
#include <epoxy/gl.h>

#include <benchmark/benchmark.h>

#include "engine/content/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/ResourceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/FramePlanner.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderService.h"

namespace {

using namespace engine;

// Lays the boxes out in 40 rows of 50, four units apart, so x runs from -100 to 96 and z from -20
// to 136. Box 73, for example, is column 23 of row 1 and stands at x = -8, y = 1.5, z = -16.
void addBoxes(Scene& scene) {
    const char* materials[] = {"Demo Car Paint", "Demo Chrome", "Demo Trim", "Demo Grass"};
    for (int i = 0; i < 2000; ++i) {
        SceneObject& box = scene.createObject("Box");
        box.transform().setPosition({(i % 50) * 4.0f - 100, 0.5f + (i % 3), (i / 50) * 4.0f - 20});
        box.transform().setEulerAngles({0, i * 7.0f, 0});
        MeshRenderer& renderer = box.addComponent<MeshRenderer>();
        MeshPart part;
        part.size = {1.5f, 1.0f + static_cast<float>(i % 3), 1.5f};
        renderer.parts = {part};
        // Materials repeat every 4 boxes and heights every 3, which gives 12 combinations for
        // batching to sort out.
        renderer.materials = {Resource<Material>(materials[i % 4])};
    }
}

// Four rows of five cars, each turned 18 degrees further than the one before. The template is
// found by name, so the catalogue must be installed first.
void addCars(Scene& scene) {
    auto car = resources().find<ObjectTemplate>("Demo Car");
    for (int i = 0; i < 20; ++i) car->instantiate(scene, {(i % 5) * 5.0f - 10, 0, (i / 5) * 8.0f}, Quaternion::euler(0, i * 18.0f, 0));
}

void addEffects(Scene& scene) {
    ParticleSystem& smoke = scene.createObject("Tyre Smoke").addComponent<ParticleSystem>();
    smoke.emissionRate = 200;
    smoke.lifetime = {1.5f, 2.5f};
    smoke.startColor = {0.8f, 0.8f, 0.8f, 0.5f};
    SceneObject& rain = scene.createObject("Rain");
    rain.transform().setPosition({0, 25, 20});
    // The quarter turn lays the 60 by 60 face of the emitter's box level, so drops start across a
    // wide sheet above the street.
    rain.transform().setEulerAngles({90, 0, 0});
    ParticleSystem& drops = rain.addComponent<ParticleSystem>();
    drops.shape = ParticleShape::Box;
    drops.shapeSize = {60, 60, 1};
    drops.emissionRate = 3000;
    // Rate times lifetime gives 3,000 to 3,600 live drops, so this cap leaves the emission rate
    // unthrottled.
    drops.maxParticles = 4000;
    drops.lifetime = {1, 1.2f};
    drops.startSpeed = {20, 24};
    drops.startSize = {0.03f, 0.05f};
    drops.render = ParticleRender::Stretched;
    drops.startColor = {0.7f, 0.75f, 0.85f, 0.5f};
}

// The service is declared last and so destroyed first, while the display it was built on and the
// engine it was added to still exist.
struct Street {
    std::unique_ptr<Display> display;
    Engine engine;
    AssetCatalog catalog{LANEWAY_RENDER_TEST_CONTENT};
    std::unique_ptr<RenderService> service;

    // With drawn false, or when no offscreen context opens, display and service both stay null and
    // the engine runs without drawing.
    explicit Street(bool drawn) {
        if (drawn) display = Display::openOffscreen(1280, 720);
        catalog.install(engine);
        Scene& scene = engine.createEmptyScene("Street");
        SceneObject& camera = scene.createObject("Main Camera");
        camera.setTag("MainCamera");
        camera.transform().setPosition({0, 8, -30});
        camera.transform().setEulerAngles({12, 0, 0});
        camera.addComponent<Camera>();
        scene.createObject("Sun").transform().setEulerAngles({45, 30, 0});
        scene.find("Sun")->addComponent<Light>();
        addBoxes(scene);
        addCars(scene);
        addEffects(scene);
        if (display) {
            service = std::make_unique<RenderService>(*display);
            engine.addService(*service);
        }
        engine.runFrame(1.0f / 60);  // uploads and warm-up
    }
};

void frameAtQuality(benchmark::State& state) {
    GraphicsQuality::setLevel(static_cast<int>(state.range(0)));
    // Static, so the street is built once, outside the timed loop, and its simulation carries on
    // from one quality level to the next. A failed display is not retried either: the later levels
    // are skipped too.
    static Street street(true);
    if (!street.display) {
        state.SkipWithError("no offscreen OpenGL context");
        return;
    }
    for (auto _ : state) {
        street.engine.runFrame(1.0f / 60);
        // Without this wait, the time would cover submission only, and unfinished drawing would
        // spill into later frames.
        glFinish();
    }
    state.counters["draw calls"] = street.service->lastDrawCalls();
    state.SetLabel(GraphicsQuality::names()[GraphicsQuality::level()]);
}
// Real time decides how many iterations run, because the rasteriser's own threads do not show in
// the main thread's CPU time.
BENCHMARK(frameAtQuality)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The engine's own CPU work of the same frame, without the GL driver: component updates (particles,
// trails), placing every drawable, culling and batching for the main camera and the sun's shadow map.
void cpuSideOfFrame(benchmark::State& state) {
    // Set here so that the result does not depend on the level the previous benchmark left behind.
    GraphicsQuality::setLevel(2);
    static Street street(false);
    Scene& scene = street.engine.scene();
    Camera& camera = *Camera::main(scene);
    const float aspect = 1280.0f / 720.0f;
    FramePlanner planner;
    DrawQueue cameraQueue, shadowQueue;
    for (auto _ : state) {
        street.engine.runFrame(1.0f / 60);
        // Placing comes after the frame has moved things and before both queues are filled, since
        // they draw on the planner's placed objects.
        planner.place(renderWorld(scene));
        const Matrix4 viewProjection = camera.projectionMatrix(aspect) * camera.viewMatrix();
        planner.queueCamera(camera, Frustum(viewProjection), camera.transform().position(), cameraQueue);
        const Light& sun = *renderWorld(scene).sun();
        // The shadow distance of 110 and map size of 2048 are fixed here and do not follow the
        // quality level.
        const ShadowView shadow = ShadowMap::fit(sun.towardsLight(), camera.transform().position(),
                                                 camera.transform().forward(), camera.fieldOfView, aspect, 110, 2048);
        planner.queueShadowCasters(Frustum(shadow.viewProjection), camera.transform().position(), shadowQueue, shadow.texelWorld);
    }
    state.counters["objects"] = static_cast<double>(planner.objects().size());
    state.counters["draws"] = static_cast<double>(cameraQueue.size() + shadowQueue.size());
}
BENCHMARK(cpuSideOfFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

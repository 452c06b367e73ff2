// A free-drive frame in the largest city in the rain, and the walking character's step.
//
// The frame benchmarks load the shipped scene as a launch from the menu does, wait out the loading
// overlay, and then time the engine's own CPU work of one 1/60 s frame while the car drives on: every
// component and the physics, then placing, culling and batching for the main camera and the sun's
// shadow map (the renderer's CPU side, as the render benchmark measures it), without the GL driver.
#include <benchmark/benchmark.h>

#include "engine/content/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/VirtualAxes.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/GroundPlaneCollider.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/FramePlanner.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/Light.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/ShadowMap.h"
#include "game/camera/ThirdPersonController.h"
#include "game/camera/WalkingFigure.h"

namespace {

using namespace engine;

struct RainyDrive {
    Engine engine;
    AssetCatalog catalog{LANEWAY_ASSET_DIR};

    explicit RainyDrive(const char* sceneName) {
        installPreferences(std::make_unique<PreferenceStore>());
        preferences().setInt("whater", 1);
        preferences().setInt("NameScence", 1);
        preferences().setString("Game Mode", "SINGLE PLAYER");
        catalog.install(engine);
        loaded = engine.loadSceneNow(sceneName);
        virtualAxes().set("Vertical", 0.6f);
        for (int i = 0; loaded && i < 180; ++i) engine.runFrame(1.0f / 60);
    }
    bool loaded = false;
};

void rainyFrameCpu(benchmark::State& state, const char* sceneName) {
    LogCapture quiet;
    GraphicsQuality::setLevel(2);
    RainyDrive drive(sceneName);
    Camera* camera = drive.loaded ? Camera::main(drive.engine.scene()) : nullptr;
    if (!camera) {
        state.SkipWithError(drive.loaded ? "no main camera" : "the scene did not load");
        return;
    }
    const float aspect = 1280.0f / 720.0f;
    FramePlanner planner;
    DrawQueue cameraQueue, shadowQueue;
    for (auto _ : state) {
        drive.engine.runFrame(1.0f / 60);
        camera = Camera::main(drive.engine.scene());
        RenderWorld& world = renderWorld(drive.engine.scene());
        planner.place(world);
        const Matrix4 viewProjection = camera->projectionMatrix(aspect) * camera->viewMatrix();
        planner.queueCamera(*camera, Frustum(viewProjection), camera->transform().position(), cameraQueue);
        if (const Light* sun = world.sun()) {
            const ShadowView shadow = ShadowMap::fit(sun->towardsLight(), camera->transform().position(),
                                                     camera->transform().forward(), camera->fieldOfView, aspect, 110, 2048);
            planner.queueShadowCasters(Frustum(shadow.viewProjection), camera->transform().position(), shadowQueue, shadow.texelWorld);
        }
    }
    state.counters["objects"] = static_cast<double>(drive.engine.scene().objectCount());
    state.counters["draws"] = static_cast<double>(cameraQueue.size() + shadowQueue.size());
    virtualAxes().set("Vertical", 0);
}
BENCHMARK_CAPTURE(rainyFrameCpu, downtown, "FreeDrive1")->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_CAPTURE(rainyFrameCpu, waterfront, "FreeDrive2")->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_CAPTURE(rainyFrameCpu, hillside, "FreeDrive3")->Unit(benchmark::kMillisecond)->MinTime(2);

// One physics step of the walking character alone on open ground, running with its figure swinging:
// the character's controller, its motor's move and the figure, with the engine's frame around them.
void walkingStep(benchmark::State& state) {
    installPreferences(std::make_unique<PreferenceStore>());
    Engine engine;
    Scene& scene = engine.createEmptyScene("Walk");
    scene.createObject("Ground").addComponent<GroundPlaneCollider>();
    SceneObject& character = scene.createObject("PlayerCharacter");
    auto& motor = character.addComponent<CharacterMotor>();
    motor.center = {0, 0.9f, 0};
    character.addComponent<ThirdPersonController>();
    SceneObject& figure = scene.createObject("Figure", &character);
    auto& swing = figure.addComponent<WalkingFigure>();
    swing.leftArm = &scene.createObject("Left Arm", &figure);
    swing.rightArm = &scene.createObject("Right Arm", &figure);
    swing.leftLeg = &scene.createObject("Left Leg", &figure);
    swing.rightLeg = &scene.createObject("Right Leg", &figure);
    virtualAxes().set("Vertical", 1);
    virtualAxes().set("Horizontal", 0.3f);
    engine.runFrame(0.02f);
    for (auto _ : state) engine.runFrame(0.02f);
    virtualAxes().set("Vertical", 0);
    virtualAxes().set("Horizontal", 0);
}
BENCHMARK(walkingStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// The cost of driving cars, per car per physics step:
//  - BM_MoveOnly: Vel_CarController::Move alone (the controller's own work: wheel visuals, steering,
//    torques, gears, revs, widgets, downforce, tyre effects, traction control); goal under 5 µs;
//  - BM_PhysicsStepWithCars: a whole physics step of N shipped cars driving (input, Move, wheels,
//    Bullet), divided by N.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "ShippedContent.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/VirtualAxes.h"
#include "engine/physics/GroundPlaneCollider.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/vehicle/Vel_CarController.h"

namespace {

constexpr float kStep = 0.02f;

struct Pad {
    explicit Pad(int cars) {
        engine::installPreferences(std::make_unique<engine::PreferenceStore>());
        vehicletest::installShippedContent(engine);
        engine::Scene& scene = engine.createEmptyScene("Bench");
        scene.createObject("Ground").addComponent<engine::GroundPlaneCollider>();
        auto tmpl = engine::resources().find<engine::ObjectTemplate>("Opponent Zephyr");
        for (int i = 0; i < cars; ++i)
            controllers.push_back(
                tmpl->instantiate(scene, {static_cast<float>(i) * 8, 0.3f, 0}, {}).getComponent<Vel_CarController>());
        engine.runFrame(kStep);
    }
    engine::Engine engine;
    std::vector<Vel_CarController*> controllers;
};

void BM_MoveOnly(benchmark::State& state) {
    Pad pad(1);
    Vel_CarController& car = *pad.controllers.front();
    float steer = 0;
    for (auto _ : state) {
        steer = steer > 1 ? -1 : steer + 0.01f;
        car.Move(steer, 0.8f, 0.8f, 0);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MoveOnly);

void BM_PhysicsStepWithCars(benchmark::State& state) {
    const int cars = static_cast<int>(state.range(0));
    Pad pad(cars);
    float steer = 0;
    for (auto _ : state) {
        steer = steer > 1 ? -1 : steer + 0.01f;
        for (Vel_CarController* car : pad.controllers) car->Move(steer, 0.8f, 0.8f, 0);
        pad.engine.runFrame(kStep);
    }
    state.SetItemsProcessed(state.iterations() * cars);
}
BENCHMARK(BM_PhysicsStepWithCars)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();

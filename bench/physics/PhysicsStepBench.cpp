// Cost of one physics step with 1, 10 and 100 four-wheeled cars driving on a ground among 1,000
// static boxes. The reported time is the whole step of our layer; bullet_us is Bullet's own world
// step inside it, for the same bodies, and overhead is how much our layer adds on top of it.
// CharacterMove is the cost of the walking characters' moves in one step, among the same boxes.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/GroundPlaneCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Wheel.h"

namespace engine {
namespace {

constexpr float kStep = 0.02f;
constexpr int kStaticBoxes = 1000;
constexpr float kCarSpacing = 30;

void addCar(Scene& scene, Vector3 position) {
    SceneObject& root = scene.createObject("Car");
    root.transform().setPosition(position);
    root.addComponent<BoxCollider>().size = {1.8f, 0.5f, 4};
    root.addComponent<Rigidbody>().mass = 1500;
    const std::array<Vector3, 4> mounts{Vector3{-0.8f, -0.1f, 1.3f}, Vector3{0.8f, -0.1f, 1.3f},
                                        Vector3{-0.8f, -0.1f, -1.3f}, Vector3{0.8f, -0.1f, -1.3f}};
    for (std::size_t i = 0; i < mounts.size(); ++i) {
        SceneObject& w = scene.createObject("Wheel", &root);
        w.transform().setLocalPosition(mounts[i]);
        Wheel& wheel = w.addComponent<Wheel>();
        wheel.radius = 0.35f;
        wheel.motorTorque = 150;
        if (i < 2) wheel.steerAngle = 15;  // drive in circles, so they keep driving
    }
}

void buildGround(Scene& scene) {
    scene.createObject("Ground").addComponent<GroundPlaneCollider>();
    Random random(7);
    for (int i = 0; i < kStaticBoxes; ++i) {
        SceneObject& box = scene.createObject("Box");
        box.transform().setPosition({random.range(-200.0f, 200.0f), 1, random.range(-200.0f, 200.0f)});
        box.addComponent<BoxCollider>().size = {2, 2, 2};
    }
}

void buildTown(Scene& scene, int cars) {
    buildGround(scene);
    const int perRow = 10;
    for (int i = 0; i < cars; ++i)
        addCar(scene, {(i % perRow - perRow / 2) * kCarSpacing, 0.6f, (i / perRow - perRow / 2) * kCarSpacing});
}

void PhysicsStep(benchmark::State& state) {
    Engine engine;
    Scene& scene = engine.createEmptyScene("Bench");
    buildTown(scene, static_cast<int>(state.range(0)));
    PhysicsWorld& world = scene.service<PhysicsWorld>();
    for (int i = 0; i < 50; ++i) engine.runFrame(kStep);  // settle and get going
    double total = 0, bullet = 0;
    for (auto _ : state) {
        engine.runFrame(kStep);
        const PhysicsWorld::StepCost cost = world.lastStepCost();
        state.SetIterationTime(cost.totalSeconds);
        total += cost.totalSeconds;
        bullet += cost.bulletSeconds;
    }
    const double steps = static_cast<double>(state.iterations());
    state.counters["bullet_us"] = bullet / steps * 1e6;
    state.counters["ours_us"] = (total - bullet) / steps * 1e6;
    state.counters["overhead"] = bullet > 0 ? (total - bullet) / bullet : 0;
}

BENCHMARK(PhysicsStep)->Arg(1)->Arg(10)->Arg(100)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Characters walking in circles: their moves happen in their physics-step callbacks, before the
// world step, so the time is that of the whole frame minus the world's own step.
void CharacterMove(benchmark::State& state) {
    Engine engine;
    Scene& scene = engine.createEmptyScene("Bench");
    buildGround(scene);
    std::vector<CharacterMotor*> walkers;
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject& o = scene.createObject("Walker");
        o.transform().setPosition({(i % 10 - 5) * 8.0f, 0.05f, (i / 10 - 5) * 8.0f});
        walkers.push_back(&o.addComponent<CharacterMotor>());
        walkers.back()->moveInput = {0, 1};
    }
    PhysicsWorld& world = scene.service<PhysicsWorld>();
    for (int i = 0; i < 50; ++i) engine.runFrame(kStep);
    float yaw = 0;
    for (auto _ : state) {
        yaw += 3;
        for (CharacterMotor* walker : walkers) walker->viewYaw = yaw;
        const auto start = std::chrono::steady_clock::now();
        engine.runFrame(kStep);
        const double frame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(frame - world.lastStepCost().totalSeconds);
    }
}

BENCHMARK(CharacterMove)->Arg(1)->Arg(10)->Arg(100)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();

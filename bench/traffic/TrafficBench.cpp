// City traffic: the traffic's own work per car and physics step, a whole physics step with 60 cars,
// the player's car and the city, the 7-second tick over every traffic point of the largest city,
// and a ten-minute soak with the player driving round the city.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>

#include "CityTrafficSetup.h"
#include "engine/content/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/traffic/AI_CarMove.h"
#include "game/traffic/TargetSystemTraffic.h"
#include "game/traffic/TrafficSpawn.h"
#include "game/traffic/TriggerSensorTraffic.h"
#include "game/traffic/TriggerToCar.h"

namespace {

constexpr const char* kLargestCity = "CityDowntown";
constexpr int kCars = 60;

// A city with traffic around its spawn point: kCars traffic cars on the nearest traffic points and
// a parked car for the player's.
struct BusyCity {
    engine::LogCapture quiet;
    engine::AssetCatalog catalog{LANEWAY_ASSET_DIR};
    engine::Engine engine;
    engine::SceneObject* player = nullptr;
    engine::SceneObject* centre = nullptr;
    std::vector<engine::SceneObject*> points;

    explicit BusyCity(int carLimit, int cars) {
        engine::installPreferences(std::make_unique<engine::PreferenceStore>());
        catalog.install(engine);
        if (!engine.loadSceneNow(kLargestCity)) std::abort();
        engine.runFrame(0.02f);
        player = &traffictest::addCityTraffic(engine.scene(), carLimit, false);
        centre = player->findChild("Traffic Spawn Centre");
        points = engine.scene().findAllWithTag("Target");
        placeCars(cars);
        placePlayer();
        for (int i = 0; i < 100; ++i) engine.runFrame(0.02f);
    }

    void placeCars(int cars) {
        auto* spawner = centre->getComponent<TriggerCreateCarTraffic>();
        std::vector<std::pair<float, engine::SceneObject*>> byDistance;
        for (auto* p : points) byDistance.push_back({engine::distance(p->transform().position(), centre->transform().position()), p});
        std::sort(byDistance.begin(), byDistance.end(), [](auto& a, auto& b) { return a.first < b.first; });
        // Every third nearest point, so the cars do not start on top of each other.
        for (std::size_t i = 0; i < byDistance.size() && cars > 0; i += 3, --cars)
            traffic::spawnTrafficCar(engine.scene(), spawner->CarTraffic, *byDistance[i].second);
    }

    void placePlayer() {
        auto saloon = engine::resources().find<engine::ObjectTemplate>("City Saloon");
        engine::SceneObject& car = saloon->instantiate(engine.scene(), centre->transform().position(), {});
        car.setTag("Player");
        car.getComponent<AI_CarMove>()->setEnabled(false);
    }

    std::vector<engine::SceneObject*> cars() { return engine.scene().findAllWithTag("CarTraffic"); }
};

// The drivers' Move and the sensors' frame work of every traffic car, per car.
void trafficWorkPerCar(benchmark::State& state) {
    BusyCity city(kCars, kCars);
    std::vector<AI_CarMove*> drivers;
    std::vector<TriggerSensorTraffic*> fronts;
    std::vector<TriggerToCar*> doors;
    for (auto* car : city.cars()) {
        drivers.push_back(car->getComponent<AI_CarMove>());
        fronts.push_back(car->findChild("TriggerSensor")->getComponent<TriggerSensorTraffic>());
        doors.push_back(car->findChild("TriggerToCar")->getComponent<TriggerToCar>());
    }
    for (auto _ : state) {
        for (std::size_t i = 0; i < drivers.size(); ++i) {
            drivers[i]->onPhysicsStep();
            fronts[i]->onUpdate();
            doors[i]->onUpdate();
        }
    }
    state.counters["cars"] = static_cast<double>(drivers.size());
    state.counters["us_per_car"] = benchmark::Counter(static_cast<double>(drivers.size()),
                                                       benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
                                                       benchmark::Counter::kIs1000);
}

// One physics step of the whole scene (every component's step, the world step, contacts).
void wholePhysicsStep(benchmark::State& state) {
    BusyCity city(kCars, kCars);
    for (auto _ : state) city.engine.runFrame(0.02f);
    state.counters["cars"] = static_cast<double>(city.cars().size());
}

// The 7-second tick at the car limit: culling and the ring scan over every traffic point.
void trafficTickAtTheLimit(benchmark::State& state) {
    BusyCity city(kCars, kCars);
    auto* tick = city.centre->findChild("Traffic Tick")->getComponent<ColiderCreateCar>();
    tick->MaxCarCreated = static_cast<int>(city.cars().size());
    for (auto _ : state) tick->CreateCarByTime();
    state.counters["points"] = static_cast<double>(city.points.size());
}

// A tick that spawns: the limit lifted by ten cars, then the new cars removed again.
void trafficTickSpawning(benchmark::State& state) {
    BusyCity city(kCars, kCars);
    auto* tick = city.centre->findChild("Traffic Tick")->getComponent<ColiderCreateCar>();
    int spawned = 0;
    for (auto _ : state) {
        const std::size_t before = city.cars().size();
        tick->MaxCarCreated = static_cast<int>(before) + 10;
        tick->CreateCarByTime();
        state.PauseTiming();
        auto now = city.cars();
        spawned += static_cast<int>(now.size() - before);
        for (std::size_t i = before; i < now.size(); ++i) city.engine.scene().destroy(*now[i]);
        for (auto* p : city.points) p->getComponent<TargetSystemTraffic>()->IsCreateSetFalse();
        city.engine.runFrame(0.02f);
        state.ResumeTiming();
    }
    state.counters["spawned_per_tick"] = benchmark::Counter(spawned, benchmark::Counter::kAvgIterations);
}

// Ten simulated minutes, the spawn centre driving from point to point round the city, with the
// opening population: the number of cars stays within the limit (plus what the opening left) and no
// car falls through, goes NaN or stays off the road network.
void tenMinuteSoak(benchmark::State& state) {
    for (auto _ : state) {
        engine::LogCapture quiet;
        engine::AssetCatalog catalog{LANEWAY_ASSET_DIR};
        engine::Engine engine;
        engine::installPreferences(std::make_unique<engine::PreferenceStore>());
        catalog.install(engine);
        if (!engine.loadSceneNow(kLargestCity)) std::abort();
        engine.runFrame(0.02f);
        constexpr int kLimit = 40;
        engine::SceneObject& player = traffictest::addCityTraffic(engine.scene(), kLimit, true);
        const auto points = engine.scene().findAllWithTag("Target");
        std::map<engine::SceneObject*, int> offRoad;
        int most = 0, fell = 0, notFinite = 0, longOffRoad = 0, opening = 0;
        const auto start = std::chrono::steady_clock::now();
        constexpr int kFrames = 10 * 60 * 50;
        for (int frame = 0; frame < kFrames; ++frame) {
            // The player moves on about 12 m/s along the points of the network.
            if (frame % 100 == 0) player.transform().setPosition(points[(frame / 100 * 7) % points.size()]->transform().position());
            engine.runFrame(0.02f);
            if (frame == 1) opening = static_cast<int>(engine.scene().findAllWithTag("CarTraffic").size());
            if (frame % 50 != 0) continue;
            const auto cars = engine.scene().findAllWithTag("CarTraffic");
            if (frame > 50 * 15) most = std::max(most, static_cast<int>(cars.size()));
            for (auto* car : cars) {
                const engine::Vector3 p = car->transform().position();
                if (!std::isfinite(p.x + p.y + p.z)) ++notFinite;
                if (p.y < -5) ++fell;
                float nearest = 1e9f;
                for (auto* point : points) nearest = std::fmin(nearest, engine::distance(point->transform().position(), p));
                int& off = offRoad[car];
                off = nearest > 25 ? off + 1 : 0;
                if (off == 5) ++longOffRoad;
            }
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["opening_cars"] = opening;
        state.counters["most_cars_after_15s"] = most;
        state.counters["fell"] = fell;
        state.counters["not_finite"] = notFinite;
        state.counters["off_road_5s"] = longOffRoad;
        state.counters["sim_per_wall"] = 600 / wall;
    }
}

}  // namespace

BENCHMARK(trafficWorkPerCar)->Unit(benchmark::kMicrosecond);
BENCHMARK(wholePhysicsStep)->Unit(benchmark::kMillisecond);
BENCHMARK(trafficTickAtTheLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(trafficTickSpawning)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(tenMinuteSoak)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_MAIN();

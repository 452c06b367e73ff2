#pragma once
// A running engine with a small road graph built in code: traffic points (tagged "Target", with a
// trigger box and TargetSystemTraffic) and stand-in traffic cars that never move (a tagged object
// with a traffic driver), so spawning, culling and routing can be read off positions and fields.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/AssetCatalog.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/GroundPlaneCollider.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/traffic/AI_CarMove.h"
#include "game/traffic/TargetSystemTraffic.h"

namespace traffictest {

inline constexpr const char* kStandInCar = "Stand-in Traffic Car";

class TrafficFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    TrafficFixture() : scene(engine.createEmptyScene("Traffic Test")) {
        engine::installPreferences(std::make_unique<engine::PreferenceStore>());
        auto prototypes = std::make_unique<engine::Scene>(nullptr, "template stand-in");
        auto& root = prototypes->createObject(kStandInCar);
        root.setTag("CarTraffic");
        root.addComponent<AI_CarMove>();
        engine::resources().add(kStandInCar, std::make_shared<engine::ObjectTemplate>(kStandInCar, std::move(prototypes), root));
    }
    ~TrafficFixture() override { engine::resources().remove<engine::ObjectTemplate>(kStandInCar); }

    // The shipped traffic cars, to be driven on an endless flat ground tagged as the town's is.
    void shippedCarsOnFlatGround() {
        static engine::AssetCatalog catalog{LANEWAY_ASSET_DIR};
        catalog.install(engine);
        engine::SceneObject& ground = scene.createObject("Ground");
        ground.setTag("Ground");
        ground.addComponent<engine::GroundPlaneCollider>();
    }

    void steps(int count) {
        for (int i = 0; i < count; ++i) engine.runFrame(kStep);
    }
    void seconds(float s) { steps(static_cast<int>(s / kStep + 0.5f)); }

    TargetSystemTraffic& point(const std::string& name, engine::Vector3 at, engine::SceneObject* parent = nullptr) {
        engine::SceneObject& o = scene.createObject(name, parent);
        o.setTag("Target");
        o.transform().setPosition(at);
        auto& box = o.addComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {4, 3, 4};
        return o.addComponent<TargetSystemTraffic>();
    }

    // A traffic car without a body: it stays where it is put.
    AI_CarMove& parkedCar(engine::Vector3 at, const std::string& tag = "CarTraffic") {
        engine::SceneObject& o = scene.createObject("Car");
        o.setTag(tag);
        o.transform().setPosition(at);
        o.addComponent<engine::BoxCollider>().size = {1.8f, 1.4f, 4};
        return o.addComponent<AI_CarMove>();
    }

    int carsTagged(const std::string& tag = "CarTraffic") const {
        int n = 0;
        for (auto* o : scene.findAllWithTag(tag)) n += o->isPendingDestroy() ? 0 : 1;
        return n;
    }

    engine::Engine engine;
    engine::Scene& scene;
};

}  // namespace traffictest

#pragma once
// A small race scene built by code: "Scene Manager" with a square of waypoints (trigger, marker,
// Vel_Waypoint), eight grid slots, the race flow, the HUD texts, and plain rigid-body stand-ins for
// the roster's car templates, so that the race rules run on real triggers without the car model.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetCatalog.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/ResourceStore.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/race/SenceManagerNew.h"
#include "game/race/Vel_SceneManager.h"
#include "game/race/Vel_WaypointCircuit.h"
#include "game/race/Vel_Waypoint.h"

namespace race::test {

class RaceFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;  // one physics step per frame
    static constexpr int kWaypoints = 4;

    RaceFixture() {
        static engine::AssetCatalog catalog(LANEWAY_ASSET_DIR);
        catalog.install(engine);
        engine::installPreferences(nullptr);
        engine.setSceneFactory([this](engine::Engine&, const std::string& name) {
            requestedScenes.push_back(name);
            return std::unique_ptr<engine::Scene>();
        });
        addCarTemplates();
    }

    void TearDown() override {
        for (const auto& name : carTemplates) engine::resources().remove<engine::ObjectTemplate>(name);
        engine::installPreferences(nullptr);
    }

    // Stores the race choices, then builds the scene; the manager is created last, like a loaded scene.
    Vel_SceneManager& race(int cars, int laps, int raceNumber = 0) {
        auto& store = engine::preferences();
        store.setInt("TedadCar", cars);
        store.setInt("TedadDor", laps);
        store.setInt("SateGame", 2);
        Pax_Preferences::SetRaceNumber(raceNumber);
        flow = &scene.createObject("Race Flow").addComponent<SenceManagerNew>();
        auto& root = scene.createObject("Scene Manager");
        const engine::Vector3 corners[kWaypoints] = {{0, 0, 100}, {100, 0, 100}, {100, 0, 0}, {0, 0, 0}};
        for (int k = 0; k < kWaypoints; ++k) waypoint(root, k + 1, corners[k]);
        root.addComponent<Vel_WaypointCircuit>();
        manager = &root.addComponent<Vel_SceneManager>();
        for (int slot = 0; slot < 8; ++slot) {
            auto& s = scene.createObject("Grid Slot " + std::to_string(slot + 1));
            s.transform().setPosition({-4.0f * (slot % 2), 0, -8.0f * slot});
            manager->spawnPoints.emplace_back(&s);
        }
        hud();
        return *manager;
    }

    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); ++i) engine.runFrame(kFrame);
    }
    // Through the spawn and the countdown, to just after the start signal.
    void toTheStart() { seconds(0.3f + 4.0f + 0.1f); }

    engine::SceneObject& car(int racer) { return *manager->racerInfo[racer].racer; }
    // Teleports the car into the waypoint's trigger volume and lets physics report it.
    void driveThrough(int racer, int waypointNumber) {
        car(racer).transform().setPosition(manager->Waypoints[waypointNumber - 1]->transform().position());
        seconds(2 * kFrame);
    }
    void driveLaps(int racer, int laps) {
        for (int lap = 0; lap < laps; ++lap)
            for (int w = 1; w <= kWaypoints; ++w) driveThrough(racer, w);
    }
    // Parks every car far from the circuit so that later teleports start from outside the volumes.
    void park(int racer) {
        car(racer).transform().setPosition({-500.0f - 20 * racer, 0, -500});
        seconds(2 * kFrame);
    }

    engine::Text& text(const std::string& name) {
        return scene.createObject(name).addComponent<engine::Text>();
    }

    engine::Engine engine;
    engine::Scene& scene = engine.createEmptyScene("Race Test");
    Vel_SceneManager* manager = nullptr;
    SenceManagerNew* flow = nullptr;
    std::vector<std::string> requestedScenes;
    std::vector<std::string> carTemplates;

private:
    void waypoint(engine::SceneObject& root, int number, engine::Vector3 at) {
        auto& w = scene.createObject("Waypoint " + std::to_string(number), &root);
        w.transform().setPosition(at);
        w.addComponent<Vel_Waypoint>();
        auto& trigger = w.addComponent<engine::BoxCollider>();
        trigger.isTrigger = true;
        trigger.size = {16, 4, 16};
        w.addComponent<engine::MeshRenderer>().setEnabled(false);
    }

    void hud() {
        auto& ref = manager->managerReference;
        ref.timerText = &text("Timer");
        ref.playerPositionText = &text("Position");
        ref.playerLapText = &text("Lap");
        ref.completeTime = &text("Complete Time");
        ref.finalStanding = &text("Final Standing");
        ref.rewardText = &text("Reward");
        ref.nextLevelButton = &scene.createObject("Next Level");
        ref.nextLevelButton->setActive(false);
        for (int row = 1; row <= 12; ++row) {
            auto& r = scene.createObject("Row " + std::to_string(row));
            ref.positionText.emplace_back(&r.addComponent<engine::Text>());
            ref.positionObject.emplace_back(&r.addComponent<engine::RectTransform>());
        }
        flow->GetTimerText = ref.timerText;
        flow->RecordOver = &text("Record Over");
        flow->TimerOver = &text("Timer Over");
        flow->CoinOver = &text("Coin Over");
        flow->LapsOver = &text("Laps Over");
        flow->DialogFinishGame = &scene.createObject("Finish Dialog");
        flow->DialogFinishGame->setActive(false);
    }

    // Every roster car gets a box body with its collider one level down, tagged like a car's.
    void addCarTemplates() {
        auto playable = Pax_Preferences::playableVehicles();
        auto opponents = Pax_Preferences::opponentVehicles();
        ASSERT_TRUE(playable && opponents);
        for (const auto& v : playable->vehicles) carTemplates.push_back(v.name());
        for (const auto& v : opponents->vehicles) carTemplates.push_back(v.name());
        for (const auto& name : carTemplates) {
            auto prototypes = std::make_unique<engine::Scene>(nullptr, "template " + name);
            auto& root = prototypes->createObject(name);
            auto& body = root.addComponent<engine::Rigidbody>();
            body.useGravity = false;
            body.constraints = engine::MovementConstraints::all();
            auto& collider = prototypes->createObject("Collider", &root);
            collider.setTag("Car Collider");
            collider.addComponent<engine::BoxCollider>().size = {1.8f, 1.2f, 4};
            engine::resources().add(name, std::make_shared<engine::ObjectTemplate>(name, std::move(prototypes), root));
        }
    }
};

}  // namespace race::test

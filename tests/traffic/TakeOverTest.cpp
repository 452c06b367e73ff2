// Taking over a traffic car in a shipped city, through the operations the buttons call: walk to its
// door, get in, drive it to a coin, get out; the car then stands parked as traffic and is culled
// like any other once the player has gone.
#include "engine/content/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/camera/CameraSwitchController.h"
#include "game/flow/Vel_OpenWorldManager.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/traffic/AI_CarMove.h"
#include "game/vehicle/CarController.h"
#include "game/vehicle/CarUserControl.h"
#include <gtest/gtest.h>

namespace traffictest {
namespace {

class TakeOver : public ::testing::TestWithParam<const char*> {
protected:
    TakeOver() {
        static engine::AssetCatalog catalog{LANEWAY_ASSET_DIR};
        catalog.install(engine);
        engine::installPreferences(std::make_unique<engine::PreferenceStore>());
        Pax_Preferences::SetGameMode("SINGLE PLAYER");
        EXPECT_TRUE(engine.loadSceneNow(GetParam()));
        seconds(3);  // the loading overlay puts the player into the own car
        switching = engine.scene().findComponent<CameraSwitchController>();
    }

    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 50 + 0.5f); ++i) engine.runFrame(0.02f);
    }
    engine::SceneObject* object(const char* name) { return engine.scene().find(name); }

    // The traffic car nearest the walker that is driving on (not held).
    engine::SceneObject* nearestTrafficCar() {
        engine::SceneObject* best = nullptr;
        float bestDistance = 1e9f;
        for (auto* car : engine.scene().findAllWithTag("CarTraffic")) {
            const float d = engine::distance(car->transform().position(), switching->PlayerCharacter->transform().position());
            if (d < bestDistance) best = car, bestDistance = d;
        }
        return best;
    }

    engine::Engine engine;
    CameraSwitchController* switching = nullptr;
};

TEST_P(TakeOver, WalkToATrafficCarDriveItToACoinLeaveItAndItIsCulledLater) {
    ASSERT_TRUE(switching);
    ASSERT_EQ(switching->Car.get(), object("Player"));
    EXPECT_TRUE(object("Player")->compareTag("Player"));  // what the traffic's sensors stop for
    switching->BtnSetPlayerCamera();
    seconds(0.5f);
    engine::SceneObject* car = nearestTrafficCar();
    ASSERT_TRUE(car);
    engine::Ref<engine::SceneObject> carRef = car;
    // At the car's door: the car stands for the walker and the enter button shows.
    engine::SceneObject& walker = *switching->PlayerCharacter;
    walker.transform().setPosition(car->findChild("TriggerToCar")->transform().position() + car->transform().right() * 1.8f);
    seconds(0.3f);
    EXPECT_TRUE(car->getComponent<AI_CarMove>()->IsStop);
    ASSERT_EQ(switching->Car.get(), car);
    EXPECT_TRUE(switching->ToCarUi->activeSelf());
    switching->BtnSetDriveCamera();
    seconds(0.1f);
    EXPECT_TRUE(car->compareTag("OtherCityCar"));
    EXPECT_FALSE(car->getComponent<AI_CarMove>()->enabled());
    EXPECT_TRUE(car->getComponent<CarController>()->enabled());
    EXPECT_TRUE(car->getComponent<CarUserControl>()->enabled());
    EXPECT_FALSE(car->findChild("TriggerSensor")->activeSelf());
    EXPECT_TRUE(car->findChild("Model")->activeSelf());
    EXPECT_FALSE(car->findChild("AI_Model")->activeSelf());
    EXPECT_TRUE(switching->UiOtherCityDrive->activeSelf());
    EXPECT_EQ(switching->TriggerCreateCarTraffic->parent(), car);
    EXPECT_FALSE(walker.activeSelf());
    // Drive it on; a coin on the way pays.
    auto* manager = engine.scene().findComponent<Vel_OpenWorldManager>();
    ASSERT_TRUE(manager);
    const int coinsBefore = manager->ScoreLevel;
    switching->Gas();
    seconds(1.5f);
    EXPECT_GT(car->getComponent<CarController>()->CurrentSpeed(), 5);
    engine::SceneObject* coin = engine.scene().findWithTag("Coin");
    ASSERT_TRUE(coin);
    coin->transform().setPosition(car->transform().position() + car->transform().forward() * 4 + engine::Vector3{0, 1, 0});
    seconds(1);
    switching->UnGas();
    switching->Brake();
    seconds(1.5f);
    switching->UnBrake();
    EXPECT_EQ(manager->ScoreLevel, coinsBefore + 70);
    // Out: parked as traffic, its sensor back on, its traffic driver still off.
    switching->BtnSetPlayerCamera();
    seconds(0.1f);
    EXPECT_TRUE(car->compareTag("CarTraffic"));
    EXPECT_FALSE(car->getComponent<AI_CarMove>()->enabled());
    EXPECT_FALSE(car->getComponent<CarController>()->enabled());
    EXPECT_TRUE(car->findChild("TriggerSensor")->activeSelf());
    EXPECT_TRUE(walker.activeSelf());
    EXPECT_EQ(switching->TriggerCreateCarTraffic->parent(), &walker);
    const engine::Vector3 parked = car->transform().position();
    seconds(3);
    EXPECT_LT(engine::distance(car->transform().position(), parked), 0.5f);
    // The player walks off (far away, at once): the next tick culls the parked car.
    walker.transform().setPosition(parked + engine::Vector3{400, 5, 0});
    seconds(7.5f);
    EXPECT_FALSE(carRef);
}

INSTANTIATE_TEST_SUITE_P(Cities, TakeOver, ::testing::Values("FreeDrive1", "FreeDrive2", "FreeDrive3"));

}  // namespace
}  // namespace traffictest

// The drive test pad, loaded from the shipped content: the selected car arrives and answers the
// virtual axes, and its widgets show what it does.
#include <gtest/gtest.h>

#include "ShippedContent.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/VirtualAxes.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/vehicle/Vel_CarController.h"

namespace {

class DriveTestScene : public ::testing::Test {
protected:
    DriveTestScene() {
        engine::installPreferences(std::make_unique<engine::PreferenceStore>());
        vehicletest::installShippedContent(engine);
    }
    std::string text(const char* name) { return engine.scene().find(name)->getComponent<engine::Text>()->text; }
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) engine.runFrame(1.0f / 60);
    }

    engine::Engine engine;
};

TEST_F(DriveTestScene, TheSelectedCarDrivesOnThePad) {
    Pax_Preferences::SetVehicleNumber(2);
    ASSERT_TRUE(engine.loadSceneNow("DriveTest"));
    engine::SceneObject* player = engine.scene().find("Player");
    ASSERT_TRUE(player);
    auto* car = player->getComponent<Vel_CarController>();
    ASSERT_TRUE(car);
    EXPECT_TRUE(car->playerCar);
    seconds(1);
    EXPECT_EQ(text("MPH Text"), "KPH") << "the roster shows km/h";
    engine::virtualAxes().set("Vertical", 1);
    seconds(3);
    EXPECT_GT(car->speed, 15);
    EXPECT_EQ(text("Speed Text"), std::to_string(static_cast<int>(car->speed + 0.5f)));
    EXPECT_NE(text("Gear Text"), "N");
}

// A stored car number the roster lacks (an edited store) still gives the pad a car: the first one.
TEST_F(DriveTestScene, AStoredCarOutsideTheRosterFallsBackToTheFirstCar) {
    Pax_Preferences::SetVehicleNumber(99);
    ASSERT_TRUE(engine.loadSceneNow("DriveTest"));
    ASSERT_TRUE(engine.scene().find("Player"));
    EXPECT_EQ(Pax_Preferences::raceData()->vehicleNumber, 0);
}

}  // namespace

// The speedometer on the drive test pad, in both units a car can show: its numbers run to a round
// figure above the car's top speed in the shown unit, and the needle reads the digits.
#include <gtest/gtest.h>

#include <string>

#include "ShippedContent.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/VirtualAxes.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/DialGauge.h"
#include "engine/ui/Text.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/vehicle/Vel_CarController.h"

namespace {

struct UnitCase {
    SpeedType unit;
    const char* shown;
};

// Runs the whole speedometer check once per unit, on one car whose unit is overridden in the
// roster.
class SpeedometerScale : public ::testing::TestWithParam<UnitCase> {
protected:
    static constexpr int kCar = 1;

    SpeedometerScale() {
        engine::installPreferences(std::make_unique<engine::PreferenceStore>());
        vehicletest::installShippedContent(engine);
        roster_ = Pax_Preferences::playableVehicles();
        authored_ = roster_->speedometerType[kCar];
        // The override goes into the shared roster before any test loads the scene, so the car
        // comes up in this unit. The authored unit is kept so that the destructor can put it back
        // for later tests.
        roster_->speedometerType[kCar] = GetParam().unit;
    }
    ~SpeedometerScale() override { roster_->speedometerType[kCar] = authored_; }

    std::string text(const char* name) { return engine.scene().find(name)->getComponent<engine::Text>()->text; }
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) engine.runFrame(1.0f / 60);
    }

    engine::Engine engine;
    std::shared_ptr<PlayableVehicles> roster_;
    SpeedType authored_{};
};

TEST_P(SpeedometerScale, NumbersReachJustAboveTheTopSpeedAndTheNeedleReadsTheDigits) {
    Pax_Preferences::SetVehicleNumber(kCar);
    ASSERT_TRUE(engine.loadSceneNow("DriveTest"));
    auto* car = engine.scene().find("Player")->getComponent<Vel_CarController>();
    auto* dial = engine.scene().find("Speed Dial")->getComponent<engine::DialGauge>();
    ASSERT_TRUE(car && dial);
    seconds(0.5f);
    EXPECT_EQ(text("MPH Text"), GetParam().shown);
    const float top = car->MaxSpeed();
    EXPECT_GE(dial->scaleTop, top * 1.1f);
    // The scale ends on the first major step at or above 1.1 times the top speed. With a top speed
    // of 200 and a step of 20, scaleTop must be at least 220 and below 240.
    EXPECT_LT(dial->scaleTop, top * 1.1f + dial->majorStep);
    const auto labels = dial->labels({0, 0, 220, 220});
    ASSERT_LE(labels.size(), 10u);
    EXPECT_EQ(labels.back().text, std::to_string(static_cast<int>(dial->scaleTop)));

    engine::virtualAxes().set("Vertical", 1);
    seconds(3);
    const float digits = std::stof(text("Speed Text"));
    // A moving car is needed here, since at rest the needle check below would compare 0 with 0.
    EXPECT_GT(digits, 20);
    // value() is a fraction of the scale, so 57 on a scale to 220 needs about 0.259. The tolerance
    // is tight enough to fail a needle that follows the unrounded speed.
    EXPECT_NEAR(dial->value() * dial->scaleTop, digits, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Units, SpeedometerScale,
                         ::testing::Values(UnitCase{SpeedType::KilometerPerHour, "KPH"}, UnitCase{SpeedType::MilesPerHour, "MPH"}),
                         [](const auto& info) { return std::string(info.param.shown); });

}  // namespace

// Self-righting, the frame-rate label, the delayed button and the screen timers.
#include "VehicleFixture.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/vehicle/RideFixError.h"
#include "game/vehicle/UI_FadeOut.h"
#include "game/vehicle/Vel_AlphaFade.h"
#include "game/vehicle/Vel_CarSelfRighting.h"
#include "game/vehicle/Vel_DisableObjectAfter.h"
#include "game/vehicle/Vel_FrameRateCounter.h"

namespace vehicletest {
namespace {

// Cars here hang in empty space without gravity, so the self-righting component is what can change
// their attitude.
class SelfRighting : public VehicleFixture {
protected:
    // Rolled 180 degrees with a heading of 30, so that a test can tell a kept heading from one
    // reset to zero.
    engine::Rigidbody& carOnItsRoof(engine::Vector3 velocity) {
        engine::SceneObject& o = scene.createObject("Car");
        o.transform().setPositionAndRotation({0, 2, 0}, engine::Quaternion::euler(0, 30, 180));
        o.addComponent<engine::BoxCollider>();
        auto& rb = o.addComponent<engine::Rigidbody>();
        rb.useGravity = false;
        rb.setVelocity(velocity);
        o.addComponent<Vel_CarSelfRighting>();
        return rb;
    }
};

TEST_F(SelfRighting, ACarAtRestOnItsRoofIsRightedAfterThreeSeconds) {
    engine::Rigidbody& rb = carOnItsRoof({});
    // 145 frames bring the car to 2.9 s and the next 10 to 3.1 s, so the two checks bracket the
    // three-second wait.
    seconds(2.9f);
    EXPECT_LT(rb.transform().up().y, 0);
    seconds(0.2f);
    EXPECT_NEAR(rb.transform().up().y, 1, 1e-4f);
    // Righting also lifts the car by one unit, from 2 to 3.
    EXPECT_NEAR(rb.transform().position().y, 3, 1e-3f);
    const engine::Vector3 forward = rb.transform().forward();
    EXPECT_NEAR(forward.y, 0, 1e-4f);
    // A heading of 30 degrees has a forward x of sin 30 = 0.5; a car reset to heading zero would
    // have 0.
    EXPECT_GT(forward.x, 0.4f) << "heading kept";
}

// On its side (even a hair short of 90 degrees) or leaning 80 degrees against a slope, W and S do
// nothing: righted. Leaning 60 degrees on a bank it can still drive off: left alone.
TEST_F(SelfRighting, ACarOnItsSideIsRightedAndOneOnABankIsLeftAlone) {
    const std::pair<float, bool> cases[] = {{90, true}, {89.99f, true}, {-90, true}, {80, true}, {60, false}, {0, false}};
    for (const auto& [roll, righted] : cases) {
        engine::Rigidbody& rb = carOnItsRoof({});
        rb.transform().setRotation(engine::Quaternion::euler(0, 30, roll));
        seconds(3.2f);
        // The car at roll 0 passes the upright test without being righted, hence the extra
        // condition. The one at 60 degrees keeps an up y of 0.5.
        EXPECT_EQ(rb.transform().up().y > 0.999f, righted || roll == 0) << roll;
        if (righted) {
            EXPECT_GT(rb.transform().forward().x, 0.4f) << roll << ": heading kept";
        }
        // Each car is built at the same spot, so the old one goes before the next arrives.
        scene.destroy(rb.object());
        steps(1);
    }
}

TEST_F(SelfRighting, ACarSlidingOnItsRoofIsLeftAlone) {
    engine::Rigidbody& rb = carOnItsRoof({2, 0, 0});
    // Longer than the three seconds after which a resting car would have been turned over.
    seconds(4);
    EXPECT_LT(rb.transform().up().y, 0);
}

class FrameRate : public VehicleFixture {
protected:
    // The debug data outlives a single test, so the flag is put back even after a failure; the
    // test of the switched-off counter relies on it being off.
    void TearDown() override { Pax_Preferences::debugData()->fpsCounter = false; }
};

TEST_F(FrameRate, ShowsTheMeanRateEveryInterval) {
    Pax_Preferences::debugData()->fpsCounter = true;
    engine::SceneObject& label = scene.createObject("FPS");
    // Starts hidden, to show that the counter itself switches its label on.
    label.setActive(false);
    auto& text = label.addComponent<engine::Text>();
    auto& counter = scene.createObject("Counter").addComponent<Vel_FrameRateCounter>();
    counter.uiText = &text;
    // 31 frames of 1/60 s make just over half a second, enough for a first mean to be shown.
    for (int i = 0; i < 31; ++i) engine.runFrame(1.0f / 60);
    EXPECT_TRUE(label.activeSelf());
    EXPECT_EQ(text.text, "60.00 - FPS");
}

TEST_F(FrameRate, RemovesItselfWhenTheCounterIsOff) {
    engine::SceneObject& o = scene.createObject("Counter");
    o.addComponent<Vel_FrameRateCounter>();
    steps(2);
    EXPECT_FALSE(o.getComponent<Vel_FrameRateCounter>());
}

TEST_F(VehicleFixture, AButtonBecomesUsableAFifthOfASecondAfterItIsShown) {
    engine::SceneObject& button = scene.createObject("Ride");
    // Kept inactive while it is put together, so that the first showing finds the label, image and
    // button in place.
    button.setActive(false);
    engine::SceneObject& label = scene.createObject("Label", &button);
    auto& image = button.addComponent<engine::Image>();
    auto& control = button.addComponent<engine::Button>();
    button.addComponent<RideFixError>();
    button.setActive(true);
    steps(1);
    // Hidden again after one frame, before the delay is over: the parts must be off now and the
    // next showing must wait in full.
    button.setActive(false);
    EXPECT_FALSE(label.activeSelf());
    EXPECT_FALSE(image.enabled());
    EXPECT_FALSE(control.enabled());
    button.setActive(true);
    // 8 frames, then 3 more: the checks fall at 0.16 s and 0.22 s, on either side of the fifth of
    // a second.
    seconds(0.16f);
    EXPECT_FALSE(control.enabled());
    seconds(0.06f);
    EXPECT_TRUE(label.activeSelf());
    EXPECT_TRUE(image.enabled());
    EXPECT_TRUE(control.enabled());
}

TEST_F(VehicleFixture, AlphaFadeGainsThousandthsPerFrameAndCanSkipItsFirstShowing) {
    engine::SceneObject& o = scene.createObject("Flash");
    o.setActive(false);
    auto& image = o.addComponent<engine::Image>();
    auto& fade = o.addComponent<Vel_AlphaFade>();
    fade.alphaImage = &image;
    fade.fillRate = 50;
    fade.skipFirst = true;
    o.setActive(true);
    // The first showing is skipped, so the image keeps its full alpha.
    EXPECT_FLOAT_EQ(image.color.a, 1);
    o.setActive(false);
    o.setActive(true);
    // From the second showing on, the fade starts at one thousandth.
    EXPECT_FLOAT_EQ(image.color.a, 0.001f);
    steps(4);
    // A fillRate of 50 adds 50 thousandths per frame: 0.001 + 4 x 0.05 = 0.201.
    EXPECT_NEAR(image.color.a, 0.201f, 1e-5f);
}

TEST_F(VehicleFixture, DisableObjectAfterSwitchesItsObjectOff) {
    engine::SceneObject& o = scene.createObject("Hint");
    o.setActive(false);
    o.addComponent<Vel_DisableObjectAfter>().waitTime = 1;
    o.setActive(true);
    // The checks fall at 0.9 s and 1.1 s, around the wait of 1 s.
    seconds(0.9f);
    EXPECT_TRUE(o.activeSelf());
    seconds(0.2f);
    EXPECT_FALSE(o.activeSelf());
}

TEST_F(VehicleFixture, FadeOutTakesTwentySecondsAtTheDefaultSpeed) {
    engine::SceneObject& panel = scene.createObject("Panel");
    panel.setActive(false);
    auto& group = panel.addComponent<engine::CanvasGroup>();
    panel.addComponent<UI_FadeOut>();
    panel.setActive(true);
    // Losing a twentieth per second, alpha is about 0.025 after 19.5 s; one more second takes the
    // fade past its end, where the panel switches itself off.
    seconds(19.5f);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_LT(group.alpha, 0.05f);
    seconds(1);
    EXPECT_FALSE(panel.activeSelf());
    panel.setActive(true);
    EXPECT_FLOAT_EQ(group.alpha, 1) << "fades again from full";
}

}  // namespace
}  // namespace vehicletest

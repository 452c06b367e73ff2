// The chase camera's rules: yaw, reverse swing, field of view, height, nitro, view switching.
#include "ChaseCameraFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualAxes.h"
#include "engine/math/MathUtil.h"
#include "game/persistence/Pax_Preferences.h"

namespace cameratest {
namespace {

// Holds a car with a started chase rig. Tests change rig, car or input state and then step,
// because the rig's results only show after a frame.
class ChaseCamera : public ChaseCameraFixture {
protected:
    // The rig must be attached before the step, since its start runs in that first frame. Tests
    // therefore begin with a rig that has already found its car and left the hierarchy.
    void SetUp() override {
        controller = &car(true, {0, 0.6f, 0}, false);
        rig = &rigOn(*controller);
        steps(1);  // start
    }

    float carYaw() const { return controller->transform().eulerAngles().y; }

    Vel_CarController* controller = nullptr;
    Vel_CarCamera* rig = nullptr;
};

// The fixture sets only the camera fields, so the car, its body and its controller must have been
// found by the rig itself, from the parent it had before detaching.
TEST_F(ChaseCamera, StartsBehindTheCarDetached) {
    EXPECT_EQ(rig->object().parent(), nullptr);
    EXPECT_EQ(rig->car.get(), &controller->object());
    EXPECT_EQ(rig->carBody.get(), body);
    EXPECT_EQ(rig->carController.get(), controller);
}

TEST_F(ChaseCamera, TurnsTheShortWayRound) {
    controller->transform().setEulerAngles({0, 350, 0});
    rig->transform().setEulerAngles({0, 10, 0});
    // 25 * 0.02 = 0.5, so the rig covers half of the 20 degrees between 10 and 350 and lands on 0.
    // Plain averaging of the two angles would give 180.
    rig->rotationDamping = 25;  // half way in one 0.02 s frame
    steps(1);
    EXPECT_NEAR(engine::deltaAngle(rig->transform().eulerAngles().y, 0), 0, 0.5f) << "through 0, not 180";
}

// Only full reverse while rolling backwards swings the view round.
TEST_F(ChaseCamera, ReverseSwingNeedsExactlyFullReverse) {
    struct Case { float forwardSpeed; float vertical; float swing; };
    // The first case meets both conditions. Each other case breaks one: the axis is just short of
    // -1, the car rolls back too slowly at -0.4, or it rolls forwards.
    for (const Case c : {Case{-3, -1, 180}, Case{-3, -0.99f, 0}, Case{-0.4f, -1, 0}, Case{3, -1, 0}}) {
        rig->mobile = true;
        engine::virtualAxes().set("Vertical", c.vertical);
        body->setVelocity({0, 0, c.forwardSpeed});
        steps(1);
        // The swing is measured against the car's current yaw, so a small turn of the body during
        // the step does not upset the result.
        EXPECT_NEAR(engine::deltaAngle(carYaw(), rig->rotationVector.y), c.swing, 0.01f)
            << "speed " << c.forwardSpeed << ", vertical " << c.vertical;
    }
}

TEST_F(ChaseCamera, FieldOfViewWidensWithSpeed) {
    rig->DefaultFOV = 55;
    steps(1);
    EXPECT_EQ(chase->fieldOfView, 55) << "at rest";
    body->setVelocity({0, 0, 40});
    steps(1);
    // The widening is speed * zoomRatio * step time on top of DefaultFOV. The tolerance allows for
    // the body losing a little speed within the step.
    EXPECT_NEAR(chase->fieldOfView, 55 + 40 * rig->zoomRatio * kStep, 0.05f);
}

TEST_F(ChaseCamera, FollowSpeedBlendsTheDampedHeight) {
    for (const float follow : {0.0f, 1.0f}) {
        rig->cameraFollowSpeed = follow;
        rig->transform().setPosition({0, 5, -6});
        // Both heights are read before the step because the step may change them, and the expected
        // value has to start from the same state as the rig.
        const float carHeight = controller->transform().position().y;
        const float damped = engine::lerp(5.0f, carHeight + rig->height, rig->heightDamping * kStep);
        steps(1);
        // Follow 0 takes the car's height directly, without rig->height. Follow 1 takes the damped
        // move from 5 towards carHeight + rig->height.
        EXPECT_NEAR(rig->transform().position().y, follow == 0 ? carHeight : damped, 1e-3f) << "follow " << follow;
    }
}

TEST_F(ChaseCamera, NitroDoublesTheSpeedFactorAndRaisesTheView) {
    controller->topSpeed = 100;
    controller->speed = 50;
    rig->cameraShake = false;
    steps(1);
    EXPECT_FLOAT_EQ(rig->speedFactor, 0.5f);
    // Nitro is given a supply as well as the switch, so that it does not run dry during the step.
    // The factor then goes from 50 / 100 = 0.5 to 1.
    controller->nitroDuration = controller->nitroAmount = 100;
    controller->nitroOn = true;
    const float before = rig->height;
    steps(1);
    EXPECT_FLOAT_EQ(rig->speedFactor, 1);
    EXPECT_GT(rig->height, before) << "the nitro height grows with speed";
}

TEST_F(ChaseCamera, ShakesOnlyAboveTheThreshold) {
    controller->topSpeed = 100;
    rig->shakeStartSpeedFactor = 0.8f;
    // 0.5 is below the 0.8 threshold, so the camera must sit exactly at camStartPos. The same
    // speed under nitro counts as 1.0 and passes it.
    controller->speed = 50;  // 0.5, doubled under nitro to 1.0
    steps(1);
    EXPECT_EQ(chase->transform().localPosition(), rig->camStartPos);
    controller->nitroDuration = controller->nitroAmount = 100;
    controller->nitroOn = true;
    steps(1);
    EXPECT_NE(chase->transform().localPosition(), rig->camStartPos) << "nitro halves the shake speed";
}

TEST_F(ChaseCamera, LeansIntoTheSteeringUpToTheLimit) {
    engine::InputSystem devices(engine);
    controller->topSpeed = 100;
    controller->speed = 100;
    rig->maxRotation = 4;
    devices.inject(engine::KeyEvent{"D", true});
    // Three seconds let the lean build up fully, so the check sees the limit and not a value on
    // the way. The same time after release lets it return to exactly 0.
    seconds(3);
    EXPECT_FLOAT_EQ(rig->rotation, 4);
    EXPECT_NEAR(engine::deltaAngle(0, chase->transform().localEulerAngles().y), 4, 1e-3f);
    devices.inject(engine::KeyEvent{"D", false});
    seconds(3);
    EXPECT_FLOAT_EQ(rig->rotation, 0);
}

TEST_F(ChaseCamera, ViewSwitchKeysChangeNothingTheButtonCycles) {
    engine::InputSystem devices(engine);
    auto keys = Pax_Preferences::inputData();
    devices.inject(engine::KeyEvent{keys->cameraSwitchKey, true});
    devices.inject(engine::KeyEvent{keys->cameraSwitchJoystick, true});
    steps(1);
    // Both switch inputs are held during a frame and the view stays at 0; in this test only
    // CycleCamera changes it.
    EXPECT_EQ(rig->cameraType, 0);

    rig->CycleCamera();
    // The parent and the active cameras are checked after a frame, once the rig has applied the
    // new cameraType.
    steps(1);
    EXPECT_EQ(rig->cameraType, 1);
    EXPECT_EQ(rig->object().parent(), &controller->object()) << "the interior view rides on the car";
    EXPECT_FALSE(chase->object().activeSelf());
    EXPECT_TRUE(rig->interiorCameraComponents[0]->activeSelf());

    rig->CycleCamera();
    steps(1);
    EXPECT_EQ(rig->cameraType, 0);
    EXPECT_EQ(rig->object().parent(), nullptr);
    EXPECT_TRUE(chase->object().activeSelf());
    EXPECT_FALSE(rig->interiorCameraComponents[1]->activeSelf());
}

TEST_F(ChaseCamera, LookBackKeyCoversTheViewWhileHeld) {
    engine::InputSystem devices(engine);
    const std::string key = Pax_Preferences::inputData()->lookBack;
    devices.inject(engine::KeyEvent{key, true});
    steps(1);
    // The chase view is turned off through its Camera component while its object is left alone,
    // whereas the look-back view is switched by activating its object.
    EXPECT_FALSE(chase->enabled());
    EXPECT_TRUE(lookBack->object().activeSelf());
    devices.inject(engine::KeyEvent{key, false});
    steps(1);
    EXPECT_TRUE(chase->enabled());
    EXPECT_FALSE(lookBack->object().activeSelf());
}

TEST_F(ChaseCamera, NitroKeyDrivesTheCarsNitro) {
    engine::InputSystem devices(engine);
    controller->nitroDuration = controller->nitroAmount = 10;
    const std::string key = Pax_Preferences::inputData()->nitroKey;
    devices.inject(engine::KeyEvent{key, true});
    steps(1);
    EXPECT_TRUE(controller->nitroOn);
    devices.inject(engine::KeyEvent{key, false});
    steps(1);
    EXPECT_FALSE(controller->nitroOn);
}

// The car is cleared after a normal start, so this covers losing it in mid-game. The body still
// moves at 20, which would pull a following rig away from the exact position compared here.
TEST_F(ChaseCamera, MissingCarStopsEveryUpdate) {
    rig->car = nullptr;
    rig->transform().setPosition({1, 2, 3});
    body->setVelocity({0, 0, 20});
    steps(2);
    EXPECT_EQ(rig->transform().position(), (engine::Vector3{1, 2, 3}));
}

}  // namespace
}  // namespace cameratest

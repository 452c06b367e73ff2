// The showroom orbit's speed limits and the follow rig at rest.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraRotateCar.h"
#include "game/camera/CarCam.h"

namespace cameratest {
namespace {

// A camera with the orbit component looking at an empty car object, plus an input system through
// which tests send touches. Both start with their default settings, so the tests depend on those
// defaults.
class OrbitCamera : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    OrbitCamera() : scene(engine.createEmptyScene("Test")), devices(engine) {
        engine::SceneObject& car = scene.createObject("Car");
        engine::SceneObject& view = scene.createObject("Camera");
        view.setTag("MainCamera");
        view.transform().setPosition({0, 1.5f, -6});
        camera = &view.addComponent<engine::Camera>();
        orbit = &view.addComponent<CameraRotateCar>();
        orbit->vehicleRoot = &car;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) engine.runFrame(kFrame);
    }

    // The order of these members matters: the scene belongs to the engine and the input system is
    // built on it, so the engine must be constructed first and destroyed last.
    engine::Engine engine;
    engine::Scene& scene;
    engine::InputSystem devices;
    engine::Camera* camera = nullptr;
    CameraRotateCar* orbit = nullptr;
};

TEST_F(OrbitCamera, IdleSpinSettlesAndTheViewWidens) {
    camera->fieldOfView = 50;
    // Ten seconds are enough for the spin to settle at its idle 0.1 and for the view to widen from
    // 50 to 60.
    frames(600);
    EXPECT_NEAR(orbit->x, 0.1f, 1e-4f);
    EXPECT_NEAR(camera->fieldOfView, 60, 0.01f);
}

TEST_F(OrbitCamera, FastDragIsLimitedToTenDegreesPerFrame) {
    devices.inject(engine::TouchEvent{1, engine::TouchAction::Down, {100, 300}});
    frames(1);
    float x = 100;
    for (int i = 0; i < 300; ++i) {
        x += 80;  // far faster than the two-pixel limit
        devices.inject(engine::TouchEvent{1, engine::TouchAction::Move, {x, 300}});
        frames(1);
        // Checked in every frame, so an overshoot on the way up fails too, not only a wrong final
        // speed.
        ASSERT_LE(orbit->x, 10 + 1e-4f);
    }
    EXPECT_NEAR(orbit->x, 10, 1e-3f);
    EXPECT_GE(camera->fieldOfView, 50);
    EXPECT_LT(camera->fieldOfView, 50.5f) << "zoomed in while dragging";
}

TEST_F(OrbitCamera, TouchHeldStillKeepsTheSpeedAndTheView) {
    devices.inject(engine::TouchEvent{1, engine::TouchAction::Down, {100, 300}});
    frames(1);
    // Nineteen moves of two pixels build up some speed. The finger then stays down without further
    // events.
    for (float x = 102; x < 140; x += 2) {
        devices.inject(engine::TouchEvent{1, engine::TouchAction::Move, {x, 300}});
        frames(1);
    }
    const float speed = orbit->x;
    const float fieldOfView = camera->fieldOfView;
    frames(30);
    // A held touch differs from no touch: over these 30 frames the speed must not drift towards
    // the idle spin, nor the view widen.
    EXPECT_FLOAT_EQ(orbit->x, speed);
    EXPECT_FLOAT_EQ(camera->fieldOfView, fieldOfView);
}

TEST(FollowRig, LooksAlongTheCarAtRest) {
    engine::Engine engine;
    engine::Scene& scene = engine.createEmptyScene("Test");
    engine::SceneObject& car = scene.createObject("Car");
    car.transform().setEulerAngles({0, 70, 0});
    // There is no ground in this scene, so gravity is switched off to keep the car at rest.
    car.addComponent<engine::Rigidbody>().useGravity = false;
    engine::SceneObject& rig = scene.createObject("Rig", &car);
    rig.addComponent<CarCam>();
    // Four seconds of frames let the rig settle. It starts as a child of the car and must detach
    // itself, so its final direction comes from following and not from the hierarchy.
    for (int i = 0; i < 200; ++i) engine.runFrame(0.02f);
    EXPECT_EQ(rig.parent(), nullptr);
    EXPECT_NEAR((rig.transform().forward() - car.transform().forward()).length(), 0, 1e-3f);
}

}  // namespace
}  // namespace cameratest

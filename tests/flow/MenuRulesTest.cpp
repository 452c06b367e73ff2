/*
 * Checks small rules of the menus and cameras: number formatting, the cycling choices for laps and
 * difficulty, and where two camera components come to rest. The plate tests press its buttons and
 * read the result from the stored preferences. The camera tests run enough frames for the motion
 * to settle, then compare within a tolerance.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraRotateCar.h"
#include "game/camera/CarCam.h"
#include "game/common/NumberText.h"
#include "game/flow/SetDorLoopPlate.h"

namespace {

TEST(NumberText, GroupsThousandsWithCommas) {
    // 999 and 1000 stand on either side of the first comma, and -2500 shows that the sign does not
    // count as a digit when grouping.
    const std::pair<int, const char*> cases[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {12000, "12,000"},
                                                 {1234567, "1,234,567"}, {-2500, "-2,500"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(menu::grouped(value), text) << value;
}

TEST(NumberText, FloatsPrintShortest) {
    EXPECT_EQ(menu::shortFloat(125.0f), "125");
    EXPECT_EQ(menu::shortFloat(131.5f), "131.5");
}

class PlateTest : public ::testing::Test {
protected:
    PlateTest() {
        engine::installPreferences(nullptr);
        // The choices are stored before the plate exists, so it starts at 1 lap and difficulty 2.
        // The expected sequences below depend on these values.
        engine::preferences().setInt("TedadDor", 1);
        engine::preferences().setInt("SateGame", 2);
        plate = &scene.createObject("Plate").addComponent<SetDorLoopPlate>();
        engine.runFrame(1.0f / 60);
    }
    ~PlateTest() override { engine::installPreferences(nullptr); }
    engine::Engine engine;
    engine::Scene& scene = engine.createEmptyScene("Test");
    SetDorLoopPlate* plate = nullptr;
};

TEST_F(PlateTest, LapsCycleBothWays) {
    // Values run from 1 to 3 and wrap: forward from 3 comes 1, and backward from 1 comes 3.
    for (int expected : {2, 3, 1}) {
        plate->NextDor();
        EXPECT_EQ(engine::preferences().getInt("TedadDor"), expected);
    }
    for (int expected : {3, 2, 1}) {
        plate->PreDor();
        EXPECT_EQ(engine::preferences().getInt("TedadDor"), expected);
    }
}

TEST_F(PlateTest, DifficultyCyclesFromNormal) {
    plate->NextSate();
    EXPECT_EQ(engine::preferences().getInt("SateGame"), 3);
    plate->NextSate();
    EXPECT_EQ(engine::preferences().getInt("SateGame"), 1);
    plate->PreSate();
    EXPECT_EQ(engine::preferences().getInt("SateGame"), 3);
}

TEST(CameraRotateCarTest, IdleSpinSettlesAndWidensTheView) {
    engine::Engine engine;
    auto& scene = engine.createEmptyScene("Test");
    auto& cameraObject = scene.createObject("Camera");
    cameraObject.setTag("MainCamera");
    auto& camera = cameraObject.addComponent<engine::Camera>();
    camera.fieldOfView = 50;
    auto& car = scene.createObject("Car");
    auto& orbit = cameraObject.addComponent<CameraRotateCar>();
    orbit.vehicleRoot = &car;
    cameraObject.transform().setPosition({0, 2, -6});
    // Ten seconds of frames let the view widen from 50 to 60 and the spin settle.
    for (int i = 0; i < 600; ++i) engine.runFrame(1.0f / 60);
    EXPECT_NEAR(orbit.x, 0.1f, 1e-4f);
    EXPECT_NEAR(camera.fieldOfView, 60.0f, 0.1f);
    const engine::Vector3 p = cameraObject.transform().position();
    // Height is left out: the camera started 6 behind the car on z, and turning round the car must
    // keep that horizontal distance.
    EXPECT_NEAR(std::sqrt(p.x * p.x + p.z * p.z), 6.0f, 1e-3f);
}

TEST(CarCamTest, RigOnACarAtRestLooksAlongTheCar) {
    engine::Engine engine;
    auto& scene = engine.createEmptyScene("Test");
    auto& car = scene.createObject("Car");
    car.transform().setRotation(engine::Quaternion::euler(0, 90, 0));
    auto& rig = scene.createObject("Rig", &car);
    // The car is turned to face +x while the rig is set to face +z in world space, so the rig must
    // turn by 90 degrees on its own. It leaves its parent on the way, so the final direction is
    // not simply inherited.
    rig.transform().setRotation(engine::Quaternion::euler(0, 0, 0));
    rig.addComponent<CarCam>();
    for (int i = 0; i < 120; ++i) engine.runFrame(1.0f / 60);
    EXPECT_EQ(rig.parent(), nullptr);
    const engine::Vector3 forward = rig.transform().forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-3f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-3f);
}

}  // namespace

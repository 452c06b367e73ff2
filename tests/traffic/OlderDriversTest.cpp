// The older spawner and its simple driver, and the trial driver.
#include "TrafficFixture.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/traffic/CarTrafficController.h"
#include "game/traffic/CarTrafficMoveTest.h"
#include "game/traffic/CreateTrafficCar.h"

namespace traffictest {
namespace {

// Checks two drivers that steer a traffic car towards a target, and the spawner that puts cars of
// the simpler one on a list of points. The fixture registers a car template in the shared
// resources and removes it afterwards, and the spawner gets its cars through that name. The
// steering tests build a car by hand, run physics steps and compare its yaw with turn rate times
// elapsed time.
constexpr const char* kSimpleCar = "Simple Traffic Car";

class OlderDrivers : public TrafficFixture {
protected:
    // The template takes over the scene its root lives in. Moving the unique_ptr leaves the scene
    // itself in place, so the reference to the root stays valid.
    OlderDrivers() {
        auto prototypes = std::make_unique<engine::Scene>(nullptr, "template simple");
        auto& root = prototypes->createObject(kSimpleCar);
        root.setTag("CarTraffic");
        root.addComponent<CarTrafficController>();
        engine::resources().add(kSimpleCar, std::make_shared<engine::ObjectTemplate>(kSimpleCar, std::move(prototypes), root));
    }
    ~OlderDrivers() override { engine::resources().remove<engine::ObjectTemplate>(kSimpleCar); }

    engine::Rigidbody& floatingBody(engine::SceneObject& o) {
        o.addComponent<engine::BoxCollider>().size = {1.8f, 1.4f, 4};
        auto& body = o.addComponent<engine::Rigidbody>();
        body.useGravity = false;
        body.drag = 0;
        return body;
    }
};

TEST_F(OlderDrivers, TheOlderSpawnerFillsAboutAThirdOfItsPointsFacingNorthTowardsTheirNextPoint) {
    engine::SceneObject& spawner = scene.createObject("Spawner");
    // The spawner stays inactive until its points and car slots are set, because the cars are
    // expected as soon as it is activated, without a step in between.
    spawner.setActive(false);
    for (int i = 0; i < 60; ++i) point("Child " + std::to_string(i), {i * 10.0f, 0, 0}, &spawner).Target1 = &point("Next", {0, 0, 500}).object();
    auto& create = spawner.addComponent<CreateTrafficCar>();
    create.Car1 = create.Car2 = create.Car3 = create.Car4 = create.Car5 = engine::Resource<engine::ObjectTemplate>(kSimpleCar);
    spawner.setActive(true);
    const auto cars = scene.findAllWithTag("CarTraffic");
    // Chance decides which points get a car, so the bounds are wide: a third of 60 is 20, and 8 to
    // 35 leaves room on both sides.
    EXPECT_GE(cars.size(), 8u);
    EXPECT_LE(cars.size(), 35u);
    for (auto* car : cars) {
        EXPECT_EQ(std::fmod(car->transform().position().x, 10.0f), 0);
        EXPECT_EQ(car->transform().rotation(), engine::Quaternion::identity());
        EXPECT_EQ(car->getComponent<CarTrafficController>()->target->name(), "Next");
    }
}

TEST_F(OlderDrivers, TheSimpleDriverPushesAndTurnsTowardsItsTargetAndStopsWithinOneUnit) {
    engine::SceneObject& car = scene.createObject("Car");
    floatingBody(car);
    auto& driver = car.addComponent<CarTrafficController>();
    driver.target = &scene.createObject("Target");
    driver.target->transform().setPosition({50, 0, 50});
    steps(10);
    EXPECT_GT(car.getComponent<engine::Rigidbody>()->velocity().length(), 0);
    // This holds only while the turn is under way: the bearing to (50, 0, 50) is 45 degrees, and
    // the yaw grows by 100 degrees per second on the way there.
    EXPECT_NEAR(car.transform().eulerAngles().y, 10 * 100 * kStep, 0.5f);
    // Half a unit to the side is within the stopping distance but off the heading, so a driver
    // that still steered would change the yaw.
    driver.target->transform().setPosition(car.transform().position() + engine::Vector3{0.5f, 0, 0});
    const float yaw = car.transform().eulerAngles().y;
    steps(5);
    EXPECT_NEAR(car.transform().eulerAngles().y, yaw, 1e-3f);
}

TEST_F(OlderDrivers, TheSimpleDriverStopsOnACrashAndIsRemovedFourSecondsLater) {
    for (const char* tag : {"Player", "CarTraffic", "Untagged"}) {
        engine::SceneObject& car = scene.createObject("Car");
        auto& driver = car.addComponent<CarTrafficController>();
        engine::Ref<engine::SceneObject> ref = &car;
        engine::SceneObject& other = scene.createObject("Other");
        other.setTag(tag);
        auto& collider = other.addComponent<engine::BoxCollider>();
        driver.onCollisionEnter(engine::Collision{&collider, nullptr, {}, {}});
        const bool crash = std::string(tag) != "Untagged";
        EXPECT_FLOAT_EQ(driver.speed, crash ? 0 : 10) << tag;
        seconds(4.1f);
        EXPECT_EQ(!ref, crash) << tag;
    }
}

TEST_F(OlderDrivers, TheTrialDriverTurnsAtALimitedRateAndItsStopFlagFreezesIt) {
    engine::SceneObject& car = scene.createObject("Car");
    floatingBody(car);
    auto& driver = car.addComponent<CarTrafficMoveTest>();
    EXPECT_GE(driver.speed, 150);
    EXPECT_LE(driver.speed, 249);
    EXPECT_EQ(driver.speed, std::floor(driver.speed));
    driver.target = &scene.createObject("Target");
    driver.target->transform().setPosition({100, 0, 0});
    steps(5);
    EXPECT_NEAR(car.transform().eulerAngles().y, 5 * 100 * kStep, 0.5f);
    // The target starts 90 degrees to the right of the heading, and this angle is what the turn
    // has left of it.
    EXPECT_NEAR(driver.angleBetween, 90 - 5 * 100 * kStep, 0.5f);
    driver.IsStop = true;
    const float yaw = car.transform().eulerAngles().y;
    steps(5);
    EXPECT_NEAR(car.transform().eulerAngles().y, yaw, 1e-3f);
}

}  // namespace
}  // namespace traffictest

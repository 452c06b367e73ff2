// Traffic far from the player: which cars drive on their wheels and which glide, a glide along a
// road of traffic points, what still stops a gliding car, and its way back onto its wheels.
#include <cmath>

#include "TrafficFixture.h"
#include "engine/core/Layers.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/render/Camera.h"
#include "game/traffic/TrafficDetail.h"
#include "game/traffic/TriggerCreateCarTraffic.h"

namespace traffictest {
namespace {

using traffic::TrafficDetail;

class DistantTraffic : public TrafficFixture {
protected:
    static constexpr float kSpacing = 20;

    DistantTraffic() {
        shippedCarsOnFlatGround();
        centre = &scene.createObject("Spawn Centre");
        centre->addComponent<TriggerCreateCarTraffic>();
        centre->transform().setPosition({-300, 0, 0});
    }

    // Points in driving order, each the next of the one before, the last leading back to the first.
    void points(const std::vector<engine::Vector3>& at) {
        std::vector<TargetSystemTraffic*> made;
        for (std::size_t i = 0; i < at.size(); ++i) made.push_back(&point("Point " + std::to_string(i), at[i]));
        for (std::size_t i = 0; i < at.size(); ++i) made[i]->Target1 = &made[(i + 1) % at.size()]->object();
        first = &made.front()->object();
    }
    // North along x = 0 from z = 20 to 200, a point every 20 m.
    void road() {
        std::vector<engine::Vector3> at;
        for (int i = 1; i <= 10; ++i) at.push_back({0, 0, kSpacing * i});
        points(at);
    }
    // That road and back south along x = 40.
    void loop() {
        std::vector<engine::Vector3> at;
        for (int i = 1; i <= 10; ++i) at.push_back({0, 0, kSpacing * i});
        for (int i = 10; i >= 1; --i) at.push_back({40, 0, kSpacing * i});
        points(at);
    }

    AI_CarMove& car(engine::Vector3 at = {0, 0.05f, 0}, const std::string& name = "City Saloon") {
        auto carTemplate = engine::resources().find<engine::ObjectTemplate>(name);
        engine::SceneObject& o = carTemplate->instantiate(scene, at, engine::Quaternion::identity());
        AI_CarMove& c = *o.getComponent<AI_CarMove>();
        c.target = first;
        steps(1);
        c.RandMaxSpeed = c.m_Topspeed = 30;  // mph, 13.4 m/s
        return c;
    }

    engine::Rigidbody& bodyOf(AI_CarMove& c) { return *c.object().getComponent<engine::Rigidbody>(); }

    engine::SceneObject* centre = nullptr;
    engine::SceneObject* first = nullptr;
};

struct DetailCase {
    const char* name;
    engine::Vector3 car;  // the camera stands at the origin looking north (+z), the player beside it
    bool hadFullDetail;
    bool full;
};
void PrintTo(const DetailCase& c, std::ostream* os) { *os << c.name; }

class Detail : public DistantTraffic, public ::testing::WithParamInterface<DetailCase> {};

TEST_P(Detail, NearThePlayerOrSeenUpCloseACarDrivesOnItsWheels) {
    centre->transform().setPosition({0, 0, 0});
    engine::SceneObject& eye = scene.createObject("Camera");
    eye.setTag("MainCamera");
    eye.addComponent<engine::Camera>();
    steps(1);
    const DetailCase& c = GetParam();
    EXPECT_EQ(scene.service<TrafficDetail>().wantsFullDetail(c.car, c.hadFullDetail), c.full);
}

INSTANTIATE_TEST_SUITE_P(
    Cars, Detail,
    ::testing::Values(DetailCase{"beside the player", {0, 0, -60}, false, true},
                      DetailCase{"behind the camera beyond the near distance", {0, 0, -80}, false, false},
                      DetailCase{"just beyond it, in full detail already", {0, 0, -80}, true, true},
                      DetailCase{"beyond it and its margin", {0, 0, -95}, true, false},
                      DetailCase{"in view up close", {20, 0, 140}, false, true},
                      DetailCase{"in view too far", {0, 0, 160}, false, false},
                      DetailCase{"in view too far, in full detail already", {0, 0, 160}, true, true},
                      DetailCase{"beside the view", {140, 0, 20}, false, false}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(DistantTraffic, WithoutASpawnCentreEveryCarDrivesOnItsWheels) {
    scene.destroy(*centre);
    steps(1);
    EXPECT_TRUE(scene.service<TrafficDetail>().wantsFullDetail({0, 0, 5000}, false));
}

// Far from the player a car glides round a loop at its cap, upright on the road, and the points
// still route it; brought near, it drives on its wheels at the speed it had.
TEST_F(DistantTraffic, AFarCarGlidesRoundItsRoadAndNearAgainDrivesOnAtItsSpeed) {
    loop();
    AI_CarMove& c = car();
    steps(1);
    ASSERT_TRUE(c.isGliding());
    EXPECT_TRUE(bodyOf(c).isKinematic);
    int targetChanges = 0;
    engine::SceneObject* last = c.target.get();
    for (int i = 0; i < 40 * 50; ++i) {
        steps(1);
        if (c.target.get() != last) ++targetChanges, last = c.target.get();
        const engine::Vector3 p = c.transform().position();
        ASSERT_NEAR(p.y, 0, 0.05f);
        ASSERT_GT(c.transform().up().y, 0.99f);
        ASSERT_TRUE(p.x > -10 && p.x < 50 && p.z > -10 && p.z < 230) << "at step " << i;
    }
    EXPECT_GE(targetChanges, 20);  // about a point every 1.5 s at 13.4 m/s: round the loop more than once
    while (!(c.transform().position().x < 1 && c.transform().position().z > 80 && c.transform().position().z < 120))
        steps(1);
    const engine::Vector3 before = c.transform().position();
    steps(5);
    const float speed = (c.transform().position().z - before.z) / (5 * kStep);
    EXPECT_NEAR(speed, 30 / 2.2369363f, 0.2f);
    centre->transform().setPosition(c.transform().position());
    steps(1);
    EXPECT_FALSE(c.isGliding());
    EXPECT_FALSE(bodyOf(c).isKinematic);
    steps(1);
    EXPECT_NEAR(bodyOf(c).velocity().z, speed, 1.5f);
    EXPECT_NEAR(bodyOf(c).velocity().x, 0, 0.5f);
}

struct StopperCase {
    const char* name;
    const char* tag;
};
void PrintTo(const StopperCase& c, std::ostream* os) { *os << c.name; }

class GlidingCarStops : public DistantTraffic, public ::testing::WithParamInterface<StopperCase> {};

// The front sensor of a gliding car still meets the walker, the player's car and the rear trigger of
// the car ahead: it stops short of them and drives on once they are gone.
TEST_P(GlidingCarStops, ForWhatItsFrontSensorMeets) {
    road();
    engine::SceneObject* stopper = nullptr;
    if (std::string(GetParam().tag) == "BackTriggerSensor") {
        AI_CarMove& parked = car({0, 0.05f, 40});
        parked.setEnabled(false);  // left by the player: parked, its rear trigger on its own layer
        for (const auto& wheel : parked.m_WheelColliders) wheel->brakeTorque = 1e5f;
        stopper = &parked.object();
    } else {
        stopper = &scene.createObject("Stopper");
        stopper->setTag(GetParam().tag);
        stopper->transform().setPosition({0, 1, 40});
        stopper->addComponent<engine::BoxCollider>().size = {1, 2, 1};
    }
    AI_CarMove& c = car();
    seconds(8);
    ASSERT_TRUE(c.isGliding());
    EXPECT_TRUE(c.IsStop);
    const float stoppedAt = c.transform().position().z;
    EXPECT_GT(stoppedAt, 20);
    EXPECT_LT(stoppedAt, 40 - 4);
    seconds(1);
    EXPECT_NEAR(c.transform().position().z, stoppedAt, 0.05f);
    scene.destroy(*stopper);
    seconds(3);
    EXPECT_FALSE(c.IsStop);
    EXPECT_GT(c.transform().position().z, stoppedAt + 5);
}

INSTANTIATE_TEST_SUITE_P(Stoppers, GlidingCarStops,
                         ::testing::Values(StopperCase{"walker", "PlayerCharacter"}, StopperCase{"player_car", "Player"},
                                           StopperCase{"car_ahead", "BackTriggerSensor"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DistantTraffic, ATakenOverCarIsBackOnItsWheels) {
    road();
    AI_CarMove& c = car();
    steps(2);
    ASSERT_TRUE(c.isGliding());
    c.setEnabled(false);
    steps(1);
    EXPECT_FALSE(c.isGliding());
    EXPECT_FALSE(bodyOf(c).isKinematic);
}

// The cars' trigger volumes lie on their own layer, which never meets the town's (the ground and
// traffic points they would overlap all the time) but meets the cars, the walker and itself.
TEST_F(DistantTraffic, TheCarsTriggerVolumesMeetCarsAndTheWalkerButNotTheTown) {
    AI_CarMove& c = car();
    const std::optional<int> sensors = engine::layerFromName("Traffic Sensor");
    const std::optional<int> town = engine::layerFromName("Town");
    ASSERT_TRUE(sensors && town);
    for (const char* name : {"TriggerSensor", "TriggerToCar", "BackTriggerSensor"})
        EXPECT_EQ(c.object().findChild(name)->layer(), *sensors) << name;
    EXPECT_EQ(c.object().layer(), 0);
    EXPECT_FALSE(engine::layersCollide(*sensors, *town));
    EXPECT_TRUE(engine::layersCollide(*sensors, *sensors));
    EXPECT_TRUE(engine::layersCollide(*sensors, 0));
    EXPECT_TRUE(engine::layersCollide(*town, 0));
}

}  // namespace
}  // namespace traffictest

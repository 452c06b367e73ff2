// What a traffic point does to a car that drives into it: the next point and speed cap, forks,
// route ends and points without a next point.
#include <set>

#include "TrafficFixture.h"
#include "engine/physics/Collider.h"

namespace traffictest {
namespace {

// Drives cars into traffic points by calling the point's trigger handler with the car's collider,
// so no physics contact is needed. Each row of the table sets up a point and says whether the car
// is deleted or sent on, and at what share of its cruising speed. The other tests follow a car
// through several points, repeat a fork's random choice, and check which objects a point leaves
// alone. The last one times how long a point stays blocked after a spawn.
struct RouteCase {
    const char* name;
    bool hasTarget1, hasTarget2, fork, finish;
    bool deleted;
    float speedShare;  // of the cruising speed, when routed on
};

class Routing : public TrafficFixture, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(Routing, RoutesOrDeletesTheEnteringCar) {
    const RouteCase& c = GetParam();
    TargetSystemTraffic& p = point("P", {0, 0, 0});
    TargetSystemTraffic& next1 = point("Next 1", {0, 0, 30});
    TargetSystemTraffic& next2 = point("Next 2", {30, 0, 0});
    if (c.hasTarget1) p.Target1 = &next1.object();
    if (c.hasTarget2) p.Target2 = &next2.object();
    p.IsDubleTarget = c.fork;
    p.FinishTarget = c.finish;
    AI_CarMove& car = parkedCar({100, 0, 0});
    // The two speeds differ so that the result shows which one was used: a plain point sets the
    // cap back to 30, while a fork divides the current cap, 27 / 3 = 9.
    car.RandMaxSpeed = 30;
    car.m_Topspeed = 27;
    p.onTriggerEnter(*car.object().getComponent<engine::Collider>());
    EXPECT_EQ(car.object().isPendingDestroy(), c.deleted);
    // A deleted car has no route left to check, which is why the speed share in those rows is 0
    // and is not read.
    if (c.deleted) return;
    EXPECT_FLOAT_EQ(car.m_Topspeed, c.fork ? 27 * c.speedShare : 30 * c.speedShare);
    if (c.fork) EXPECT_TRUE(car.target == &next1.object() || car.target == &next2.object());
    else EXPECT_EQ(car.target.get(), &next1.object());
}

// A finish point deletes the car even when it has both next points, and a fork needs both of them:
// with the first alone it deletes the car too.
INSTANTIATE_TEST_SUITE_P(
    Points, Routing,
    ::testing::Values(RouteCase{"Plain", true, false, false, false, false, 1},
                      RouteCase{"Fork", true, true, true, false, false, 1.0f / 3},
                      RouteCase{"FinishWithTargets", true, true, false, true, true, 0},
                      RouteCase{"NoNextPoint", false, false, false, false, true, 0},
                      RouteCase{"ForkWithoutSecondPoint", true, false, true, false, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Routing, TwoForksInARowDivideTheSpeedByNineUntilAPlainPoint) {
    TargetSystemTraffic& plain = point("Plain", {0, 0, 60});
    TargetSystemTraffic& fork2 = point("Fork 2", {0, 0, 30});
    TargetSystemTraffic& fork1 = point("Fork 1", {0, 0, 0});
    for (TargetSystemTraffic* fork : {&fork1, &fork2}) {
        fork->IsDubleTarget = true;
        // Both branches lead to the same point, so the random choice cannot change the path.
        fork->Target1 = fork->Target2 = fork == &fork1 ? &fork2.object() : &plain.object();
    }
    // The plain point needs a next point as well, since a point without one deletes the car.
    plain.Target1 = &fork1.object();
    AI_CarMove& car = parkedCar({100, 0, 0});
    car.RandMaxSpeed = car.m_Topspeed = 36;
    engine::Collider& body = *car.object().getComponent<engine::Collider>();
    fork1.onTriggerEnter(body);
    fork2.onTriggerEnter(body);
    // Each fork divides the cap that the one before it left: 36 / 3 = 12, then 12 / 3 = 4. The
    // plain point then restores the full 36 from RandMaxSpeed.
    EXPECT_FLOAT_EQ(car.m_Topspeed, 4);
    plain.onTriggerEnter(body);
    EXPECT_FLOAT_EQ(car.m_Topspeed, 36);
}

TEST_F(Routing, AForkSendsCarsBothWays) {
    TargetSystemTraffic& fork = point("Fork", {0, 0, 0});
    TargetSystemTraffic& left = point("Left", {-30, 0, 0});
    TargetSystemTraffic& right = point("Right", {30, 0, 0});
    fork.IsDubleTarget = true;
    fork.Target1 = &left.object();
    fork.Target2 = &right.object();
    std::set<engine::SceneObject*> chosen;
    // The choice is random, so many cars are sent through: if both ways are equally likely, 40
    // cars all taking the same one is practically impossible.
    for (int i = 0; i < 40; ++i) {
        AI_CarMove& car = parkedCar({100, 0, 0});
        fork.onTriggerEnter(*car.object().getComponent<engine::Collider>());
        chosen.insert(car.target.get());
    }
    EXPECT_EQ(chosen, (std::set<engine::SceneObject*>{&left.object(), &right.object()}));
}

// Only traffic cars are routed: the player's car and a taken-over city car pass through.
TEST_F(Routing, OtherTagsPassThrough) {
    TargetSystemTraffic& end = point("End", {0, 0, 0});
    // A finish point would delete a traffic car, so a car that survives it shows that its tag kept
    // it from being handled.
    end.FinishTarget = true;
    for (const char* tag : {"Player", "OtherCityCar", "PlayerCharacter"}) {
        AI_CarMove& car = parkedCar({100, 0, 0}, tag);
        end.onTriggerEnter(*car.object().getComponent<engine::Collider>());
        EXPECT_FALSE(car.object().isPendingDestroy()) << tag;
    }
}

// A car of the older driver reaching a plain point is left alone.
TEST_F(Routing, ACarWithoutTheTrafficDriverIsIgnored) {
    TargetSystemTraffic& p = point("P", {0, 0, 0});
    p.Target1 = &point("Next", {0, 0, 30}).object();
    engine::SceneObject& car = scene.createObject("Old Car");
    car.setTag("CarTraffic");
    auto& body = car.addComponent<engine::BoxCollider>();
    p.onTriggerEnter(body);
    EXPECT_FALSE(car.isPendingDestroy());
}

TEST_F(Routing, ASpawnBlockEndsAfterFourSeconds) {
    TargetSystemTraffic& p = point("P", {0, 0, 0});
    p.IsCreateCar = true;
    // This call starts the countdown. The flag must outlast 3.9 seconds and be cleared by 4.1.
    p.InvoleIsCreateFalse();
    seconds(3.9f);
    EXPECT_TRUE(p.IsCreateCar);
    seconds(0.2f);
    EXPECT_FALSE(p.IsCreateCar);
}

}  // namespace
}  // namespace traffictest

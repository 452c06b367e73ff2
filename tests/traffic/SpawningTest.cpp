// Where and how many traffic cars appear and disappear: the ring tick around the spawn centre, the
// opening population, the spawn pose, the clean-up area and the body colours.
#include <algorithm>
#include <set>

#include "TrafficFixture.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/traffic/ChangeMaterialCityCar.h"
#include "game/traffic/ColiderCreateCar.h"
#include "game/traffic/CreateCarByList.h"
#include "game/traffic/TriggerCreateCarTraffic.h"

namespace traffictest {
namespace {

// Checks where traffic cars appear and when they go. The fixture puts a spawner and its child tick
// on a centre object; the tests lay out points, start the tick once and then mostly call it by
// hand instead of waiting for its schedule. Spawning is random and marks the point as used, so
// tests repeat ticks and clear cars and marks between rounds. Further tests cover the opening
// population made from a list of points, the clean-up around a capsule, and the choice of body
// colours.
class Spawning : public TrafficFixture {
protected:
    Spawning() {
        engine::SceneObject& centre = scene.createObject("Traffic Spawn Centre");
        spawner = &centre.addComponent<TriggerCreateCarTraffic>();
        spawner->CarTraffic.emplace_back(kStandInCar);
        tick = &scene.createObject("Tick", &centre).addComponent<ColiderCreateCar>();
    }

    // Points along +X at these distances from the centre, each leading to a point far away.
    std::vector<TargetSystemTraffic*> pointsAt(std::initializer_list<float> distances) {
        std::vector<TargetSystemTraffic*> made;
        for (float d : distances) {
            TargetSystemTraffic& p = point("P" + std::to_string(d), {d, 0, 0});
            // At 1000 units along Z the next point is far outside the spawn ring, so it cannot
            // produce a car of its own.
            p.Target1 = &point("After " + std::to_string(d), {d, 0, 1000}).object();
            made.push_back(&p);
        }
        return made;
    }

    // Create the points before calling this, or the tick will not know them.
    void startTick() {
        steps(1);  // the tick takes the traffic points at its start
    }

    // A destroyed car can still be found until a step has run, so cars waiting for removal are
    // left out of the count.
    std::vector<engine::SceneObject*> cars() const {
        std::vector<engine::SceneObject*> out;
        for (auto* o : scene.findAllWithTag("CarTraffic"))
            if (!o->isPendingDestroy()) out.push_back(o);
        return out;
    }

    // The step completes the removal of the cars. The points are then freed by hand, which saves
    // waiting four seconds for each block to end.
    void removeCarsAndFreePoints() {
        for (auto* car : cars()) scene.destroy(*car);
        steps(1);
        for (auto* p : scene.findComponents<TargetSystemTraffic>()) p->IsCreateSetFalse();
    }

    TriggerCreateCarTraffic* spawner = nullptr;
    ColiderCreateCar* tick = nullptr;
};

TEST_F(Spawning, OnlyPointsStrictlyInsideTheRingSpawn) {
    // The ring runs from 170 to 270 with both ends excluded, so of these six only 170.5 and 269.5
    // may spawn. Both are exact as floats, which lets the set be compared without a tolerance.
    pointsAt({169.9f, 170, 170.5f, 269.5f, 270, 270.1f});
    tick->MaxCarCreated = 100;
    startTick();
    std::set<float> spawnedAt;
    // A single tick may pass over a valid point by chance; 30 rounds give each one plenty of
    // opportunities.
    for (int round = 0; round < 30; ++round) {
        tick->CreateCarByTime();
        for (auto* car : cars()) spawnedAt.insert(car->transform().position().x);
        removeCarsAndFreePoints();
    }
    EXPECT_EQ(spawnedAt, (std::set<float>{170.5f, 269.5f}));
}

struct CullCase {
    float distance;
    bool kept;
};

class Culling : public Spawning, public ::testing::WithParamInterface<CullCase> {};

TEST_P(Culling, CarsBeyond275AreDeletedOnTheTick) {
    startTick();
    AI_CarMove& car = parkedCar({0, 0, GetParam().distance});
    tick->CreateCarByTime();
    EXPECT_EQ(!car.object().isPendingDestroy(), GetParam().kept);
}

// The limit itself is still kept: a car at exactly 275 stays, one at 275.01 goes.
INSTANTIATE_TEST_SUITE_P(Distances, Culling,
                         ::testing::Values(CullCase{100, true}, CullCase{275, true}, CullCase{275.01f, false},
                                           CullCase{600, false}));

TEST_F(Spawning, NoCarIsCreatedAtTheCarLimit) {
    pointsAt({200, 210, 220, 230, 240});
    // The limit is left at its default, and these two cars are expected to fill it. The five
    // points are all inside the ring, so the limit alone holds back a third car.
    parkedCar({0, 0, 10});
    parkedCar({0, 0, 20});
    startTick();
    for (int i = 0; i < 10; ++i) tick->CreateCarByTime();
    EXPECT_EQ(cars().size(), 2u);
}

// The limit counts the cars spawned earlier in the tick; the cars it culls no longer count.
TEST_F(Spawning, TheLimitCountsCarsOfTheSameTick) {
    // With 16 points in the ring, one tick has enough chances to reach the limit of 3 despite the
    // random choice.
    pointsAt({180, 185, 190, 195, 200, 205, 210, 215, 220, 225, 230, 235, 240, 245, 250, 255});
    tick->MaxCarCreated = 3;
    startTick();
    tick->CreateCarByTime();
    EXPECT_EQ(cars().size(), 3u);
    removeCarsAndFreePoints();
    // Both cars are beyond 275 and are culled in the coming tick. If they still counted, the limit
    // of 2 would be full and no car would be left; instead two new ones take their place.
    parkedCar({0, 0, 500});
    parkedCar({0, 0, 600});
    tick->MaxCarCreated = 2;
    tick->CreateCarByTime();
    EXPECT_EQ(cars().size(), 2u);
}

TEST_F(Spawning, APointSpawnsOneCarPerTickAndIsFreeAgainByTheNextTick) {
    TargetSystemTraffic& p = *pointsAt({200})[0];
    tick->MaxCarCreated = 100;
    // Starting just after the scheduled tick at 7 seconds keeps the next one, at 14, out of the
    // way: the last check comes at about 11 seconds, when only the point's own timer has run.
    seconds(7.01f);  // the first scheduled tick
    while (cars().empty()) {
        p.IsCreateSetFalse();
        tick->CreateCarByTime();
    }
    EXPECT_TRUE(p.IsCreateCar);
    // No time passes between these ticks, so the point stays blocked and must not spawn a second
    // car.
    for (int i = 0; i < 10; ++i) tick->CreateCarByTime();
    EXPECT_EQ(cars().size(), 1u);
    seconds(4.05f);
    EXPECT_FALSE(p.IsCreateCar);
}

TEST_F(Spawning, TheTickRunsEverySevenSecondsAroundTheCentre) {
    pointsAt({200});
    scene.find("Traffic Spawn Centre")->transform().setPosition({0, 0, 0});
    engine::Ref<engine::SceneObject> far = &parkedCar({0, 0, 300}).object();
    seconds(6.9f);
    EXPECT_FALSE(far->isPendingDestroy());
    seconds(0.2f);
    // The reference turns empty once the culled car is really gone, so it is tested without being
    // followed.
    EXPECT_FALSE(far);
}

TEST_F(Spawning, ACarFacesTheNextPointOrAtAForkKeepsItsFirstTurn) {
    TargetSystemTraffic& plain = point("Plain", {200, 0, 0});
    plain.Target1 = &point("North", {200, 0, 400}).object();
    TargetSystemTraffic& fork = point("Fork", {0, 0, 200});
    fork.transform().setRotation(engine::Quaternion::euler(0, 40, 0));
    fork.IsDubleTarget = true;
    fork.Target1 = fork.Target2 = &plain.object();
    tick->MaxCarCreated = 100;
    startTick();
    // Both points must have a car from the same tick, so any smaller result is cleared away and
    // the tick repeated.
    while (cars().size() < 2) {
        removeCarsAndFreePoints();
        tick->CreateCarByTime();
    }
    for (auto* car : cars()) {
        const bool atFork = car->transform().position().z > 100;
        const float yaw = car->transform().eulerAngles().y;
        // The y here is a component of the quaternion, not an angle. For a fork turned by 40
        // degrees it is sin(20°), about 0.34, so the expected yaw is about 135.34.
        const float expected = atFork ? 135 + fork.transform().rotation().y : 0;
        // The difference is taken as an angle, so a yaw of 359.999 counts as close to 0.
        EXPECT_NEAR(engine::deltaAngle(yaw, expected), 0, 0.01f) << (atFork ? "fork" : "plain");
        // A new car's first target is the point it stands on, not the one after it.
        EXPECT_EQ(car->getComponent<AI_CarMove>()->target.get(), atFork ? &fork.object() : &plain.object());
    }
}

TEST_F(Spawning, TheOpeningPopulationTakesEveryFifthChild) {
    engine::SceneObject& list = scene.createObject("Traffic Points");
    for (int i = 0; i < 12; ++i) point("Child " + std::to_string(i), {0, 0, i * 10.0f}, &list);
    list.addComponent<CreateCarByList>().CarTraffic.emplace_back(kStandInCar);
    steps(3);
    std::vector<float> at;
    for (auto* car : cars()) at.push_back(car->transform().position().z);
    std::sort(at.begin(), at.end());
    // Children 0, 5 and 10 of the twelve are used, and they lie at 0, 50 and 100.
    EXPECT_EQ(at, (std::vector<float>{0, 50, 100}));
}

// No car appears on the player's car or on the walker, nor beyond the cull distance.
TEST_F(Spawning, TheOpeningPopulationKeepsClearOfThePlayer) {
    engine::SceneObject& list = scene.createObject("Traffic Points");
    for (int i = 0; i < 16; ++i) point("Child " + std::to_string(i), {0, 0, i * 10.0f}, &list);
    // Of the fifth children, 0 lies on the player, 15 at 150 on the walker and 20 out here at
    // 1000. That leaves 5 and 10, at 50 and 100.
    for (int i = 16; i < 21; ++i) point("Child " + std::to_string(i), {0, 0, 1000}, &list);
    scene.createObject("Player").setTag("Player");
    scene.createObject("Walker").setTag("PlayerCharacter");
    scene.find("Walker")->transform().setPosition({0, 0, 150});
    list.addComponent<CreateCarByList>().CarTraffic.emplace_back(kStandInCar);
    steps(1);
    std::vector<float> at;
    for (auto* car : cars()) at.push_back(car->transform().position().z);
    std::sort(at.begin(), at.end());
    EXPECT_EQ(at, (std::vector<float>{50, 100}));
}

TEST_F(Spawning, TheCleanUpDeletesCarsOutsideTheCapsuleBoxAndTheCountCountsThem) {
    auto& capsule = scene.find("Traffic Spawn Centre")->addComponent<engine::CapsuleCollider>();
    // The capsule only supplies measurements, and disabling it keeps it from colliding with the
    // cars.
    capsule.setEnabled(false);
    capsule.radius = 10;
    capsule.height = 40;
    spawner->CapsuleCollider = &capsule;
    // Radius 10 and height 40 give a box of 10 to each side and 20 up and down. This car is about
    // 12.7 from the axis, outside the round capsule but inside the box, so it stays; 11 to the
    // side or 21 up is outside.
    AI_CarMove& inside = parkedCar({9, 15, -9});
    AI_CarMove& outside = parkedCar({11, 0, 0});
    AI_CarMove& above = parkedCar({0, 21, 0});
    // The count is taken before the clean-up and covers all three cars, wherever they stand.
    spawner->TedadCarTraffic();
    EXPECT_EQ(spawner->TedadCarObj, 3);
    spawner->DeleteCarTrafficObjects();
    EXPECT_FALSE(inside.object().isPendingDestroy());
    EXPECT_TRUE(outside.object().isPendingDestroy());
    EXPECT_TRUE(above.object().isPendingDestroy());
}

TEST_F(Spawning, ABodyTakesOneColourOfItsList) {
    std::set<std::string> seen;
    for (int i = 0; i < 30; ++i) {
        engine::SceneObject& body = scene.createObject("Body");
        body.addComponent<engine::MeshRenderer>().materials.emplace_back("Authored");
        body.addComponent<ChangeMaterialCityCar>().materials = {engine::Resource<engine::Material>("Red"),
                                                                engine::Resource<engine::Material>("Blue")};
        steps(1);
        seen.insert(body.getComponent<engine::MeshRenderer>()->materials[0].name());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Red", "Blue"}));
    // With an empty list there is nothing to choose from, and the body must keep the material it
    // was given.
    engine::SceneObject& plain = scene.createObject("Plain");
    plain.addComponent<engine::MeshRenderer>().materials.emplace_back("Authored");
    plain.addComponent<ChangeMaterialCityCar>();
    steps(1);
    EXPECT_EQ(plain.getComponent<engine::MeshRenderer>()->materials[0].name(), "Authored");
}

}  // namespace
}  // namespace traffictest

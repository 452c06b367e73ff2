// The two sensors of a traffic car: what stops it, what it hoots at, queueing at the leader's cap,
// and when it drives on.
#include "TrafficFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "game/traffic/TriggerSensorTraffic.h"
#include "game/traffic/TriggerToCar.h"

namespace traffictest {
namespace {

// Tests how a traffic car's front and door sensors hold it and let it go. The fixture builds a
// moving car with both sensors as trigger children, and the tests then report contacts to the
// sensors by calling their enter, stay and exit handlers. The sensors act on the shared driver and
// body: a hold sets the driver's stop flag and zeroes the motion, and the car drives on once both
// sensors are clear. Releases are checked after at least one step, not straight after the exit
// call.
class Sensors : public TrafficFixture {
protected:
    Sensors() {
        engine::SceneObject& root = scene.createObject("Traffic Car");
        root.setTag("CarTraffic");
        body = &root.addComponent<engine::Rigidbody>();
        body->useGravity = false;
        root.addComponent<engine::BoxCollider>().size = {1.8f, 1.4f, 4};
        driver = &root.addComponent<AI_CarMove>();
        engine::SceneObject& front = scene.createObject("TriggerSensor", &root);
        front.addComponent<engine::BoxCollider>().isTrigger = true;
        horn = &front.addComponent<engine::AudioSource>();
        horn->clip = engine::Resource<engine::AudioClip>("Horn");
        frontSensor = &front.addComponent<TriggerSensorTraffic>();
        frontSensor->BooqSound = horn;
        engine::SceneObject& door = scene.createObject("TriggerToCar", &root);
        door.setTag("TriggerToCar");
        door.addComponent<engine::BoxCollider>().isTrigger = true;
        doorSensor = &door.addComponent<TriggerToCar>();
        // High above the origin the car touches nothing else the tests create, so the contacts
        // come from the direct calls alone.
        root.transform().setPosition({0, 50, 0});
        steps(1);
        // These values are set after the step, so nothing that runs during it can change them. The
        // motion is not zero, so that a sudden stop can be told from a car that never moved.
        driver->m_Topspeed = 30;
        body->setVelocity({0, 0, 10});
        body->setAngularVelocity({0, 20, 0});
    }

    // Something far away that the sensors are told about directly; `solidOnChild` puts a solid
    // collider on a child, as the player's car has it.
    engine::Collider& other(const std::string& tag, bool solidOnChild = false, bool trigger = false) {
        engine::SceneObject& o = scene.createObject(tag + " thing");
        o.transform().setPosition({500, 0, 500});
        o.setTag(tag);
        if (!solidOnChild) {
            auto& c = o.addComponent<engine::BoxCollider>();
            c.isTrigger = trigger;
            steps(1);
            return c;
        }
        // The tag sits on the object with the body, while the collider's own object is tagged "Car
        // Collider". A sensor that read only the collider's tag would miss the player's car.
        o.addComponent<engine::Rigidbody>().useGravity = false;
        engine::SceneObject& child = scene.createObject("Car Collider", &o);
        child.setTag("Car Collider");
        auto& c = child.addComponent<engine::BoxCollider>();
        c.isTrigger = trigger;
        steps(1);  // the collider joins its body in the next physics step
        return c;
    }

    // The rear trigger of another traffic car with this speed cap.
    engine::Collider& rearOf(float cap, const std::string& carTag = "CarTraffic") {
        // The cap belongs to the leader's driver on the parent object, so a sensor that touches
        // the rear trigger has to go up from it to find the cap.
        AI_CarMove& leader = parkedCar({500, 0, 0}, carTag);
        leader.m_Topspeed = cap;
        engine::SceneObject& rear = scene.createObject("BackTriggerSensor", &leader.object());
        rear.setTag("BackTriggerSensor");
        auto& c = rear.addComponent<engine::BoxCollider>();
        c.isTrigger = true;
        return c;
    }

    // The comparison with zero is exact on purpose: a hold must clear both velocities at once, and
    // a car that is merely braking does not count.
    bool stoppedDead() const { return body->velocity() == engine::Vector3{} && body->angularVelocity() == engine::Vector3{}; }

    engine::Rigidbody* body = nullptr;
    AI_CarMove* driver = nullptr;
    engine::AudioSource* horn = nullptr;
    TriggerSensorTraffic* frontSensor = nullptr;
    TriggerToCar* doorSensor = nullptr;
};

// One contact for the front sensor. The tag and the two flags after it describe the thing in front
// as other() builds it, and the last two say whether the car must stop and sound its horn.
struct FrontCase {
    const char* name;
    const char* tag;
    bool solidOnChild, trigger;
    bool stops, hoots;
};

class FrontSensor : public Sensors, public ::testing::WithParamInterface<FrontCase> {};

TEST_P(FrontSensor, StopsForWhatItShouldAndHootsAtTheWalker) {
    const FrontCase& c = GetParam();
    frontSensor->onTriggerEnter(other(c.tag, c.solidOnChild, c.trigger));
    EXPECT_EQ(driver->IsStop, c.stops);
    EXPECT_EQ(frontSensor->SensorIsTag, c.stops);
    EXPECT_EQ(stoppedDead(), c.stops);
    EXPECT_EQ(horn->isPlaying(), c.hoots);
    // None of these contacts may touch the speed cap; only the rear trigger of a traffic car
    // lowers it.
    EXPECT_FLOAT_EQ(driver->m_Topspeed, 30);
}

// The player's car counts through its solid collider but not through a trigger of its own. The
// body of another traffic car does not stop this one either, as queueing works through the
// leader's rear trigger.
INSTANTIATE_TEST_SUITE_P(
    Contacts, FrontSensor,
    ::testing::Values(FrontCase{"Walker", "PlayerCharacter", false, false, true, true},
                      FrontCase{"PlayerCar", "Player", true, false, true, false},
                      FrontCase{"PlayerCarsOwnTrigger", "Player", true, true, false, false},
                      FrontCase{"TrafficCarBody", "CarTraffic", false, false, false, false},
                      FrontCase{"Untagged", "Untagged", false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sensors, BehindASlowerTrafficCarItStopsAndTakesTheLeadersCap) {
    engine::Collider& rear = rearOf(12);
    frontSensor->onTriggerEnter(rear);
    EXPECT_TRUE(driver->IsStop);
    EXPECT_TRUE(stoppedDead());
    EXPECT_FLOAT_EQ(driver->m_Topspeed, 12);
    EXPECT_FALSE(horn->isPlaying());
    // Leaving the rear trigger ends the hold but does not give back the old cap, so the car goes
    // on at the leader's 12 and not at its own 30.
    frontSensor->onTriggerExit(rear);
    steps(1);
    EXPECT_FALSE(driver->IsStop);
    EXPECT_FLOAT_EQ(driver->m_Topspeed, 12);
}

TEST_F(Sensors, ARearTriggerOfACarThatIsNoLongerTrafficStopsButLeavesTheCap) {
    // The leader still has a driver with a cap of 12, and only its tag differs. The cap is
    // therefore taken by tag, while the stop happens either way.
    frontSensor->onTriggerEnter(rearOf(12, "OtherCityCar"));
    EXPECT_TRUE(driver->IsStop);
    EXPECT_FLOAT_EQ(driver->m_Topspeed, 30);
}

TEST_F(Sensors, TheHornSoundsOncePerEntryAndNeverFromACarTheDriverLeft) {
    engine::Collider& walker = other("PlayerCharacter");
    frontSensor->onTriggerEnter(walker);
    EXPECT_TRUE(horn->isPlaying());
    // The horn is silenced by hand before each further contact, so that isPlaying() shows whether
    // that contact started it again.
    horn->Stop();
    frontSensor->onTriggerStay(walker);
    EXPECT_FALSE(horn->isPlaying());
    frontSensor->onTriggerExit(walker);
    frontSensor->onTriggerEnter(walker);
    EXPECT_TRUE(horn->isPlaying());
    horn->Stop();
    frontSensor->onTriggerExit(walker);
    // A disabled driver stands for a car that the player has taken over.
    driver->setEnabled(false);
    frontSensor->onTriggerEnter(walker);
    EXPECT_FALSE(horn->isPlaying());
}

// With two things in front, the car waits until both have gone.
TEST_F(Sensors, TheCarWaitsUntilEverythingInFrontHasLeft) {
    engine::Collider& walker = other("PlayerCharacter");
    engine::Collider& playerCar = other("Player", true);
    // The first to arrive is also the first to leave. A sensor that kept a single flag and cleared
    // it on every exit would let the car go while the walker is still there.
    frontSensor->onTriggerEnter(playerCar);
    frontSensor->onTriggerEnter(walker);
    frontSensor->onTriggerExit(playerCar);
    steps(1);
    EXPECT_TRUE(frontSensor->SensorIsTag);
    EXPECT_TRUE(driver->IsStop);
    frontSensor->onTriggerExit(walker);
    steps(1);
    EXPECT_FALSE(frontSensor->SensorIsTag);
    EXPECT_FALSE(driver->IsStop);
}

TEST_F(Sensors, SomethingDestroyedInFrontNoLongerHoldsTheCar) {
    engine::Collider& walker = other("PlayerCharacter");
    frontSensor->onTriggerEnter(walker);
    // The test sends no exit for the destroyed walker, so the sensor has to notice by itself that
    // the collider is gone.
    scene.destroy(walker.object());
    steps(2);
    EXPECT_FALSE(driver->IsStop);
}

TEST_F(Sensors, ThePedestrianSensorHoldsTheCarForTheWalkerAlone) {
    doorSensor->onTriggerEnter(other("Player", true));
    EXPECT_FALSE(driver->IsStop);
    engine::Collider& walker = other("PlayerCharacter");
    doorSensor->onTriggerEnter(walker);
    EXPECT_TRUE(driver->IsStop);
    EXPECT_TRUE(doorSensor->ToCarsTag);
    EXPECT_TRUE(stoppedDead());
    EXPECT_FALSE(horn->isPlaying());
    // The hold has to last through further steps without new contacts, not just through the step
    // of the entry.
    steps(3);
    EXPECT_TRUE(driver->IsStop);
    doorSensor->onTriggerExit(walker);
    steps(1);
    EXPECT_FALSE(doorSensor->ToCarsTag);
    EXPECT_FALSE(driver->IsStop);
}

// Either sensor keeps the car held while the other is clear.
TEST_F(Sensors, BothSensorsMustBeClearToDriveOn) {
    engine::Collider& walker = other("PlayerCharacter");
    engine::Collider& playerCar = other("Player", true);
    doorSensor->onTriggerEnter(walker);
    frontSensor->onTriggerEnter(playerCar);
    // The front sensor is clear again here, but its release must not override the hold of the door
    // sensor.
    frontSensor->onTriggerExit(playerCar);
    steps(1);
    EXPECT_TRUE(driver->IsStop);
    doorSensor->onTriggerExit(walker);
    steps(1);
    EXPECT_FALSE(driver->IsStop);
}

// Switched off while the player drives the car, the front sensor forgets what it held.
TEST_F(Sensors, ASwitchedOffFrontSensorHoldsNothing) {
    frontSensor->onTriggerEnter(other("Player", true));
    // No exit is reported for the player's car, so switching the object off and on must itself
    // empty what the sensor remembers.
    frontSensor->object().setActive(false);
    frontSensor->object().setActive(true);
    steps(1);
    EXPECT_FALSE(frontSensor->SensorIsTag);
    EXPECT_FALSE(driver->IsStop);
}

}  // namespace
}  // namespace traffictest

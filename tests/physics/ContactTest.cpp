/*
 * Drops, moves and removes bodies against trigger volumes and a ground plane, then checks which
 * callbacks each side got. A ContactLog component turns the callbacks of its object into strings,
 * so a test steps the world and compares the list with the expected history. volume() and ball()
 * build the usual pair and leave their logs in two fixture pointers, which the checks read
 * afterwards. Bodies fall freely at about 9.8 m/s2, and the run times leave them room to pass
 * through or come to rest.
 */
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/Collision.h"

namespace engine::test {
namespace {

// Writes down every trigger and collision callback it gets, as "Enter Other".
class ContactLog : public Component {
public:
    std::vector<std::string> events;
    std::vector<Collision> collisions;
    void onTriggerEnter(Collider& other) override { events.push_back("Enter " + other.object().name()); }
    void onTriggerStay(Collider& other) override {
        // Stay comes again while an overlap lasts, so a repeat of the last entry is dropped and
        // the list does not depend on the number of steps. Just the last entry is compared: Stay
        // A, Stay B, Stay A is kept as three.
        if (events.empty() || events.back() != "Stay " + other.object().name())
            events.push_back("Stay " + other.object().name());
    }
    void onTriggerExit(Collider& other) override { events.push_back("Exit " + other.object().name()); }
    void onCollisionEnter(const Collision& collision) override {
        events.push_back("Hit " + collision.object().name());
        collisions.push_back(collision);
    }
};

class ContactTest : public PhysicsFixture {
protected:
    // A trigger box around the origin and a ball that falls through it.
    SceneObject& volume() {
        // The box spans -2 to 2 in x and z, and -0.5 to 0.5 in y.
        SceneObject& o = staticBox("Volume", {0, 0, 0}, {4, 1, 4});
        o.getComponent<BoxCollider>()->isTrigger = true;
        volumeLog = &o.addComponent<ContactLog>();
        return o;
    }
    Rigidbody& ball(Vector3 position) {
        Rigidbody& body = dynamicBody<SphereCollider>("Ball", position);
        ballLog = &body.object().addComponent<ContactLog>();
        return body;
    }
    // Both pointers are null until volume() and ball() run, and a second call makes them point at
    // the newer log.
    ContactLog* volumeLog = nullptr;
    ContactLog* ballLog = nullptr;
};

TEST_F(ContactTest, TriggerReportsEnterStayExitToBothSides) {
    volume();
    ball({0, 3, 0});
    // The ball's centre reaches the origin after about sqrt(2 * 3 / 9.8) = 0.78 s, so 2 s covers
    // the whole passage.
    seconds(2);
    const std::vector<std::string> expectedVolume{"Enter Ball", "Stay Ball", "Exit Ball"};
    const std::vector<std::string> expectedBall{"Enter Volume", "Stay Volume", "Exit Volume"};
    EXPECT_EQ(volumeLog->events, expectedVolume);
    EXPECT_EQ(ballLog->events, expectedBall);
}

// A body switched to kinematic, moved by its transform and switched back keeps its colliders in the
// world all along: the volume it stays inside hears of no exit and no second entry, and the body
// moves on with the velocity it is given as it turns dynamic.
TEST_F(ContactTest, TurningKinematicAndBackInsideAVolumeIsNoNewEntry) {
    volume();
    Rigidbody& body = ball({-1, 0, 0});
    body.useGravity = false;
    steps(2);
    body.isKinematic = true;
    // Ten moves of 0.1 m take the ball from x = -1 to 0, inside the volume all the way. Stepping
    // after each move gives a lost overlap the chance to show up as an event.
    for (int i = 0; i < 10; ++i) {
        body.transform().translate({0.1f, 0, 0}, Space::World);
        steps(1);
    }
    EXPECT_NEAR(body.transform().position().x, 0, 1e-4f);
    body.isKinematic = false;
    body.setVelocity({0.5f, 0, 0});
    steps(1);
    EXPECT_NEAR(body.velocity().x, 0.5f, 1e-3f);
    EXPECT_NEAR(body.transform().position().x, 0.5f * kStep, 1e-3f);
    const std::vector<std::string> stayedInside{"Enter Ball", "Stay Ball"};
    EXPECT_EQ(volumeLog->events, stayedInside);
}

TEST_F(ContactTest, TriggerDoesNotStopTheBody) {
    volume();
    Rigidbody& body = ball({0, 3, 0});
    seconds(2);
    EXPECT_LT(body.transform().position().y, -5);
}

TEST_F(ContactTest, DeactivatingInsideTheVolumeReportsAnExit) {
    volume();
    Rigidbody& body = ball({0, 0, 0});
    body.useGravity = false;
    steps(3);
    body.object().setActive(false);
    // No step runs after setActive(false), so the exit has to be reported within that call. The
    // three steps below then show that neither a second exit nor another stay follows.
    EXPECT_EQ(volumeLog->events, (std::vector<std::string>{"Enter Ball", "Stay Ball", "Exit Ball"}));
    steps(3);
    EXPECT_EQ(volumeLog->events.size(), 3u);
}

TEST_F(ContactTest, DestroyingInsideTheVolumeReportsAnExit) {
    volume();
    Rigidbody& body = ball({0, 0, 0});
    body.useGravity = false;
    steps(3);
    scene.destroy(body.object());
    steps(2);
    EXPECT_EQ(volumeLog->events.back(), "Exit Ball");
}

TEST_F(ContactTest, TriggerOnAChildReportsToTheBodyObjectToo) {
    volume();
    SceneObject& car = scene.createObject("Car");
    car.transform().setPosition({0, 3, 0});
    car.addComponent<Rigidbody>();
    ContactLog& carLog = car.addComponent<ContactLog>();
    SceneObject& sensor = scene.createObject("Sensor", &car);
    sensor.addComponent<SphereCollider>().isTrigger = true;
    ContactLog& sensorLog = sensor.addComponent<ContactLog>();
    seconds(1.2f);
    ASSERT_FALSE(sensorLog.events.empty());
    EXPECT_EQ(sensorLog.events.front(), "Enter Volume");
    EXPECT_EQ(carLog.events.front(), "Enter Volume");
    // The volume is told of the collider it met, so it names the child, although the Rigidbody
    // sits on the car.
    EXPECT_EQ(volumeLog->events.front(), "Enter Sensor");
}

TEST_F(ContactTest, TriggerIgnoresItsOwnBody) {
    SceneObject& car = scene.createObject("Car");
    car.addComponent<BoxCollider>();
    Rigidbody& body = car.addComponent<Rigidbody>();
    body.useGravity = false;
    SceneObject& sensor = scene.createObject("Sensor", &car);
    // Both boxes share one centre, so they overlap from the first step and silence can only come
    // from their belonging to one body.
    sensor.addComponent<BoxCollider>().isTrigger = true;
    ContactLog& log = sensor.addComponent<ContactLog>();
    steps(5);
    EXPECT_TRUE(log.events.empty());
}

TEST_F(ContactTest, CollisionReportsBothSidesWithContactsAndSpeed) {
    ContactLog& groundLog = ground().addComponent<ContactLog>();
    ball({0, 5.5f, 0});
    seconds(2);
    ASSERT_EQ(ballLog->collisions.size(), 1u);
    ASSERT_EQ(groundLog.collisions.size(), 1u);
    const Collision& seenByBall = ballLog->collisions.front();
    EXPECT_EQ(seenByBall.object().name(), "Ground");
    EXPECT_EQ(seenByBall.rigidbody, nullptr);
    ASSERT_FALSE(seenByBall.contacts.empty());
    // The normal points towards the object that gets the report: up for the ball, down for the
    // ground.
    EXPECT_NEAR(seenByBall.contacts.front().normal.y, 1, 1e-3f);
    EXPECT_NEAR(seenByBall.contacts.front().point.y, 0, 0.05f);
    // Falling 5 m: about sqrt(2 g h) = 9.9 m/s at impact.
    EXPECT_NEAR(seenByBall.relativeSpeed(), 9.9f, 0.3f);
    EXPECT_GT(seenByBall.relativeVelocity.y, 0);  // the ground comes up at the ball
    const Collision& seenByGround = groundLog.collisions.front();
    EXPECT_EQ(seenByGround.object().name(), "Ball");
    EXPECT_NE(seenByGround.rigidbody, nullptr);
    EXPECT_NEAR(seenByGround.contacts.front().normal.y, -1, 1e-3f);
    EXPECT_NEAR(seenByGround.relativeVelocity.y, -seenByBall.relativeVelocity.y, 1e-4f);
}

TEST_F(ContactTest, RestingContactReportsEnterOnce) {
    ground();
    ball({0, 0.5f, 0});
    seconds(2);
    EXPECT_EQ(ballLog->events, (std::vector<std::string>{"Hit Ground"}));
}

TEST_F(ContactTest, CollisionMatrixLetsLayersPassThrough) {
    SceneObject& floor = ground();
    floor.setLayer(9);
    Rigidbody& body = ball({0, 2, 0});
    body.object().setLayer(8);
    // The rule is set one way round and queried the other way below, since it has to hold for both
    // orders. It outlives the scene, which is why the fixture resets the matrix.
    setLayersCollide(8, 9, false);
    EXPECT_FALSE(layersCollide(9, 8));
    EXPECT_FALSE(collisionMaskOf(8).contains(9));
    EXPECT_TRUE(collisionMaskOf(8).contains(8));
    seconds(2);
    EXPECT_LT(body.transform().position().y, -2);
    EXPECT_TRUE(ballLog->events.empty());
}

TEST_F(ContactTest, FailingCallbackIsLoggedAndOthersStillRun) {
    struct Throwing : Component {
        void onCollisionEnter(const Collision&) override { throw std::runtime_error("boom"); }
    };
    ground();
    Rigidbody& body = dynamicBody<SphereCollider>("Ball", {0, 1, 0});
    // Added ahead of the log on the same object, so if callbacks run in that order the exception
    // comes before the log's turn.
    body.object().addComponent<Throwing>();
    ContactLog& log = body.object().addComponent<ContactLog>();
    LogCapture capture;
    seconds(1);
    EXPECT_TRUE(capture.contains("boom"));
    EXPECT_EQ(log.events, (std::vector<std::string>{"Hit Ground"}));
}

}  // namespace
}  // namespace engine::test

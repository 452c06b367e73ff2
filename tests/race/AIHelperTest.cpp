// The computer driver on a frozen test car in the small race scene: its sensing is set by hand, so
// each rule is seen alone.
#include <gtest/gtest.h>

#include "RaceFixture.h"
#include "game/race/Vel_AIDetection.h"
#include "game/race/Vel_AIHelper.h"
#include "game/vehicle/Vel_CarController.h"

namespace race::test {
namespace {

using engine::Vector3;

// The usual order in a test is to place a robot, let a moment pass, write the hits into sensing,
// let seconds() run the rules and then read the robot's pose or the car's overrides.
class AIHelperTest : public RaceFixture {
protected:
    void SetUp() override {
        race(2, 1);
        toTheStart();
        park(0);
        park(1);
    }

    // A car that cannot move by itself, so that only the driver's own placements and turns move it.
    Vel_AIHelper& robot(Vector3 at, float yawDegrees = 0) {
        auto& car = scene.createObject("Robot");
        car.transform().setPositionAndRotation(at, engine::Quaternion::euler(0, yawDegrees, 0));
        auto& body = car.addComponent<engine::Rigidbody>();
        body.useGravity = false;
        body.constraints = engine::MovementConstraints::all();
        car.addComponent<Vel_CarController>();
        // Tests reach the sensors through this pointer. It follows the robot made last, so a
        // second robot in one test would take it away from the first.
        sensing = &car.addComponent<Vel_AIDetection>();
        auto& ai = car.addComponent<Vel_AIHelper>();
        ai.detection = sensing;
        // Ties the robot to racerInfo[1], the entry that leaveStartLine() changes.
        ai.opponentNumber = 1;
        return ai;
    }
    // nextWP counts from zero, so 1 means that waypoint 1 is behind the car and waypoint 2 comes
    // next.
    void leaveStartLine() { manager->racerInfo[1].nextWP = 1; }
    // Takes the number counted from one, while the Waypoints list counts from zero.
    Vector3 waypoint(int number) { return manager->Waypoints[number - 1]->transform().position(); }
    static float yawOf(const Vel_AIHelper& ai) { return ai.transform().eulerAngles().y; }

    Vel_AIDetection* sensing = nullptr;
};

// The car's position alone must not release the target: it stands beyond waypoint 1 from the
// start, and the target moves on only once the racer's nextWP does.
TEST_F(AIHelperTest, HoldsTheTargetOnTheFirstWaypointUntilItIsPassed) {
    auto& ai = robot({0, 0, 140});  // already beyond waypoint 1
    seconds(1);
    EXPECT_TRUE(ai.targetingZero);
    EXPECT_LT(engine::distance(ai.target->transform().position(), waypoint(1)), 0.01f);
    leaveStartLine();
    seconds(0.1f);
    EXPECT_FALSE(ai.targetingZero);
    EXPECT_GT(engine::distance(ai.target->transform().position(), waypoint(1)), 1.0f);
}

// The clock starts 0.1 s short of the limit and runs for 0.2 s. nextWP is left as it was, so the
// time alone ends the hold.
TEST_F(AIHelperTest, TheHoldEndsThirtySecondsIntoTheRace) {
    auto& ai = robot({0, 0, 50});
    manager->gameTime = 29.9f;
    seconds(0.2f);
    EXPECT_FALSE(ai.targetingZero);
}

TEST_F(AIHelperTest, BacksOffAfterTwoSecondsBlockedAndJumpsToItsTargetAfterSeven) {
    auto& ai = robot({50, 0, 100}, 90);
    seconds(0.1f);
    sensing->sensorHits.forward1Hit = true;
    // Past the two seconds after which the car backs off, but short of the seven after which it is
    // moved, so the overrides are on while the position is unchanged.
    seconds(2.5f);
    const Vel_CarController& car = *ai.carController;
    EXPECT_TRUE(car.overrideAcceleration && car.overrideBrake && car.overrideSteering);
    EXPECT_FLOAT_EQ(car.overrideAccelerationPower, 0);
    EXPECT_FLOAT_EQ(car.overrideBrakePower, 0.75f);
    EXPECT_LT(engine::distance(ai.transform().position(), {50, 0, 100}), 0.01f);
    // 2.5 + 5 = 7.5 s blocked, which is past seven. The start line was never left, so the target
    // the car lands on is still waypoint 1.
    seconds(5);
    EXPECT_LT(engine::distance(ai.transform().position(), waypoint(1)), 0.01f) << "placed on its target";
    // Once the way is free the driver has to give back all three overrides; one left on would keep
    // braking or steering the car.
    sensing->sensorHits.forward1Hit = false;
    seconds(0.1f);
    EXPECT_FALSE(car.overrideAcceleration || car.overrideBrake || car.overrideSteering);
    EXPECT_FLOAT_EQ(ai.cautiousSpeedFactor, ai.maxSpeedFactor);
}

TEST_F(AIHelperTest, AWedgedCarIsPlacedOnItsTargetAtOnce) {
    auto& ai = robot({50, 0, 100});
    seconds(0.6f);
    // Hits in front, right and left together count as wedged, and the car is moved within 0.1 s
    // instead of waiting out the seven seconds that a hit in front alone takes.
    sensing->sensorHits.forward2Hit = sensing->sensorHits.right2Hit = sensing->sensorHits.left2Hit = true;
    seconds(0.1f);
    EXPECT_LT(engine::distance(ai.transform().position(), waypoint(1)), 0.01f);
}

// Lost (no waypoint passed for resetAfter seconds), most often after a crash carried it past the next
// waypoint outside its gate: back on the waypoint before the one it must pass, facing along the course.
TEST_F(AIHelperTest, ALostCarIsPutBackBeforeTheWaypointItMustPass) {
    auto& ai = robot({60, 0, 40});
    leaveStartLine();  // waypoint 2 is the one to pass
    // The limit for being lost is cut to one second and the one for being stuck is put out of
    // reach. At 0.5 s the car is still where it was; at 1.1 s it has been put back.
    ai.resetAfter = 1;
    ai.stuckReset = 100;
    seconds(0.5f);
    EXPECT_GT(engine::distance(ai.transform().position(), waypoint(1)), 1.0f);
    seconds(0.6f);
    EXPECT_LT(engine::distance(ai.transform().position(), waypoint(1)), 0.01f);
    // The dot product of two unit vectors is the cosine of the angle between them, so 0.7 allows
    // about 45 degrees to either side of the straight from waypoint 1 to waypoint 2.
    EXPECT_GT(engine::dot(ai.transform().forward(), engine::normalized(waypoint(2) - waypoint(1))), 0.7f);
}

// Put back on a target past a bend, the car faces the way the course runs there, not the way it ran
// where the car was.
TEST_F(AIHelperTest, ACarPutBackOnItsTargetFacesAlongTheCourseThere) {
    auto& ai = robot({90, 0, 100}, 90);  // heading for the corner at waypoint 2, which turns to -z
    leaveStartLine();
    seconds(0.6f);
    sensing->sensorHits.forward1Hit = true;
    // Longer than the seven seconds of blocking after which the car is placed on its target.
    seconds(7.5f);
    // Asserted first, because the checks on place and heading mean nothing for a car that has not
    // been moved.
    ASSERT_GT(engine::distance(ai.transform().position(), {90, 0, 100}), 1.0f) << "put back";
    EXPECT_GT(ai.transform().position().x, 95);
    // The car came in facing +x, where forward z is 0. A value under -0.7 means that it now faces
    // the stretch after the corner.
    EXPECT_LT(ai.transform().forward().z, -0.7f);
}

// Spun round and held facing back up the course, a car is put back on its target after 5 s.
TEST_F(AIHelperTest, ACarFacingAgainstTheCourseIsPutBackAfterFiveSeconds) {
    auto& ai = robot({50, 0, 100}, -90);
    leaveStartLine();
    // The other two limits are put out of reach, so a move after five seconds can only come from
    // facing the wrong way. The checks fall at 4.5 s and 5.5 s, on either side of that limit.
    ai.resetAfter = ai.stuckReset = 100;
    seconds(4.5f);
    EXPECT_LT(engine::distance(ai.transform().position(), {50, 0, 100}), 0.01f);
    seconds(1);
    EXPECT_GT(engine::distance(ai.transform().position(), {50, 0, 100}), 1.0f);
    // It started out facing -x, so a positive x shows that it was turned round as well as moved.
    EXPECT_GT(ai.transform().forward().x, 0.5f);
}

// The three sensor values are held for one second, and expectedYawPerSecond is the signed turn
// over that second in degrees, positive to the right.
struct TurnCase {
    const char* name;
    bool forwardLeft1, forwardRight1, obstacle;
    float rotationSpeed;
    float expectedYawPerSecond;
};

class ObstacleTurns : public AIHelperTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(ObstacleTurns, TurnAwayFromWhatTheSensorsSee) {
    const TurnCase& c = GetParam();
    auto& ai = robot({50, 0, 100});
    ai.rotationSpeed = c.rotationSpeed;
    seconds(0.1f);
    // Read after the first 0.1 s, so that what the car does before the sensors are set is not
    // counted as part of the turn.
    const float before = yawOf(ai);
    sensing->sensorHits.forwardLeft1Hit = c.forwardLeft1;
    sensing->sensorHits.forwardRight1Hit = c.forwardRight1;
    sensing->forwardObstacle = c.obstacle;
    seconds(1);
    // deltaAngle gives the signed short way round: a left turn from yaw 0 to 340 reads as -20, not
    // as 340.
    EXPECT_NEAR(engine::deltaAngle(before, yawOf(ai)), c.expectedYawPerSecond, 1.0f);
    // The flag follows the front box alone; a hit on one side turns the car without raising it.
    EXPECT_EQ(ai.avoidingObstacle, c.obstacle);
}

// A hit on one side turns the car 20 degrees a second times rotationSpeed, so 2 gives 40 and 0
// gives none. Hits on both sides cancel out.
INSTANTIATE_TEST_SUITE_P(AIHelper, ObstacleTurns,
                         ::testing::Values(TurnCase{"LeftSeesSoTurnRight", true, false, false, 1, 20},
                                           TurnCase{"RightSeesSoTurnLeft", false, true, false, 1, -20},
                                           TurnCase{"BothSidesSeeNoTurn", true, true, false, 1, 0},
                                           TurnCase{"OnlyTheFrontBoxTurnsCancel", false, false, true, 1, 0},
                                           TurnCase{"RotationSpeedZeroNeverTurns", true, false, false, 0, 0},
                                           TurnCase{"RotationSpeedScales", true, false, false, 2, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

// The last field is the expected desiredSpeed divided by the car's topSpeed, so the cases hold
// whatever top speed the car has.
struct BrakeCase {
    const char* name;
    BrakeCondition condition;
    Vector3 carAt;
    float carYaw;
    float waypointFactor;
    float expectedShareOfTopSpeed;
};

class BrakeConditions : public AIHelperTest, public ::testing::WithParamInterface<BrakeCase> {};

// The target sits on waypoint 1 facing +Z; caution c gives top * (1 + c * (factor - 1)), factor 0.5.
TEST_P(BrakeConditions, CautionLowersTheDesiredSpeed) {
    const BrakeCase& c = GetParam();
    auto& ai = robot(c.carAt, c.carYaw);
    ai.m_BrakeCondition = c.condition;
    ai.maxSpeedFactor = 0.5f;
    ai.waypointSpeedFactor = c.waypointFactor;
    seconds(0.1f);
    EXPECT_NEAR(ai.desiredSpeed, c.expectedShareOfTopSpeed * ai.carController->topSpeed, 0.01f);
}

// Halfway to the target the caution is 0.5, so the share is 1 + 0.5 * (0.5 - 1) = 0.75, and a yaw
// of 20 gives the same. Beyond the cautious angle the caution stops at 1, which gives 0.5.
// NeverBrake has no caution at all, so its share is the waypoint factor alone.
INSTANTIATE_TEST_SUITE_P(
    AIHelper, BrakeConditions,
    ::testing::Values(BrakeCase{"NeverBrake", BrakeCondition::NeverBrake, {0, 0, 50}, 20, 1, 1},
                      BrakeCase{"HalfwayToTheTarget", BrakeCondition::TargetDistance, {0, 0, 50}, 0, 1, 0.75f},
                      BrakeCase{"BeyondTheCautiousDistance", BrakeCondition::TargetDistance, {0, 0, -20}, 0, 1, 1},
                      BrakeCase{"HalfTheCautiousAngle", BrakeCondition::TargetDirectionDifference, {0, 0, 50}, 20, 1, 0.75f},
                      BrakeCase{"BeyondTheCautiousAngle", BrakeCondition::TargetDirectionDifference, {0, 0, 50}, 90, 1, 0.5f},
                      BrakeCase{"WaypointFactorHalves", BrakeCondition::NeverBrake, {0, 0, 50}, 0, 0.5f, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AIHelperTest, WithTheFullFactorCautionChangesNothing) {
    auto& ai = robot({0, 0, 90}, 60);
    // maxSpeedFactor is left as the robot has it. At the full factor of 1 the term factor - 1 is
    // zero, so the caution that a yaw of 60 brings drops out.
    ai.m_BrakeCondition = BrakeCondition::TargetDirectionDifference;
    seconds(0.1f);
    EXPECT_FLOAT_EQ(ai.desiredSpeed, ai.carController->topSpeed);
}

// The target is held on waypoint 1, which lies between the two places. Seen from x = 40 it is to
// the left of a car facing +z, which gives a negative steering angle; from x = -40 it is to the
// right.
TEST_F(AIHelperTest, SteersTowardsTheTarget) {
    auto& left = robot({40, 0, 50});
    seconds(0.1f);
    EXPECT_LT(left.carController->steerAngle, 0);
    left.transform().setPosition({-40, 0, 50});
    seconds(0.1f);
    EXPECT_GT(left.carController->steerAngle, 0);
}

TEST_F(AIHelperTest, PointToPointWrapsFromTheLastWaypointToTheFirst) {
    leaveStartLine();
    auto& ai = robot({50, 0, 50});
    ai.progressStyle = ProgressStyle::PointToPoint;
    seconds(0.1f);
    // progressNum counts from zero, so this is the last waypoint. Standing on it counts as
    // reaching it, and the next number has to be 0 rather than kWaypoints.
    ai.progressNum = kWaypoints - 1;
    ai.transform().setPosition(waypoint(kWaypoints));
    seconds(0.1f);
    EXPECT_EQ(ai.progressNum, 0);
    EXPECT_LT(engine::distance(ai.target->transform().position(), waypoint(1)), 0.01f);
}

TEST_F(AIHelperTest, SmoothProgressOnlyGrowsAndTheTargetRunsAhead) {
    leaveStartLine();
    auto& ai = robot({0, 0, 100});
    float last = 0;
    // The third place lies behind the second, so the car drives back while its progress must not.
    for (Vector3 at : {Vector3{30, 0, 100}, Vector3{70, 0, 100}, Vector3{10, 0, 100}}) {
        ai.transform().setPosition(at);
        seconds(1);
        EXPECT_GE(ai.progressDistance, last);
        last = ai.progressDistance;
    }
    EXPECT_GT(last, 40);
    // The car is back at x = 10, and the target must still lie ahead of it by at least half the
    // look distance.
    EXPECT_GT(ai.target->transform().position().x, 10 + ai.lookDistance * 0.5f);
}

// The progress point is kept while the progress stands still: it must stay the circuit's own point
// for the progress through standing, moving and a progress set from outside.
TEST_F(AIHelperTest, TheProgressPointIsTheCircuitsPointAtTheProgress) {
    leaveStartLine();
    auto& ai = robot({0, 0, 100});
    // Asks the circuit afresh for the current progress, so a point kept from an earlier progress
    // shows up as a difference.
    auto expectCircuitsPoint = [&ai] {
        const Vel_WaypointCircuit::RoutePoint plain = ai.circuit->GetRoutePoint(ai.progressDistance);
        EXPECT_EQ(ai.progressPoint.position, plain.position);
        EXPECT_EQ(ai.progressPoint.direction, plain.direction);
    };
    // The place at x = 30 comes twice in a row, which puts a standstill between two moves.
    for (Vector3 at : {Vector3{0, 0, 100}, Vector3{30, 0, 100}, Vector3{30, 0, 100}, Vector3{70, 0, 100}}) {
        ai.transform().setPosition(at);
        seconds(0.1f);
        expectCircuitsPoint();
    }
    // The driver did not work out this progress itself, so a point kept for the old value must not
    // be used again.
    ai.progressDistance = 12.5f;
    ai.transform().setPosition(ai.circuit->GetRoutePosition(0));  // behind it: the progress stays
    seconds(0.05f);
    EXPECT_FLOAT_EQ(ai.progressDistance, 12.5f);
    expectCircuitsPoint();
}

TEST_F(AIHelperTest, TheWaypointSpeedFactorArrivesByMessage) {
    auto& ai = robot({50, 0, 100});
    // No time passes before the check, so the message handler itself has to store the factor.
    ai.object().sendMessage("AdjustAIWaypointSpeedFactor", 0.5f);
    EXPECT_FLOAT_EQ(ai.waypointSpeedFactor, 0.5f);
}

}  // namespace
}  // namespace race::test

/*
 * Drives a walking character through flat ground, steps, walls, slopes, jumps and door volumes,
 * and checks where its feet end up. A test usually starts it 0.05 m above the ground and waits
 * half a second until it stands, then sets its input fields and lets time run. The input stays in
 * force until it is changed, so the distance follows from speed and time. Expected positions are
 * built from the motor's own radius, skin width and speeds where possible, so they follow its
 * defaults.
 */
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PhysicsFixture.h"
#include "engine/content/DocumentBuilder.h"
#include "engine/physics/CharacterMotor.h"

namespace engine::test {
namespace {

// A 1.8 m character with its feet at the object's origin, on the default settings.
class CharacterMotorTest : public PhysicsFixture {
protected:
    CharacterMotor& walker(Vector3 feet) {
        SceneObject& o = scene.createObject("Walker");
        o.transform().setPosition(feet);
        return o.addComponent<CharacterMotor>();
    }
    // A plane rising towards +Z at `degrees`, through `foot`.
    void hill(float degrees, Vector3 foot) {
        SceneObject& o = scene.createObject("Hill");
        // A positive turn about X tips the forward side down, so the angle is negated to make the
        // plane rise towards +Z.
        o.transform().setPositionAndRotation(foot, Quaternion::euler(-degrees, 0, 0));
        o.addComponent<GroundPlaneCollider>();
    }
    Vector3 feet(const CharacterMotor& m) const { return m.transform().position(); }
};

TEST_F(CharacterMotorTest, WalksAndSprintsRelativeToTheView) {
    ground();
    CharacterMotor& m = walker({0, 0.05f, 0});
    seconds(0.5f);
    ASSERT_TRUE(m.isGrounded());
    m.moveInput = {0, 1};
    m.viewYaw = 90;  // the camera looks along +X
    seconds(2);
    // The input (0, 1) means forward as the camera sees it, and with a yaw of 90 that is world +X,
    // so Z must stay at 0.
    EXPECT_NEAR(feet(m).x, 2 * m.walkSpeed, 0.15f);
    EXPECT_NEAR(feet(m).z, 0, 1e-3f);
    EXPECT_NEAR(feet(m).y, 0, 0.03f);
    EXPECT_NEAR(m.velocity().x, m.walkSpeed, 1e-3f);
    EXPECT_TRUE(m.isGrounded());
    // The character turns to face the way it walks: a dot product of 1 means its forward is +X.
    EXPECT_NEAR(dot(m.transform().forward(), Vector3::right()), 1, 1e-3f);
    m.sprint = true;
    seconds(1);
    EXPECT_NEAR(m.velocity().x, m.sprintSpeed, 1e-3f);
}

struct StepCase {
    const char* name;
    float height;
    bool climbed;
};

class StepTest : public CharacterMotorTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepTest, ClimbsStepsUpToTheStepOffset) {
    const StepCase& c = GetParam();
    ground();
    // The box is 3 m deep, so its top runs from z = 1 to 4 at y = height. A climber past z = 3 is
    // still standing on it, which is why the height can be checked.
    staticBox("Step", {0, c.height / 2, 2.5f}, {4, c.height, 3});  // its face at z = 1
    CharacterMotor& m = walker({0, 0.05f, 0});
    seconds(0.5f);
    m.moveInput = {0, 1};
    seconds(2);
    if (c.climbed) {
        EXPECT_GT(feet(m).z, 3);
        EXPECT_NEAR(feet(m).y, c.height, 0.03f);
    } else {
        // A blocked character stops with its side one skin width short of the face at z = 1.
        EXPECT_NEAR(feet(m).z, 1 - m.radius - m.skinWidth, 0.02f);
        EXPECT_NEAR(feet(m).y, 0, 0.03f);
    }
    EXPECT_TRUE(m.isGrounded());
}

// The two middle heights, 0.28 and 0.4, bracket the default step offset, so changing that default
// can flip a case.
INSTANTIATE_TEST_SUITE_P(Heights, StepTest,
                         ::testing::Values(StepCase{"Kerb", 0.15f, true}, StepCase{"JustUnder", 0.28f, true},
                                           StepCase{"TooHigh", 0.4f, false}, StepCase{"Wall", 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterMotorTest, WallBlocksAndItSlidesAlongIt) {
    ground();
    staticBox("Wall", {0, 1.5f, 2}, {20, 3, 1});  // its face at z = 1.5
    CharacterMotor& m = walker({0, 0.05f, 0});
    seconds(0.5f);
    // A diagonal input of length 1. The wall takes away its Z part, and the X part must go on
    // carrying the character along the face.
    m.moveInput = {std::sqrt(0.5f), std::sqrt(0.5f)};
    seconds(2);
    EXPECT_NEAR(feet(m).z, 1.5f - m.radius - m.skinWidth, 0.02f);
    EXPECT_GT(feet(m).x, 2);
    EXPECT_TRUE(m.isGrounded());
}

TEST_F(CharacterMotorTest, WalksUpAWalkableSlope) {
    ground();
    hill(30, {0, 0, 2});
    CharacterMotor& m = walker({0, 0.05f, 0});
    seconds(0.5f);
    m.moveInput = {0, 1};
    seconds(3);
    EXPECT_GT(feet(m).z, 4.5f);
    // The round bottom rests on the slope a little above where the axis meets it.
    const float cosine = std::cos(30 * kDeg2Rad);
    // The centre of the round bottom is radius + skinWidth from the slope, measured at a right
    // angle, and so that distance / cosine straight above it. The feet are one radius lower. On
    // flat ground this leaves just the skin width; at 30 degrees a radius of 0.3 alone would add
    // about 0.046.
    const float above = (m.radius + m.skinWidth) / cosine - m.radius;
    EXPECT_NEAR(feet(m).y, (feet(m).z - 2) * std::tan(30 * kDeg2Rad) + above, 0.02f);
    EXPECT_TRUE(m.isGrounded());
}

TEST_F(CharacterMotorTest, StopsAtASlopeTooSteepToWalk) {
    ground();
    hill(60, {0, 0, 2});
    CharacterMotor& m = walker({0, 0.05f, 0});
    seconds(0.5f);
    m.moveInput = {0, 1};
    seconds(3);
    // The slope starts at z = 2, so the character has to stop at its foot and not gain height by
    // pushing on.
    EXPECT_LT(feet(m).z, 2);
    EXPECT_LT(feet(m).y, 0.35f);
}

TEST_F(CharacterMotorTest, SlidesDownASlopeTooSteepToStandOn) {
    hill(60, {});
    const float z = 5;
    // At z = 5 the surface is 5 * tan 60, about 8.66 m up, and the character starts 0.5 m above
    // that.
    CharacterMotor& m = walker({0, z * std::tan(60 * kDeg2Rad) + 0.5f, z});
    seconds(1);
    EXPECT_LT(feet(m).z, z - 1);
    // Touching a slope this steep does not count as standing, so it keeps moving down and back
    // towards -Z.
    EXPECT_FALSE(m.isGrounded());
    EXPECT_LT(m.velocity().y, -1);
}

TEST_F(CharacterMotorTest, FallsUnderGravityAndLands) {
    ground();
    CharacterMotor& m = walker({0, 5, 0});
    seconds(0.5f);
    EXPECT_FALSE(m.isGrounded());
    // Half g t squared gives a drop of 1.23 m in 0.5 s, so about 3.77. The step-by-step sum used
    // for plain bodies would come out about 0.05 m lower, which is more than this tolerance.
    EXPECT_NEAR(feet(m).y, 5 - 0.5f * 9.81f * 0.25f, 0.03f);
    EXPECT_NEAR(m.velocity().y, -9.81f * 0.5f, 0.15f);
    seconds(1.5f);
    EXPECT_TRUE(m.isGrounded());
    EXPECT_NEAR(feet(m).y, 0, 0.03f);
    EXPECT_NEAR(m.velocity().y, 0, 1e-3f);
}

TEST_F(CharacterMotorTest, JumpsToItsJumpHeightOnlyFromTheGround) {
    ground();
    CharacterMotor& m = walker({0, 0.05f, 0});
    seconds(0.5f);
    const float standing = feet(m).y;
    m.jump();
    float highest = standing;
    for (int i = 0; i < 100; ++i) {
        steps(1);
        // This comes about 0.2 s after take-off. If it counted, the highest point would exceed
        // jumpHeight and the check below would fail.
        if (i == 10) m.jump();  // in the air: ignored
        highest = std::fmax(highest, feet(m).y);
    }
    EXPECT_NEAR(highest - standing, m.jumpHeight, 0.02f);
    EXPECT_TRUE(m.isGrounded());
    EXPECT_NEAR(feet(m).y, standing, 0.01f);
}

TEST_F(CharacterMotorTest, HeadHitsACeilingAndFallsBack) {
    ground();
    staticBox("Ceiling", {0, 2.5f, 0}, {4, 0.2f, 4});  // 0.5 m above the head
    CharacterMotor& m = walker({0, 0.05f, 0});
    seconds(0.5f);
    m.jump();
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        steps(1);
        highest = std::fmax(highest, feet(m).y);
    }
    // The underside of the ceiling is at 2.5 - 0.1 = 2.4, so a head at 1.8 m lets the feet rise by
    // less than 0.6. The lower bound shows that the jump did get up to the ceiling.
    EXPECT_LT(highest, 0.6f);
    EXPECT_GT(highest, 0.4f);
    EXPECT_TRUE(m.isGrounded());
}

TEST_F(CharacterMotorTest, IsPushedOutOfABoxPlacedIntoIt) {
    ground();
    CharacterMotor& m = walker({0, 0.05f, 0});
    seconds(0.5f);
    // Added after the character has settled, so the overlap arises without any movement of its own
    // and has to be resolved with no input given.
    staticBox("Crate", {0.5f, 0.5f, 0}, {1, 1, 1});  // its face at x = 0, through the capsule's middle
    seconds(0.2f);
    EXPECT_LT(feet(m).x, -m.radius + 0.01f);
    EXPECT_TRUE(m.isGrounded());
}

// What the walking character of the game relies on: door volumes report it, ray casts see it.
TEST_F(CharacterMotorTest, TriggersReportItAndRaysSeeIt) {
    // Logs entries and exits in one list, so their order and any repeats are checked together with
    // the names.
    struct Entered : Component {
        std::vector<std::string> names;
        void onTriggerEnter(Collider& other) override { names.push_back("Enter " + other.object().name()); }
        void onTriggerExit(Collider& other) override { names.push_back("Exit " + other.object().name()); }
    };
    ground();
    SceneObject& door = staticBox("Door", {0, 1, 2}, {2, 2, 1});
    door.getComponent<BoxCollider>()->isTrigger = true;
    // Both objects carry a log, because the door and the walker must each hear about the other.
    Entered& doorLog = door.addComponent<Entered>();
    CharacterMotor& m = walker({0, 0.05f, 0});
    Entered& walkerLog = m.object().addComponent<Entered>();
    seconds(0.5f);
    m.moveInput = {0, 1};
    seconds(1.25f);
    // The door volume spans z = 1.5 to 2.5, and at this point the walker is inside it. One entry,
    // with no exit yet, also rules out a repeat for every step spent inside.
    EXPECT_EQ(walkerLog.names, (std::vector<std::string>{"Enter Door"}));
    EXPECT_EQ(doorLog.names, (std::vector<std::string>{"Enter Walker"}));
    seconds(1.5f);
    EXPECT_EQ(walkerLog.names, (std::vector<std::string>{"Enter Door", "Exit Door"}));

    // The walker has just left the door, so a ray from 5 m behind it crosses the trigger volume
    // first. Ignoring triggers lets the ray reach the character itself.
    const auto hit = world().raycast(feet(m) + Vector3{0, 1, -5}, Vector3::forward(), 10, LayerMask::all(),
                                     QueryTriggers::Ignore);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(&hit->object(), &m.object());
}

TEST_F(CharacterMotorTest, AuthoredInJson) {
    Scene prototypes{nullptr, "Prototypes"};
    DocumentBuilder builder(prototypes, "walker.json");
    SceneObject& prototype = builder.buildObject(nlohmann::json::parse(R"({
        "name": "Walker",
        "components": [{"type": "CharacterMotor", "radius": 0.4, "height": 2, "center": [0, 1, 0],
                        "stepOffset": 0.25, "slopeLimit": 40, "walkSpeed": 1.5, "sprintSpeed": 6,
                        "jumpHeight": 1, "moveInput": [0, 1], "viewYaw": 180}]
    })"));
    builder.resolveReferences();
    ground();
    SceneObject& o = scene.instantiate(prototype, {0, 0.05f, 0}, {});
    // Reads the instantiated copy rather than the template, so the values must survive both the
    // parsing and the copying.
    const CharacterMotor& m = *o.getComponent<CharacterMotor>();
    EXPECT_FLOAT_EQ(m.radius, 0.4f);
    EXPECT_FLOAT_EQ(m.stepOffset, 0.25f);
    EXPECT_FLOAT_EQ(m.sprintSpeed, 6);
    EXPECT_EQ(m.center, (Vector3{0, 1, 0}));
    seconds(1);
    // The yaw of 180 turns forward into -Z, and the authored input starts the walk without any
    // code setting it. One second at 1.5 m/s leaves room for this bound.
    EXPECT_LT(feet(m).z, -1);  // walking forward, seen from a camera looking back
}

}  // namespace
}  // namespace engine::test

/*
 * Runs rigid bodies through the fixture's world and compares their motion with values worked out
 * by hand. A test places bodies and colliders, lets some steps pass, acts on the body and steps
 * again before it reads the transform or velocity. The expected numbers rest on a fixed step of
 * 0.02 s, so 50 steps make a second, and on unit-sized default shapes. Parameterized suites cover
 * slopes, force modes and thin walls, where one scenario needs several inputs.
 */
#include <ostream>
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/MeshCollider.h"

namespace engine::test {
namespace {

using BodyTest = PhysicsFixture;

TEST_F(BodyTest, FallsFreelyUnderGravity) {
    Rigidbody& body = dynamicBody("Ball", {0, 100, 0});
    seconds(2);
    // Semi-implicit Euler: after n steps the drop is g * dt^2 * n (n + 1) / 2.
    const float n = 2 / kStep;
    // With a step of 0.02 s, n is 100 and the drop is 9.81 * 0.0004 * 5050, about 19.82 m. The
    // textbook half g t squared gives 19.62 m, far outside the tolerance, so a change of
    // integrator shows up here.
    const float expectedDrop = 9.81f * kStep * kStep * n * (n + 1) / 2;
    EXPECT_NEAR(body.transform().position().y, 100 - expectedDrop, 1e-3f);
    EXPECT_NEAR(body.velocity().y, -9.81f * 2, 1e-3f);
    EXPECT_NEAR(body.transform().position().x, 0, 1e-6f);
}

TEST_F(BodyTest, GravityOffAndWorldGravityChange) {
    Rigidbody& floating = dynamicBody("Floating", {0, 10, 0});
    floating.useGravity = false;
    Rigidbody& falling = dynamicBody("Falling", {5, 10, 0});
    world().setGravity({0, -1, 0});
    seconds(1);
    EXPECT_FLOAT_EQ(floating.transform().position().y, 10);
    // A gravity of 1 for one second gives a speed of 1, which shows that the changed world value
    // applies to a body that already exists.
    EXPECT_NEAR(falling.velocity().y, -1, 1e-4f);
}

// A box on a 20 degree ramp: it slides down at g sin(angle) without friction and stays with it.
struct SlopeCase {
    const char* name;
    float friction;
    float expectedAcceleration;
};
void PrintTo(const SlopeCase& c, std::ostream* os) { *os << c.name; }


class SlopeTest : public PhysicsFixture, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(SlopeTest, SlidesOrHolds) {
    const float angle = 20;
    const Quaternion tilt = Quaternion::euler(angle, 0, 0);  // the ramp falls away towards +Z
    SceneObject& ramp = staticBox("Ramp", {0, 0, 0}, {20, 1, 40}, tilt);
    // Ramp and box get the same friction, so the outcome does not hinge on which of the two
    // surfaces sets it.
    ramp.getComponent<BoxCollider>()->friction = GetParam().friction;
    // The ramp's top is 0.5 above its centre along the tilted normal and the box is 0.5 from
    // centre to face, so an offset of 1 starts it just touching.
    Rigidbody& box = dynamicBody("Box", tilt * Vector3{0, 1.0f, 0});
    box.transform().setRotation(tilt);
    box.object().getComponent<BoxCollider>()->friction = GetParam().friction;
    seconds(0.5f);  // settle onto the ramp
    const Vector3 downhill = tilt * Vector3::forward();
    const float speedBefore = dot(box.velocity(), downhill);
    seconds(1);
    // The speed gained over exactly one second equals the acceleration. Taking the difference
    // leaves out whatever the box picked up while settling.
    const float acceleration = dot(box.velocity(), downhill) - speedBefore;
    EXPECT_NEAR(acceleration, GetParam().expectedAcceleration, 0.1f);
}

// Without friction the pull along the ramp is 9.81 * sin 20, about 3.36. A friction of 0.8 exceeds
// tan 20, about 0.36, so the second box holds.
INSTANTIATE_TEST_SUITE_P(Friction, SlopeTest,
                         ::testing::Values(SlopeCase{"Frictionless", 0, 9.81f * std::sin(20 * kDeg2Rad)},
                                           SlopeCase{"Grippy", 0.8f, 0}),
                         [](const auto& info) { return info.param.name; });

struct ForceCase {
    const char* name;
    ForceMode mode;
    float expectedSpeed;  // after one step, for a push of 1 on a body of 2 kg
};
void PrintTo(const ForceCase& c, std::ostream* os) { *os << c.name; }


class ForceModeTest : public PhysicsFixture, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, ChangesVelocityAsTheModeSays) {
    Rigidbody& body = dynamicBody("Body", {0, 10, 0}, 2);
    body.useGravity = false;
    steps(1);
    body.addForce({1, 0, 0}, GetParam().mode);
    // The push is given between steps, and Force and Acceleration need a step to act over.
    steps(1);
    EXPECT_NEAR(body.velocity().x, GetParam().expectedSpeed, 1e-5f);
}

// For a push of 1 on 2 kg over 0.02 s, Force gives 1 / 2 * 0.02 = 0.01 and Impulse 1 / 2 = 0.5.
// Acceleration and VelocityChange leave the mass out and give 0.02 and 1.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 1.0f / 2 * 0.02f},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 0.02f},
                                           ForceCase{"Impulse", ForceMode::Impulse, 0.5f},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 1.0f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(BodyTest, RelativeForceAndTorqueUseBodyAxes) {
    Rigidbody& body = dynamicBody("Body", {0, 10, 0});
    body.useGravity = false;
    body.angularDrag = 0;
    body.transform().setRotation(Quaternion::euler(0, 90, 0));  // forward is now +X
    steps(1);
    body.addRelativeForce({0, 0, 1}, ForceMode::VelocityChange);
    body.addRelativeTorque({0, 0, 90}, ForceMode::VelocityChange);  // roll about its forward axis
    // Read without a step in between, so a VelocityChange has to show at once. The body's Z axis
    // points along world X, which is why both the push and the roll appear in x.
    EXPECT_NEAR(body.velocity().x, 1, 1e-5f);
    EXPECT_NEAR(body.velocity().z, 0, 1e-5f);
    EXPECT_NEAR(body.angularVelocity().x, 90, 1e-3f);
}

TEST_F(BodyTest, ForceAtAPointAlsoSpins) {
    Rigidbody& body = dynamicBody("Body", {0, 10, 0});
    body.useGravity = false;
    steps(1);
    // The arm is (1, 0, 0) and the push (0, 0, 1). Their cross product is (0, -1, 0), hence the
    // negative spin about Y checked below.
    body.addForceAtPosition({0, 0, 1}, body.worldCenterOfMass() + Vector3{1, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(body.velocity().z, 1, 1e-5f);
    EXPECT_LT(body.angularVelocity().y, -1);  // pushing the right side forward turns it left
}

TEST_F(BodyTest, DragSlowsByTheDocumentedFactor) {
    Rigidbody& body = dynamicBody("Body", {0, 10, 0});
    body.useGravity = false;
    body.drag = 2;
    body.setVelocity({10, 0, 0});
    steps(1);
    // One step divides the speed by 1 + 2 * 0.02, so 10 becomes about 9.62.
    EXPECT_NEAR(body.velocity().x, 10 / (1 + 2 * kStep), 1e-3f);
}

TEST_F(BodyTest, ConstraintsHoldUntilRemoved) {
    Rigidbody& body = dynamicBody("Car", {0, 10, 0});
    body.constraints = MovementConstraints::all();
    body.setAngularVelocity({0, 90, 0});
    seconds(1);
    EXPECT_FLOAT_EQ(body.transform().position().y, 10);
    body.removeConstraints();
    seconds(1);
    // One second of free fall covers about 5 m, which brings the body from 10 to near 5.
    EXPECT_LT(body.transform().position().y, 6);
}

TEST_F(BodyTest, SingleAxisFreezeKeepsTheOthersFree) {
    Rigidbody& body = dynamicBody("Body", {0, 10, 0});
    // Gravity stays on, so the frozen axis has to hold against it while X covers 1 m in the
    // second.
    body.constraints.freezePositionY = true;
    body.setVelocity({1, 0, 0});
    seconds(1);
    EXPECT_FLOAT_EQ(body.transform().position().y, 10);
    EXPECT_NEAR(body.transform().position().x, 1, 1e-3f);
}

TEST_F(BodyTest, MovingTheTransformTeleportsAndKeepsTheVelocity) {
    Rigidbody& body = dynamicBody("Car", {0, 10, 0});
    body.useGravity = false;
    body.setVelocity({1, 0, 0});
    steps(5);
    body.transform().setPosition({50, 20, 0});
    steps(1);
    // One step at 1 m/s adds 0.02 to the new position. Had the jump been taken as movement, the
    // velocity would be in the thousands.
    EXPECT_NEAR(body.transform().position().x, 50 + kStep, 1e-4f);
    EXPECT_NEAR(body.transform().position().y, 20, 1e-4f);
    EXPECT_NEAR(body.velocity().x, 1, 1e-5f);
}

TEST_F(BodyTest, KinematicBodyFollowsItsTransformAndPushes) {
    ground();
    SceneObject& pusher = scene.createObject("Pusher");
    pusher.transform().setPosition({-2, 0.5f, 0});
    pusher.addComponent<BoxCollider>();
    pusher.addComponent<Rigidbody>().isKinematic = true;
    Rigidbody& box = dynamicBody("Box", {0, 0.5f, 0});
    seconds(0.5f);
    // Fifty moves of 0.04 m take the pusher from x = -2 to 0, with its front face at 0.5. The unit
    // box must then be centred near 1, and the check at 0.8 leaves some slack.
    for (int i = 0; i < 50; ++i) {
        pusher.transform().translate({0.04f, 0, 0}, Space::World);
        steps(1);
    }
    EXPECT_NEAR(pusher.transform().position().x, 0, 1e-4f);
    // The height is unchanged because a kinematic body goes where its transform is put, not where
    // gravity would take it.
    EXPECT_NEAR(pusher.transform().position().y, 0.5f, 1e-4f);
    EXPECT_GT(box.transform().position().x, 0.8f);
}

TEST_F(BodyTest, CentreOfMassShiftsWherePushesAct) {
    Rigidbody& body = dynamicBody("Body", {0, 10, 0});
    body.useGravity = false;
    body.centerOfMass = {0, -1, 0};
    steps(1);
    // The offset is local to the body: the centre of mass is at 10 - 1 = 9 while the transform
    // stays at 10.
    EXPECT_NEAR(body.worldCenterOfMass().y, 9, 1e-5f);
    EXPECT_NEAR(body.transform().position().y, 10, 1e-5f);
    // The push goes exactly through the shifted centre, so it has no lever arm. Measured from the
    // object's origin it would be 1 m off and cause a spin.
    body.addForceAtPosition({1, 0, 0}, {0, 9, 0}, ForceMode::Impulse);
    EXPECT_NEAR(body.angularVelocity().length(), 0, 1e-4f);
}

TEST_F(BodyTest, CompoundOfChildCollidersFallsAsOne) {
    SceneObject& root = scene.createObject("Dumbbell");
    root.transform().setPosition({0, 5, 0});
    // The body is added before the child colliders exist, so they have to join it when they are
    // created.
    Rigidbody& body = root.addComponent<Rigidbody>();
    for (float x : {-1.0f, 1.0f}) {
        SceneObject& end = scene.createObject("End", &root);
        end.transform().setLocalPosition({x, 0, 0});
        end.addComponent<SphereCollider>().radius = 0.5f;
    }
    ground();
    seconds(3);
    // Both spheres have radius 0.5 and sit level with the root, so the root rests at their radius.
    EXPECT_NEAR(root.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(root.findChild("End")->transform().position().y, 0.5f, 0.02f);
    EXPECT_LT(body.velocity().length(), 0.01f);
}

TEST_F(BodyTest, RenderPoseInterpolatesBetweenSteps) {
    Rigidbody& body = dynamicBody("Body", {0, 10, 0});
    body.useGravity = false;
    body.setVelocity({1, 0, 0});
    engine.runFrame(0.03f);  // one step and half a step left over
    const float stepped = body.transform().position().x;
    EXPECT_NEAR(stepped, kStep, 1e-5f);
    // Element (0, 3) is the x translation. The 0.01 s left over is half a step, so the drawn pose
    // lies midway between the last two steps, at 0.01, while the transform already reads 0.02.
    EXPECT_NEAR(body.transform().renderLocalToWorld()(0, 3), stepped - kStep / 2, 1e-4f);
}

TEST_F(BodyTest, InvalidInputsAreIgnored) {
    Rigidbody& body = dynamicBody("Body", {0, 10, 0});
    body.useGravity = false;
    steps(1);
    body.addForce({NAN, 0, 0}, ForceMode::Impulse);
    body.setVelocity({INFINITY, 0, 0});
    // Set directly on the component, so this value does not pass through the checks made when a
    // document is loaded. The steps that follow must cope with it.
    body.mass = -5;
    steps(5);
    EXPECT_TRUE(isFinite(body.transform().position()));
    // Exactly zero: the bad impulse and the bad velocity are dropped whole, not clamped to
    // something finite.
    EXPECT_EQ(body.velocity(), Vector3{});
}

TEST_F(BodyTest, DisabledBodyLeavesItsCollidersStatic) {
    ground();
    Rigidbody& body = dynamicBody("Box", {0, 3, 0});
    steps(1);
    body.setEnabled(false);
    seconds(1);
    // The tolerance allows for the single step of falling before the body was disabled, about
    // 0.004 m.
    EXPECT_NEAR(body.transform().position().y, 3, 0.01f);
    body.setEnabled(true);
    seconds(2);
    EXPECT_NEAR(body.transform().position().y, 0.5f, 0.02f);
}

// A box at 300 m/s (6 m a step) against walls 0.1 m thick or triangle meshes of no thickness: a solid
// wall ahead stops it there, one just behind it, a trigger or a mesh beside its path does not.
struct TunnelCase {
    const char* name;
    float wallZ;
    bool trigger;
    bool stops;
    bool mesh = false;
    // Shifts the mesh sideways. At 12 its square spans x = 7 to 17, clear of the box.
    float meshX = 0;
};
void PrintTo(const TunnelCase& c, std::ostream* os) { *os << c.name; }

class TunnelTest : public PhysicsFixture, public ::testing::WithParamInterface<TunnelCase> {};

TEST_P(TunnelTest, FastBodyStopsAtAThinWallAhead) {
    const TunnelCase& c = GetParam();
    if (c.mesh) {
        // Both faces, so it is solid from either side, and a far corner piece, so that its bounds
        // reach across the box's path even when the wall stands beside it.
        SceneObject& wall = scene.createObject("Wall");
        wall.transform().setPosition({c.meshX, 0, c.wallZ});
        // The last triangle reaches left to x = -29. Shifted by 12, its lower edge is about 2 m up
        // where the box flies, so the path lies inside the mesh's bounds but misses every
        // triangle.
        wall.addComponent<MeshCollider>().setMesh(
            {{-5, -5, 0}, {5, -5, 0}, {5, 5, 0}, {-5, 5, 0}, {-29, -5, 0}, {-29, 5, 0}},
            {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2, 4, 3, 5});
    } else {
        SceneObject& wall = staticBox("Wall", {0, 0, c.wallZ}, {10, 10, 0.1f});
        wall.getComponent<BoxCollider>()->isTrigger = c.trigger;
    }
    Rigidbody& body = dynamicBody("Bullet", {0, 0, 0});
    body.useGravity = false;
    steps(1);
    body.setVelocity({0, 0, 300});
    // Ten steps of 6 m reach z = 60 when nothing blocks. Around the wall at 20.3 the box's step
    // positions are 18 and 24, neither touching it, so only a check along the path can stop it.
    steps(10);
    if (c.stops) EXPECT_LT(body.transform().position().z, c.wallZ);
    else EXPECT_GT(body.transform().position().z, 50);
}

INSTANTIATE_TEST_SUITE_P(Walls, TunnelTest,
                         ::testing::Values(TunnelCase{"SolidAhead", 20.3f, false, true},
                                           TunnelCase{"SolidJustBehind", -0.56f, false, false},
                                           TunnelCase{"TriggerAhead", 20.3f, true, false},
                                           TunnelCase{"MeshAhead", 20.3f, false, true, true},
                                           TunnelCase{"MeshBeside", 20.3f, false, false, true, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test

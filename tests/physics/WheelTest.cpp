/*
 * Drops a simulated car onto planes, meshes and boxes and checks how its wheels carry, drive,
 * brake and steer it. Tests build ground first or leave the car in the air, call car() to make the
 * body and its four wheels, then alternate between changing wheel inputs and stepping the
 * simulation. The wheels array filled by car() links the steps, since forEachWheel and the direct
 * index accesses read it. Expected values come from closed formulas, such as the height where
 * spring force equals weight, so the constants and formulas have to change together. A last test
 * compares fmaxInline with std::fmax.
 */
#include <array>
#include <cfloat>
#include <cmath>
#include <functional>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/FloatMax.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Wheel.h"

namespace engine::test {
namespace {

constexpr float kMass = 1500;
constexpr float kRadius = 0.35f;
constexpr float kTravel = 0.3f;
constexpr float kSpring = 35000;
constexpr float kMountHeight = -0.1f;  // wheel centres at full compression, below the body origin

// A 1.5 t car: a box body and four wheels under it.
class WheelTest : public PhysicsFixture {
protected:
    // Builds the car as one root object with the box and the Rigidbody, and hangs the wheels under
    // it as children. A second call in the same test would overwrite the wheels array, so
    // forEachWheel would reach only the newer car.
    Rigidbody& car(Vector3 position, Quaternion rotation = {}) {
        SceneObject& root = scene.createObject("Car");
        root.transform().setPositionAndRotation(position, rotation);
        root.addComponent<BoxCollider>().size = {1.8f, 0.5f, 4};
        Rigidbody& body = root.addComponent<Rigidbody>();
        body.mass = kMass;
        // The order matters to tests that index wheels: 0 and 1 are the front pair at positive Z,
        // 2 and 3 the rear pair, and even indexes sit at negative X.
        const std::array<Vector3, 4> mounts{Vector3{-0.8f, kMountHeight, 1.3f}, Vector3{0.8f, kMountHeight, 1.3f},
                                            Vector3{-0.8f, kMountHeight, -1.3f}, Vector3{0.8f, kMountHeight, -1.3f}};
        for (std::size_t i = 0; i < 4; ++i) {
            SceneObject& w = scene.createObject("Wheel" + std::to_string(i), &root);
            w.transform().setLocalPosition(mounts[i]);
            Wheel& wheel = w.addComponent<Wheel>();
            wheel.radius = kRadius;
            wheel.suspensionDistance = kTravel;
            wheel.suspensionSpring.spring = kSpring;
            wheels[i] = &wheel;
        }
        return body;
    }
    // Needs car() to have run first, because the array holds null pointers until then and each one
    // is dereferenced.
    void forEachWheel(const std::function<void(Wheel&)>& f) {
        for (Wheel* w : wheels) f(*w);
    }
    // Height of the body origin above the ground at which the springs carry the car.
    static float restingHeight() {
        // The formula puts the zero-force point of the spring at half travel, and the weight
        // compresses it further. Here that is 0.15 + 14715 / 140000, about 0.255 m, which is still
        // inside the 0.3 m of travel. The resting height is then 0.3 + 0.35 - 0.255 + 0.1, about
        // 0.495 m.
        const float compression = 0.5f * kTravel + kMass * 9.81f / (4 * kSpring);
        return kTravel + kRadius - compression - kMountHeight;
    }
    std::array<Wheel*, 4> wheels{};
};

TEST_F(WheelTest, RestsAtTheHeightTheSpringsCarry) {
    ground();
    Rigidbody& body = car({0, 1, 0});
    seconds(3);
    EXPECT_NEAR(body.transform().position().y, restingHeight(), 2e-3f);
    forEachWheel([](Wheel& w) {
        EXPECT_TRUE(w.isGrounded());
        // Each spring carries a quarter of the weight, 14715 / 4 or about 3679 N, because the
        // mounts are symmetric about the body origin.
        EXPECT_NEAR(w.groundHit().force, kMass * 9.81f / 4, 5);
        EXPECT_NEAR(w.groundHit().normal.y, 1, 1e-4f);
        EXPECT_NEAR(w.worldPosition().y, kRadius, 2e-3f);
    });
}

TEST_F(WheelTest, FollowsItsWheelObjectMovedOnTheBody) {
    ground();
    Rigidbody& body = car({0, 1, 0});
    seconds(2);
    // Raising the mounts by 0.1 m on the body leaves the spring balance as it was, so the wheel
    // centres stay one radius above the ground and the body has to sink by the same 0.1 m.
    forEachWheel([](Wheel& w) { w.transform().setLocalPosition(w.transform().localPosition() + Vector3{0, 0.1f, 0}); });
    seconds(2);
    EXPECT_NEAR(body.transform().position().y, restingHeight() - 0.1f, 2e-3f);
    forEachWheel([](Wheel& w) { EXPECT_NEAR(w.worldPosition().y, kRadius, 2e-3f); });
}

TEST_F(WheelTest, NoJitterAtRest) {
    ground();
    // Starting 5 cm too high gives the springs a bounce to damp out before the measurement starts.
    Rigidbody& body = car({0, restingHeight() + 0.05f, 0});
    seconds(3);
    const Vector3 settled = body.transform().position();
    const Quaternion settledRotation = body.transform().rotation();
    // Collects the largest drift in metres and the largest speed in metres per second in one
    // number, so a single limit of 1e-3 bounds both. Checking after each step catches a shake that
    // happens to end where it began.
    float worst = 0;
    for (int i = 0; i < 100; ++i) {
        steps(1);
        worst = std::fmax(worst, distance(body.transform().position(), settled));
        worst = std::fmax(worst, body.velocity().length());
    }
    EXPECT_LT(worst, 1e-3f);
    EXPECT_LT(angle(body.transform().rotation(), settledRotation), 0.05f);
}

TEST_F(WheelTest, BrakedCarHoldsOnAFifteenDegreeSlope) {
    const Quaternion slope = Quaternion::euler(-15, 0, 0);  // uphill towards +Z
    SceneObject& hill = scene.createObject("Hill");
    hill.transform().setRotation(slope);
    hill.addComponent<GroundPlaneCollider>();
    // Rotating the offset by the slope places the body at its resting height along the plane's
    // normal, so the car starts settled and square to the surface instead of dropping onto it.
    Rigidbody& body = car(slope * Vector3{0, restingHeight(), 0}, slope);
    // The brakes can hold 4 * 3000 / 0.35, about 34300 N, against a downhill pull of 14715 * sin
    // 15°, about 3800 N, so what is tested is whether the car creeps.
    forEachWheel([](Wheel& w) { w.brakeTorque = 3000; });
    seconds(2);
    const Vector3 parked = body.transform().position();
    seconds(5);
    EXPECT_LT(distance(body.transform().position(), parked), 0.01f);
    forEachWheel([](Wheel& w) { EXPECT_FLOAT_EQ(w.rpm(), 0); });
}

TEST_F(WheelTest, UnbrakedCarRollsDownTheSlope) {
    const Quaternion slope = Quaternion::euler(-15, 0, 0);
    SceneObject& hill = scene.createObject("Hill");
    hill.transform().setRotation(slope);
    hill.addComponent<GroundPlaneCollider>();
    Rigidbody& body = car(slope * Vector3{0, restingHeight(), 0}, slope);
    seconds(2);
    // The dot product measures speed along the uphill direction, so rolling down is negative. Free
    // rolling would give close to 9.81 * sin 15° * 2, about 5 m/s, which leaves a wide margin
    // around the limit of 2.
    EXPECT_LT(dot(body.velocity(), slope * Vector3::forward()), -2);
    forEachWheel([](Wheel& w) { EXPECT_LT(std::fabs(w.groundHit().forwardSlip), 0.05f); });
}

TEST_F(WheelTest, AcceleratesAsTheTorqueSays) {
    ground();
    Rigidbody& body = car({0, restingHeight(), 0});
    seconds(2);
    const float torque = 300;
    forEachWheel([torque](Wheel& w) { w.motorTorque = torque; });
    seconds(2);
    // Four wheels push 4 T / r against the body's mass and the wheels' spin inertia.
    const float inertia = 0.5f * 20 * kRadius * kRadius;
    // The radius cancels in the inertia term, which adds 40 kg to the 1500. The push is 1200 /
    // 0.35, about 3429 N, so the acceleration is about 2.23 m/s² and the speed after two seconds
    // about 4.45 m/s.
    const float acceleration = 4 * torque / kRadius / (kMass + 4 * inertia / (kRadius * kRadius));
    EXPECT_NEAR(body.velocity().z, 2 * acceleration, 0.03f * 2 * acceleration);
    forEachWheel([&](Wheel& w) {
        // The spin is in degrees per second, so it is turned into radians before the radius makes
        // it a rim speed. Rim speed and body speed agree only while the tyres roll without much
        // slip.
        EXPECT_NEAR(w.spinSpeed() * kDeg2Rad * kRadius, body.velocity().z, 0.05f);
        EXPECT_LT(std::fabs(w.groundHit().forwardSlip), 0.05f);
    });
}

TEST_F(WheelTest, SteeredCarTurnsRight) {
    ground();
    Rigidbody& body = car({0, restingHeight(), 0});
    seconds(1);
    forEachWheel([](Wheel& w) { w.motorTorque = 200; });
    // Only the front pair steers. A positive angle turns towards positive X, which the checks
    // below read as a sideways move and a positive yaw.
    wheels[0]->steerAngle = wheels[1]->steerAngle = 20;
    seconds(3);
    EXPECT_GT(body.transform().position().x, 1);
    EXPECT_GT(body.transform().eulerAngles().y, 10);
    forEachWheel([](Wheel& w) { EXPECT_LT(std::fabs(w.groundHit().sidewaysSlip), 0.3f); });
}

// Slip reports: gripping wheels stay well under 0.3, slipping ones reach it.
TEST_F(WheelTest, RollingWheelsReportLittleSlip) {
    ground();
    Rigidbody& body = car({0, restingHeight(), 0});
    seconds(1);
    // The body gets its speed at once while the wheels are still at rest, so the following second
    // lets friction spin them up before slip is read.
    body.setVelocity({0, 0, 20});
    seconds(1);
    forEachWheel([](Wheel& w) {
        EXPECT_LT(std::fabs(w.groundHit().forwardSlip), 0.05f);
        EXPECT_LT(std::fabs(w.groundHit().sidewaysSlip), 0.05f);
    });
}

TEST_F(WheelTest, LockedWheelsReportSlip) {
    ground();
    Rigidbody& body = car({0, restingHeight(), 0});
    seconds(1);
    body.setVelocity({0, 0, 25});
    steps(5);
    // Five steps of rolling come first, so the brake has spinning wheels to lock. The slip is
    // negative because the rim then moves slower than the road.
    forEachWheel([](Wheel& w) { w.brakeTorque = FLT_MAX; });
    steps(10);
    forEachWheel([](Wheel& w) {
        EXPECT_FLOAT_EQ(w.rpm(), 0);
        EXPECT_LE(w.groundHit().forwardSlip, -0.3f);
    });
    // The two bounds show that the locked tyres slow the car but don't stop it dead.
    EXPECT_GT(body.velocity().z, 15);
    EXPECT_LT(body.velocity().z, 25);
}

TEST_F(WheelTest, SpinningWheelsReportSlip) {
    ground();
    car({0, restingHeight(), 0});
    seconds(1);
    // At the rim this asks for 5000 / 0.35, about 14300 N, nearly four times the load on a wheel,
    // so the tyres break loose.
    forEachWheel([](Wheel& w) { w.motorTorque = 5000; });
    steps(10);
    forEachWheel([](Wheel& w) { EXPECT_GE(w.groundHit().forwardSlip, 0.3f); });
}

TEST_F(WheelTest, SlidingSidewaysReportsSlip) {
    ground();
    Rigidbody& body = car({0, restingHeight(), 0});
    seconds(1);
    // The wheels point along Z, so a velocity along X is all sideways motion that rolling can't
    // absorb.
    body.setVelocity({10, 0, 0});
    steps(3);
    forEachWheel([](Wheel& w) { EXPECT_GE(std::fabs(w.groundHit().sidewaysSlip), 0.3f); });
}

TEST_F(WheelTest, BrakeStopsTheSpinButNeverReversesIt) {
    // High in the air no road turns the wheels, so their spin depends on the motor and brake
    // torques alone.
    car({0, 50, 0});
    forEachWheel([](Wheel& w) { w.motorTorque = 100; });
    steps(10);
    // Without real spin beforehand, the zero checks after braking would pass without proving
    // anything.
    ASSERT_GT(wheels[0]->rpm(), 10);
    forEachWheel([](Wheel& w) {
        w.motorTorque = 0;
        w.brakeTorque = 1e6f;
    });
    steps(1);
    EXPECT_FLOAT_EQ(wheels[0]->rpm(), 0);
    // More steps under the same brake would expose a torque that pushes a stopped wheel backwards.
    steps(5);
    EXPECT_FLOAT_EQ(wheels[0]->rpm(), 0);
}

TEST_F(WheelTest, OffTheGroundAWheelReportsNoContact) {
    car({0, 50, 0});
    steps(2);
    forEachWheel([](Wheel& w) {
        EXPECT_FALSE(w.isGrounded());
        EXPECT_EQ(w.groundHit().normal, Vector3{});
        EXPECT_EQ(w.groundHit().collider, nullptr);
        EXPECT_FLOAT_EQ(w.compression(), 0);
    });
}

TEST_F(WheelTest, VisibleWheelFollowsTravelSteerAndSpin) {
    ground();
    car({0, restingHeight(), 0});
    seconds(2);
    Wheel& front = *wheels[0];
    // No step follows this change, so worldPose has to take the new angle into account by itself.
    front.steerAngle = 30;
    Vector3 position;
    Quaternion rotation;
    front.worldPose(position, rotation);
    EXPECT_NEAR(position.y, kRadius, 2e-3f);
    EXPECT_NEAR(position.x, -0.8f, 1e-3f);
    const Vector3 facing = rotation * Vector3::forward();
    // Dropping the vertical part removes any pitch from the wheel's spin, leaving the heading to
    // compare with the steer angle.
    EXPECT_NEAR(signedAngle(Vector3::forward(), Vector3{facing.x, 0, facing.z}, Vector3::up()), 30, 0.5f);
}

TEST_F(WheelTest, StaysOnARoadMeshAtThreeHundredKilometresPerHour) {
    SceneObject& road = scene.createObject("Road");
    road.addComponent<MeshCollider>().setMesh({{-10, 0, -100}, {10, 0, -100}, {10, 0, 2000}, {-10, 0, 2000}},
                                              {0, 2, 1, 0, 3, 2});
    Rigidbody& body = car({0, restingHeight(), 0});
    seconds(1);
    body.setVelocity({0, 0, 300 / 3.6f});
    for (int i = 0; i < 150; ++i) {
        steps(1);
        ASSERT_TRUE(isFinite(body.transform().position()));
        // Checked at each step, so a fall through the road stops the test at the step where it
        // happens.
        ASSERT_GT(body.transform().position().y, 0.2f) << "after " << i << " steps";
    }
    EXPECT_NEAR(body.transform().position().y, restingHeight(), 0.05f);
    EXPECT_GT(body.transform().position().z, 200);
}

// A bumpy square of triangles, 60 m across in 1 m cells, lifted by lift.
void setBumps(MeshCollider& mesh, float lift) {
    constexpr int kCells = 60;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (int z = 0; z <= kCells; ++z)
        for (int x = 0; x <= kCells; ++x)
            vertices.push_back({x - 30.0f, lift + 0.1f * std::sin(x * 0.9f) * std::cos(z * 0.7f), z - 30.0f});
    for (int z = 0; z < kCells; ++z)
        for (int x = 0; x < kCells; ++x) {
            // Corner a has b beside it in X, and c and d are the same two corners one row further
            // in Z. The first cell gives 0, 1, 61 and 62. Both triangles are wound so that their
            // edge cross product points up.
            const int a = z * (kCells + 1) + x, b = a + 1, c = a + kCells + 1, d = c + 1;
            triangles.insert(triangles.end(), {a, c, b, b, c, d});
        }
    mesh.setMesh(std::move(vertices), std::move(triangles));
}

// The wheels find the surface of a mesh under them step after step while the car drives across
// it, and still after the mesh is moved or given new triangles.
TEST_F(WheelTest, WheelsFollowAMeshThatMovesAndChanges) {
    SceneObject& bumps = scene.createObject("Bumps");
    // The turn keeps the mesh's own axes from lining up with the world's, so a mix-up of local and
    // world space would show.
    bumps.transform().setRotation(Quaternion::euler(0, 30, 0));
    auto& mesh = bumps.addComponent<MeshCollider>();
    setBumps(mesh, 0);
    Rigidbody& body = car({0, restingHeight() + 0.2f, -20});
    // The changes add up: the object stays raised by 0.3 m when the last one replaces the vertices
    // with ones lifted by 0.5 m.
    const std::function<void()> changes[] = {
        [] {},
        [&] { bumps.transform().setPosition({0, 0.3f, 0}); },
        [&] { setBumps(mesh, 0.5f); },
    };
    int contacts = 0;
    for (const auto& change : changes) {
        change();
        for (int i = 0; i < 50; ++i) {
            // Holds the forward speed at 8 and cancels sideways drift, but keeps the vertical
            // speed so that the suspension still works freely.
            body.setVelocity({0, body.velocity().y, 8});
            steps(1);
            if (i < 10) continue;  // settling on the changed surface
            for (Wheel* wheel : wheels) {
                if (!wheel->isGrounded()) continue;
                ++contacts;
                const WheelHit& hit = wheel->groundHit();
                // The ray starts 0.1 m off the reported contact and looks back along the normal,
                // so it should meet the mesh after 0.1 m. A contact on an outdated surface would
                // give another distance.
                const auto surface = world().raycast(hit.point + hit.normal * 0.1f, -hit.normal, 1);
                ASSERT_TRUE(surface);
                EXPECT_EQ(&surface->object(), &bumps);
                EXPECT_NEAR(surface->distance, 0.1f, 1e-3f) << "step " << i;
            }
        }
    }
    // Airborne wheels are skipped above, so this demands contact in over half of the 3 * 40 * 4 =
    // 480 samples, that is more than 240.
    EXPECT_GT(contacts, 3 * 40 * 4 / 2) << "the car keeps its wheels on the ground";
}

TEST_F(WheelTest, LandsOnAThinFloorFromThreeHundredKilometresPerHour) {
    staticBox("Floor", {0, -0.1f, 0}, {20, 0.2f, 20});
    Rigidbody& body = car({0, 30, 0});
    body.setVelocity({0, -300 / 3.6f, 0});
    seconds(3);
    EXPECT_GT(body.transform().position().y, 0.2f);
    EXPECT_LT(body.transform().position().y, 2);
}

TEST_F(WheelTest, NonsenseInputsNeverMakeNaN) {
    ground();
    Rigidbody& body = car({0, restingHeight(), 0});
    // Each wheel gets a different bad input, and the last one both a huge torque and a zero
    // radius. They share one body, so a NaN from a single wheel would spread to the position or
    // rotation checked below.
    wheels[0]->motorTorque = NAN;
    wheels[1]->brakeTorque = FLT_MAX;
    wheels[2]->steerAngle = INFINITY;
    wheels[3]->motorTorque = -FLT_MAX;
    wheels[3]->radius = 0;
    seconds(2);
    EXPECT_TRUE(isFinite(body.transform().position()));
    EXPECT_TRUE(isFinite(body.transform().rotation()));
    forEachWheel([](Wheel& w) {
        EXPECT_TRUE(std::isfinite(w.rpm()));
        EXPECT_TRUE(std::isfinite(w.groundHit().forwardSlip));
        EXPECT_TRUE(std::isfinite(w.groundHit().sidewaysSlip));
    });
}

// The wheel solve's inline fmax gives std::fmax's very bits, signed zeros and NaNs included.
TEST(FloatMax, GivesWhatStdFmaxGives) {
    const float nan = std::nanf(""), inf = INFINITY;
    // Pairing the list with itself covers both argument orders, which matters for signed zeros and
    // for a NaN on one side only.
    const float values[] = {0.0f, -0.0f, 1.0f, -1.0f, 1e-3f, FLT_MIN, -FLT_MAX, inf, -inf, nan};
    for (float a : values)
        for (float b : values) {
            const float expected = std::fmax(a, b), got = fmaxInline(a, b);
            if (std::isnan(a) && std::isnan(b)) {
                EXPECT_TRUE(std::isnan(got));
                continue;
            }
            // Zero and negative zero compare equal, so the sign bit needs its own check.
            EXPECT_EQ(std::signbit(got), std::signbit(expected)) << a << " " << b;
            EXPECT_TRUE(got == expected || (std::isnan(got) && std::isnan(expected))) << a << " " << b;
        }
}

}  // namespace
}  // namespace engine::test

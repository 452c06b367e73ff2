// Brake calipers: they stay on their wheel and turn with its steering while the wheel spins past them,
// and the brake lights do not light them.
#include <gtest/gtest.h>

#include "ShippedContent.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/VirtualAxes.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/MeshRenderer.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/vehicle/BrakeCaliper.h"
#include "game/vehicle/Vel_BrakeLight.h"
#include "game/vehicle/Vel_CarController.h"

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

namespace {

class BrakeCaliperTest : public ::testing::Test {
protected:
    // The engine member is already built when this body installs an empty preference store, and a
    // derived fixture's constructor runs after both.
    BrakeCaliperTest() { engine::installPreferences(std::make_unique<engine::PreferenceStore>()); }

    engine::Engine engine;
};

// Both angles are in degrees: steer about the vertical axis, spin about the axle.
struct Pose {
    float steer, spin;
};

TEST_F(BrakeCaliperTest, FollowsTheWheelsPlaceAndSteeringButNotItsSpin) {
    engine::Scene& scene = engine.createEmptyScene("Calipers");
    SceneObject& meshes = scene.createObject("Wheel Meshes");
    meshes.transform().setRotation(Quaternion::euler(0, 70, 0));  // the car has turned: only the local pose counts
    SceneObject& wheel = scene.createObject("FL", &meshes);
    SceneObject& caliper = scene.createObject("FL Caliper", &meshes);
    caliper.addComponent<BrakeCaliper>().wheel = &wheel;
    // Spins of 90, 181 and -170 matter because the wheel's forward axis then points straight up or
    // down, or backwards, so a yaw read from it would be undefined or half a turn off. The axle's
    // direction is the same at every spin.
    for (Pose p : {Pose{0, 0}, Pose{0, 90}, Pose{0, 181}, Pose{25, 0}, Pose{25, -170}, Pose{-34, 45}, Pose{-34, 359}}) {
        // The height varies with the spin, by at least 0.009 between consecutive poses, so a
        // caliper left at its previous place would miss the 1e-5 tolerance.
        const Vector3 place{-0.8f, 0.3f + p.spin * 1e-4f, 1.3f};
        wheel.transform().setLocalPosition(place);
        // The right-hand factor applies first: the wheel spins about its own axle, and the
        // steering then turns axle and spin together.
        wheel.transform().setLocalRotation(Quaternion::euler(0, p.steer, 0) * Quaternion::euler(p.spin, 0, 0));
        engine.runFrame(1.0f / 60);
        EXPECT_LT(distance(caliper.transform().localPosition(), place), 1e-5f) << p.steer << " " << p.spin;
        EXPECT_LT(angle(caliper.transform().localRotation(), Quaternion::euler(0, p.steer, 0)), 0.05f)
            << "steer " << p.steer << ", spin " << p.spin;
    }
}

// The drive test pad's car, driven through the virtual axes as a player would.
class CaliperOnTheRoad : public BrakeCaliperTest {
protected:
    CaliperOnTheRoad() { vehicletest::installShippedContent(engine); }

    // Runs whole frames of 1/60 s and drops any fraction: 1.5 s is 90 frames, 0.1 s is 6.
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) engine.runFrame(1.0f / 60);
    }
    // The caliper beside a visible wheel: the one that follows it.
    SceneObject* caliperOf(const SceneObject& wheel) const {
        // Matches by the caliper's wheel reference, not by name; the wheel must have a parent.
        for (SceneObject* sibling : wheel.parent()->children())
            if (auto* c = sibling->getComponent<BrakeCaliper>(); c && c->wheel.get() == &wheel) return sibling;
        return nullptr;
    }
};

TEST_F(CaliperOnTheRoad, StaysAtItsWheelTurnsWithTheSteeringAndIsNotLitByTheBrakeLight) {
    Pax_Preferences::SetVehicleNumber(6);
    ASSERT_TRUE(engine.loadSceneNow("DriveTest"));
    SceneObject* player = engine.scene().find("Player");
    ASSERT_TRUE(player);
    auto* car = player->getComponent<Vel_CarController>();
    engine::virtualAxes().set("Vertical", 1);
    engine::virtualAxes().set("Horizontal", 1);
    seconds(1.5f);
    ASSERT_GT(car->speed, 10);
    // No frame runs inside the loop, so one reading of the body's rotation serves all wheels.
    const Quaternion body = player->transform().rotation();
    for (std::size_t i = 0; i < car->m_WheelMeshes.size(); ++i) {
        SceneObject* wheel = car->m_WheelMeshes[i].get();
        ASSERT_TRUE(wheel);
        SceneObject* caliper = caliperOf(*wheel);
        ASSERT_TRUE(caliper) << wheel->path();
        // Wheel meshes and colliders share one index order, with the front pair at 0 and 1.
        const float steer = car->m_WheelColliders[i]->steerAngle;
        if (i < 2) EXPECT_GT(steer, 3) << "a front wheel turns right";
        EXPECT_LT(distance(caliper->transform().position(), wheel->transform().position()), 1e-3f) << wheel->path();
        EXPECT_LT(angle(caliper->transform().rotation(), body * Quaternion::euler(0, steer, 0)), 0.5f) << wheel->path();
        EXPECT_GT(angle(caliper->transform().rotation(), wheel->transform().rotation()), 1) << "the wheel spins past";
    }

    auto* light = player->getComponentInChildren<Vel_BrakeLight>(true);
    ASSERT_TRUE(light && light->brakeMaterial);
    engine::Material* calipers = caliperOf(*car->m_WheelMeshes[0])->getComponent<engine::MeshRenderer>()->material(0);
    ASSERT_TRUE(calipers);
    // The brake light writes its emission colour into brakeMaterial itself, so a caliper sharing
    // that material object would glow with it.
    EXPECT_NE(calipers, light->brakeMaterial);
    engine::virtualAxes().set("Vertical", -1);
    seconds(0.1f);
    // Confirms that the car is braking, so the dark calipers below are checked while the light is
    // on.
    ASSERT_GT(car->BrakeInput, 0);
    EXPECT_EQ(light->brakeMaterial->getColor("_EmissionColor"), light->_colorBrakeOn);
    EXPECT_FALSE(calipers->isKeywordEnabled("_EMISSION"));
    EXPECT_EQ(calipers->getColor("_EmissionColor"), engine::Color::black());
}

}  // namespace

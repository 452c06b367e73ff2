// The paint shop's brake colour on the shipped cars: every racing car's four calipers wear the brake
// material, which no turning wheel and no brake light shares, and the garage's brake colour shows on
// the showroom car's calipers and leaves its brake lights alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/garage/Vel_GarageManager.h"
#include "game/persistence/OpponentVehicles.h"
#include "game/persistence/Pax_Preferences.h"
#include "game/persistence/PlayableVehicles.h"
#include "game/vehicle/BrakeCaliper.h"
#include "game/vehicle/Vel_BrakeLight.h"
#include "game/vehicle/Vel_CarController.h"
#include "tests/shipped/ShippedScenes.h"

namespace {

using engine::SceneObject;

std::vector<const BrakeCaliper*> calipersOf(const SceneObject& car) {
    std::vector<const BrakeCaliper*> found;
    for (const BrakeCaliper* c : car.getComponentsInChildren<BrakeCaliper>(true)) found.push_back(c);
    return found;
}

// Null when the caliper's object has no MeshRenderer; expectCalipers compares the result with a
// non-null `brake`, so a missing renderer shows up as a failed check.
engine::Material* caliperMaterial(const BrakeCaliper& caliper) {
    const auto* renderer = caliper.object().getComponent<engine::MeshRenderer>();
    return renderer ? renderer->material(0) : nullptr;
}

// The material the car's brake light lights.
engine::Material* brakeLightMaterial(const SceneObject& car) {
    const auto* light = car.getComponentInChildren<Vel_BrakeLight>(true);
    if (!light) return nullptr;
    // With opponentCar set, the renderer sits on the light's own object, otherwise on the mesh
    // object it refers to, which may be unset. A missing holder or renderer ends in null.
    const SceneObject* holder = light->opponentCar ? &light->object() : light->meshRendObject.get();
    const auto* renderer = holder ? holder->getComponent<engine::MeshRenderer>() : nullptr;
    return renderer ? renderer->material(light->materialIndex) : nullptr;
}

// Each visible wheel has one caliper following it, all four in `brake`, which neither the turning
// wheels nor the brake light use.
void expectCalipers(const SceneObject& car, const engine::Material* brake) {
    const auto* controller = car.getComponent<Vel_CarController>();
    // A failed ASSERT leaves only this function, so the calling loop still goes on to the next
    // car.
    ASSERT_TRUE(controller && brake) << car.name();
    for (const auto& wheel : controller->m_WheelMeshes) {
        int following = 0;
        // Counts by identity of the wheel object: 0 means a bare wheel, 2 that two calipers follow
        // the same one.
        for (const BrakeCaliper* c : calipersOf(car)) following += c->wheel.get() == wheel.get() ? 1 : 0;
        EXPECT_EQ(following, 1) << wheel->path();
        for (int k = 0; k < static_cast<int>(wheel->getComponent<engine::MeshRenderer>()->materials.size()); ++k)
            EXPECT_NE(wheel->getComponent<engine::MeshRenderer>()->material(k), brake) << wheel->path();
    }
    for (const BrakeCaliper* c : calipersOf(car)) EXPECT_EQ(caliperMaterial(*c), brake) << c->object().path();
    EXPECT_NE(brakeLightMaterial(car), brake) << car.name() << ": the brake light has a material of its own";
    // A car without a brake light yields null, which differs from `brake` and passes the check
    // above, so null is refused separately.
    EXPECT_TRUE(brakeLightMaterial(car)) << car.name();
}

TEST(CarPaint, EveryRacingCarHasACaliperAtEachWheelInItsBrakeMaterial) {
    // Zero seconds runs no frame: the scene is loaded and the car lists are read straight away.
    const shipped::PlayedScene played = shipped::play("StartGame", 0);
    ASSERT_TRUE(played.loaded);
    const auto roster = Pax_Preferences::playableVehicles();
    ASSERT_TRUE(roster);
    // brakeMaterial runs parallel to vehicles: entry i is the material of car i, so the two lists
    // must keep the same order.
    for (std::size_t i = 0; i < roster->vehicles.size(); ++i)
        expectCalipers(roster->vehicles[i].get()->root(), roster->brakeMaterial[i].get().get());
    const auto opponents = Pax_Preferences::opponentVehicles();
    ASSERT_TRUE(opponents);
    for (const auto& opponent : opponents->vehicles) {
        const SceneObject& car = opponent.get()->root();
        const auto calipers = calipersOf(car);
        ASSERT_FALSE(calipers.empty()) << car.name();
        // No brake material is listed for opponents here, so the first caliper's serves as the
        // reference: the others must match it, and the wheels and brake light must differ from it.
        expectCalipers(car, caliperMaterial(*calipers[0]));
    }
}

TEST(CarPaint, TheGaragesBrakeColourPaintsTheShowroomCarsCalipersNotItsBrakeLights) {
    // Half a second is 30 frames, run before the garage is used. `scene` below refers into this
    // engine, so `played` has to live to the end of the test.
    shipped::PlayedScene played = shipped::play("StartGame", 0.5f);
    ASSERT_TRUE(played.loaded);
    engine::Scene& scene = played.engine->scene();
    Vel_GarageManager* garage = nullptr;
    scene.forEachObject([&](SceneObject& o) {
        if (!garage) garage = o.getComponent<Vel_GarageManager>();
    });
    ASSERT_TRUE(garage);
    const auto roster = Pax_Preferences::playableVehicles();
    const int swatch = 1;
    ASSERT_GT(roster->carBrakeColorPreset.size(), static_cast<std::size_t>(swatch));
    // Copied before the buttons are pressed, so the expected value cannot change with what they
    // do.
    const engine::Color chosen = roster->carBrakeColorPreset[swatch];

    garage->Button_BrakeColor();
    garage->Button_BrakeColorChange(swatch);
    played.engine->runFrame(1.0f / 60);

    // The path follows the selected vehicle number (2 gives "Car Model 2"), and the car itself is
    // that object's first child.
    SceneObject* car = shipped::findPath(scene, "Showroom/Turntable/Car Model " + std::to_string(Pax_Preferences::GetVehicleNumber()));
    ASSERT_TRUE(car && !car->children().empty());
    const SceneObject& shown = *car->children().front();
    const auto calipers = calipersOf(shown);
    ASSERT_EQ(calipers.size(), 4u);
    for (const BrakeCaliper* c : calipers) {
        const engine::Color painted = caliperMaterial(*c)->color;
        EXPECT_NEAR(painted.r, chosen.r, 1e-4f);
        EXPECT_NEAR(painted.g, chosen.g, 1e-4f);
        EXPECT_NEAR(painted.b, chosen.b, 1e-4f);
    }
    const engine::Color light = brakeLightMaterial(shown)->color;
    // One differing channel is enough to pass.
    EXPECT_FALSE(light.r == chosen.r && light.g == chosen.g && light.b == chosen.b) << "the brake light keeps its red";
}

}  // namespace

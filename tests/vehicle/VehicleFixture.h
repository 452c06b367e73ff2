/*
 * Gives each test its own engine, empty scene and preference store, with helpers to run time
 * forward and to build a ground and a car. Nothing is in the scene until a test asks for it, and
 * nothing moves until steps() or seconds() runs frames. Tests reach the last car built through
 * body and wheels as well as through the returned controller.
 */
#pragma once
// A running engine with a fresh in-memory preference store, and a car built in code: a box body on
// four wheels with a Vel_CarController that knows them.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/GroundPlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Wheel.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/vehicle/Vel_CarController.h"

namespace vehicletest {

class VehicleFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    explicit VehicleFixture(const std::string& sceneName = "Test") : scene(engine.createEmptyScene(sceneName)) {
        engine::installPreferences(std::make_unique<engine::PreferenceStore>());
    }

    // Frames of exactly one physics step each.
    void steps(int count) {
        for (int i = 0; i < count; ++i) engine.runFrame(kStep);
    }
    // Adding a half rounds to the nearest frame; a plain cast could lose one when the division
    // lands just below a whole number.
    void seconds(float s) { steps(static_cast<int>(s / kStep + 0.5f)); }

    engine::SceneObject& ground(float friction = 0.6f) {
        engine::SceneObject& o = scene.createObject("Ground");
        o.setTag("Ground");
        o.addComponent<engine::GroundPlaneCollider>().friction = friction;
        return o;
    }

    // The car starts at the next frame; set its fields before then.
    Vel_CarController& car(bool player, engine::Vector3 position = {0, 0.6f, 0}, bool gravity = true) {
        engine::SceneObject& root = scene.createObject("Car");
        root.transform().setPosition(position);
        root.addComponent<engine::BoxCollider>().size = {1.8f, 0.5f, 4};
        // body and wheels are overwritten by each call, so with two cars they belong to the
        // second.
        body = &root.addComponent<engine::Rigidbody>();
        body->mass = 1500;
        body->useGravity = gravity;
        Vel_CarController& controller = root.addComponent<Vel_CarController>();
        controller.playerCar = player;
        // Front left, front right, rear left, rear right, with z pointing forward. This order is
        // also the index in wheels and in the controller's m_WheelColliders.
        const std::array<engine::Vector3, 4> mounts{engine::Vector3{-0.8f, -0.1f, 1.3f}, engine::Vector3{0.8f, -0.1f, 1.3f},
                                                    engine::Vector3{-0.8f, -0.1f, -1.3f}, engine::Vector3{0.8f, -0.1f, -1.3f}};
        for (std::size_t i = 0; i < 4; ++i) {
            engine::SceneObject& w = scene.createObject("Wheel" + std::to_string(i), &root);
            w.transform().setLocalPosition(mounts[i]);
            engine::Wheel& wheel = w.addComponent<engine::Wheel>();
            wheel.radius = 0.35f;
            wheels[i] = &wheel;
            controller.m_WheelColliders[i] = &wheel;
        }
        return controller;
    }

    // Must stay declared before scene: members are initialised in this order, and scene refers to
    // one the engine creates.
    engine::Engine engine;
    engine::Scene& scene;
    // Null, like the entries of wheels, until car() has been called.
    engine::Rigidbody* body = nullptr;
    std::array<engine::Wheel*, 4> wheels{};
};

}  // namespace vehicletest

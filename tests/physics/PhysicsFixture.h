/*
 * Gives physics tests a fresh engine and scene, builders for ground, boxes and moving bodies, and
 * a clock that advances in fixed steps. A test builds its objects, calls steps() or seconds(), and
 * then reads transforms, logs or world queries.
 */
#pragma once
// A running engine with an empty scene and helpers to build simple physical scenes.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/GroundPlaneCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::test {

class PhysicsFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    // The collision matrix is not part of the scene, so a changed rule would otherwise leak into
    // the next test.
    ~PhysicsFixture() override { resetCollisionMatrix(); }

    PhysicsWorld& world() { return scene.service<PhysicsWorld>(); }

    // Frames of exactly one physics step each.
    void steps(int count) {
        for (int i = 0; i < count; ++i) engine.runFrame(kStep);
    }
    // Adding 0.5 rounds to the nearest step: 1.2 s gives 60, even if the division lands just below
    // it.
    void seconds(float s) { steps(static_cast<int>(s / kStep + 0.5f)); }

    SceneObject& ground(float friction = 0.6f) {
        SceneObject& o = scene.createObject("Ground");
        o.setTag("Ground");
        o.addComponent<GroundPlaneCollider>().friction = friction;
        return o;
    }

    SceneObject& staticBox(const std::string& name, Vector3 position, Vector3 size, Quaternion rotation = {}) {
        SceneObject& o = scene.createObject(name);
        o.transform().setPositionAndRotation(position, rotation);
        o.addComponent<BoxCollider>().size = size;
        return o;
    }

    template <class Shape = BoxCollider>
    Rigidbody& dynamicBody(const std::string& name, Vector3 position, float mass = 1) {
        SceneObject& o = scene.createObject(name);
        o.transform().setPosition(position);
        o.addComponent<Shape>();
        Rigidbody& body = o.addComponent<Rigidbody>();
        body.mass = mass;
        return body;
    }

    // Must stay declared before scene, whose initialiser calls it.
    Engine engine;
    Scene& scene = engine.createEmptyScene("Physics");
};

}  // namespace engine::test

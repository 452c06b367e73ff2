#pragma once
// A follow rig: once started it leaves its parent car, then trails it every physics step with a
// sticky position and turns towards the car's direction of travel (its nose while nearly at rest).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

class CarCam : public engine::Component {
public:
    engine::Ref<engine::SceneObject> rootNode;  // the rig itself
    engine::Ref<engine::SceneObject> carCam;    // the main camera
    engine::Ref<engine::SceneObject> car;       // the followed car: the rig's parent at creation
    engine::Ref<engine::Rigidbody> carPhysics;
    float rotationThreshold = 1;    // metres per second
    float cameraStickiness = 10;    // position follow rate per second
    float cameraRotationSpeed = 5;  // rotation follow rate per second

    static constexpr float kStandstillSpeed = 0.00001f;

    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;

private:
    engine::Vector3 lookDirection() const;
};

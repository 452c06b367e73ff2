#pragma once
// A trial traffic driver: drives its wheels with a fixed torque and turns the body (and two tyre
// objects) towards its target at a limited rate. Its stop flag is only ever set by hand.
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Wheel.h"

class CarTrafficMoveTest : public engine::Component {
public:
    float speed = 10;
    float rotationSpeed = 100;
    std::vector<engine::Ref<engine::Wheel>> throttleWheels;
    std::vector<engine::Ref<engine::SceneObject>> visualWheels;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::SceneObject> Tire1;
    engine::Ref<engine::SceneObject> Tire2;
    float angleBetween = 0;
    bool IsStop = false;
    engine::Ref<engine::Rigidbody> rb;
    float RandSpeed = 0;

    void onCreate() override;
    void onPhysicsStep() override;

private:
    void turnTowardsTarget(float maxDegrees);
};

#pragma once
// The simple driver of the older spawner's cars: pushes the body forward and turns it on the spot
// towards its target; a car that runs into the player or another traffic car stops and is removed
// 4 s later.
#include <array>

#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"

class CarTrafficController : public engine::Component {
public:
    float speed = 10;
    float rotationSpeed = 100;
    std::array<engine::Ref<engine::SceneObject>, 4> wheelObjects;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::Rigidbody> rb;

    void DeleteCar();

    void onStart() override;
    void onPhysicsStep() override;
    void onCollisionEnter(const engine::Collision& collision) override;
};

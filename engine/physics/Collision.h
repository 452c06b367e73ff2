#pragma once
// What a collision reports to each of the two sides, seen from the side that receives it.
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

struct ContactPoint {
    Vector3 point;
    // Points away from the other collider, the way the receiver is pushed.
    Vector3 normal;
    // Negative while the shapes overlap.
    float separation = 0;
};

struct Collision {
    // The collider that was hit and its body (nullptr when static).
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    std::vector<ContactPoint> contacts;
    // Velocity of the other body relative to the receiver's, just before the impact.
    Vector3 relativeVelocity;

    float relativeSpeed() const { return relativeVelocity.length(); }
    // The object of the collider that was hit.
    SceneObject& object() const;
};

}  // namespace engine

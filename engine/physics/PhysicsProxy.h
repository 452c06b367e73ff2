#pragma once
// What a Bullet collision object stands for: a body's compound of colliders, or one collider of its
// own (a static collider, or a trigger, which also follows its body when it has one).
namespace engine {

class Collider;
class Rigidbody;

struct PhysicsProxy {
    Rigidbody* body = nullptr;
    // Set for an object of one collider; nullptr for a body's compound.
    Collider* collider = nullptr;

    // The collider behind a part of this object (a compound's child index; ignored otherwise).
    Collider* colliderAt(int part) const;
    int layer() const;
    bool isTrigger() const;
    // A body's compound that the simulation moves (not kinematic).
    bool isDynamicBody() const;
    // Moves in the simulation: a dynamic or kinematic body, a trigger riding on one, or a collider
    // that moves itself.
    bool moves() const;
};

}  // namespace engine

#pragma once
// A walking character: an upright capsule that code moves through the world. It collides and
// slides along what it meets, climbs steps up to stepOffset, walks up slopes up to slopeLimit and
// slides down steeper ones, falls under gravity and jumps. It is a collider of its own (never part
// of a body): ray casts see it, trigger volumes report it, dynamic bodies bump into it.
//
// Each physics step it turns its driving inputs into a move: moveInput (x right, y forward, length
// up to 1) is taken relative to the view heading viewYaw (degrees, the camera's yaw), at walkSpeed
// or, with sprint, sprintSpeed, reached at speedChangeRate; the character turns to face where it
// walks. Jump() leaves the ground with the speed that reaches jumpHeight. Code may also call move()
// for a move of its own. The capsule keeps its authored size whatever the object's scale; `center`
// is the capsule's middle in the object's space (the object's origin is best at the feet).
#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleSweep;

class CharacterMotor : public Collider {
public:
    CharacterMotor();

    float radius = 0.3f;
    float height = 1.8f;
    // Steps up to this height are climbed while walking on the ground.
    float stepOffset = 0.3f;
    // Steepest walkable ground, degrees.
    float slopeLimit = 45;
    // Gap kept between the capsule and what it touches.
    float skinWidth = 0.02f;
    float walkSpeed = 2;
    float sprintSpeed = 5.3f;
    // Metres per second gained or lost per second on the way to the wanted speed.
    float speedChangeRate = 20;
    float jumpHeight = 1.2f;
    // Times the world's gravity.
    float gravityScale = 1;
    // Degrees per second the character turns towards where it walks.
    float turnSpeed = 720;

    // Driving inputs, kept until changed.
    Vector2 moveInput;
    bool sprint = false;
    float viewYaw = 0;

    // Asks for a jump at the next physics step; only a grounded character jumps.
    void jump() { jumpRequested_ = true; }
    // Moves the capsule by this displacement with collisions, steps and slopes, now.
    void move(Vector3 displacement);

    bool isGrounded() const { return grounded_; }
    // The velocity of the last physics step's move.
    Vector3 velocity() const { return velocity_; }

    std::unique_ptr<btCollisionShape> createShape(Vector3 scale) const override;
    bool movesItself() const override { return true; }

protected:
    void onPhysicsStep() override;
    void onDisable() override;

private:
    struct Outcome {
        Vector3 center;
        bool grounded = false;
        bool ceiling = false;
        bool steep = false;
    };
    Outcome attempt(const CapsuleSweep& sweep, Vector3 start, Vector3 horizontal, float vertical, float stepUp,
                    float snap, float highestStep) const;
    Vector3 slide(const CapsuleSweep& sweep, Vector3 center, Vector3 motion, bool wallsOnly) const;
    void descend(const CapsuleSweep& sweep, Outcome& outcome, float drop, float snap, float highestStep) const;
    bool walkable(const CapsuleSweep& sweep, Vector3 point, Vector3 normal, Vector3 center, float highestStep) const;
    Vector3 outOfOverlaps(const CapsuleSweep& sweep, Vector3 center) const;
    Vector3 wantedVelocity() const;
    void faceTowards(Vector3 direction, float dt);
    bool hasUsableShape() const;

    bool grounded_ = false;
    bool hitCeiling_ = false;
    bool jumpRequested_ = false;
    Vector3 horizontalVelocity_;
    float verticalSpeed_ = 0;
    Vector3 velocity_;
};

}  // namespace engine

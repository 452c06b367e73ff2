#pragma once
// Velocity of something that moves by its transform alone, from the positions of successive frames
// (the doppler shift needs it; sounds carry no rigid body). A jump faster than anything in the game
// drives is a teleport (a respawn, a reset car) and counts as standing still, not as a doppler chirp.
#include "engine/math/Vector3.h"

namespace engine {

class MotionTracker {
public:
    static constexpr float kTeleportSpeed = 150;  // m/s

    void follow(Vector3 position, float deltaTime) {
        velocity_ = tracking_ && deltaTime > 0 ? (position - last_) / deltaTime : Vector3::zero();
        if (velocity_.sqrLength() > kTeleportSpeed * kTeleportSpeed) velocity_ = Vector3::zero();
        last_ = position;
        tracking_ = true;
    }
    Vector3 velocity() const { return velocity_; }

private:
    Vector3 last_;
    Vector3 velocity_;
    bool tracking_ = false;
};

}  // namespace engine

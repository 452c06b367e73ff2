#pragma once
// A traffic car far from the player glides along its lane instead of driving on its wheels: its
// body turns kinematic, so the physics neither simulates it nor pairs it with the town's solid
// colliders, and its wheels rest (no suspension rays). Each frame it moves towards its target at
// up to its speed cap, gaining speed as its engine would on a flat road, turning no tighter than
// its steering allows and climbing evenly to the target's height; it stands while its sensors hold
// it. Its own colliders and triggers still ride on it, so traffic points route it, sensors stop it
// and the cars behind queue as before. Back near the player it drives on its wheels again at the
// speed it glided at.
class AI_CarMove;

namespace traffic {

class DistantDrive {
public:
    // A car brought back to its wheels keeps them this long at least, so that a camera sweeping
    // past does not switch it back and forth.
    static constexpr double kWheelsAtLeastSeconds = 2;

    bool gliding() const { return gliding_; }
    float speed() const { return speed_; }

    // Glides, or drives on its wheels when `fullDetail`; `now` in seconds of game time.
    void choose(AI_CarMove& car, bool fullDetail, double now);
    void begin(AI_CarMove& car);
    void end(AI_CarMove& car);
    // One frame of the glide.
    void advance(AI_CarMove& car, float deltaTime);

private:
    bool gliding_ = false;
    float speed_ = 0;         // metres per second
    float acceleration_ = 0;  // metres per second squared
    float turnRadius_ = 0;    // metres
    double wheelsUntil_ = 0;
};

}  // namespace traffic

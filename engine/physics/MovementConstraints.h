#pragma once
// Per-axis freezing of a body's movement, in world axes.
namespace engine {

struct MovementConstraints {
    bool freezePositionX = false;
    bool freezePositionY = false;
    bool freezePositionZ = false;
    bool freezeRotationX = false;
    bool freezeRotationY = false;
    bool freezeRotationZ = false;

    static MovementConstraints none() { return {}; }
    static MovementConstraints all() { return {true, true, true, true, true, true}; }
    bool operator==(const MovementConstraints&) const = default;
};

}  // namespace engine
